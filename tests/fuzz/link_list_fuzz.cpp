// The link list a mirror serves (links.txt) and the mirror table (mirrors.txt):
// any bytes either way.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "web/link_list.h"
#include "web/mirror_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumeira;
  const std::string_view text = fuzz::AsText(data, size);
  (void)SplitLinkListFields(text);
  (void)LinkTableFromList(text);
  (void)ParseMirrorTable(text);
  return 0;
}
