// enderecos.txt, the web panel's address history, any bytes, merged into the
// address box's entries as every opening of the panel does.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "web/address_history.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumeira;
  fuzz::WriteScratch(kAddressHistoryFileName, fuzz::AsText(data, size));
  std::vector<std::string> entries = {"www.example.org", "WWW.EXAMPLE.ORG/a"};
  LoadAddressHistory(fuzz::ScratchDir(), fuzz::ScratchDir() + "/pages", entries);
  if (entries.size() > kAddressHistoryLimit + 2) __builtin_trap();
  return 0;
}
