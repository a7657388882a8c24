// A saved search's three files (pesN.txt, pesNTL.txt, pesNT.txt), as damaged as
// may be: the load either gives the search or a FileError naming a file.
#include <cstddef>
#include <cstdint>

#include "base/errors.h"
#include "fuzz_support.h"
#include "search/saved_slots.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumeira;
  const auto parts = fuzz::SplitParts(data, size, 3);
  const std::string& dir = fuzz::ScratchDir();
  fuzz::WriteScratch("Pesquisa/pes4.txt", parts[0]);
  fuzz::WriteScratch("Pesquisa/pes4TL.txt", parts[1]);
  fuzz::WriteScratch("Pesquisa/pes4T.txt", parts[2]);
  (void)ScanSlots(dir);
  try {
    (void)LoadSlotFiles(dir, 4);
  } catch (const FileError&) {
  }
  return 0;
}
