// A language file and the choice files lang.txt and langb.txt as they may be
// found: any bytes.
#include <cstddef>
#include <cstdint>

#include "base/choice_file.h"
#include "fuzz_support.h"
#include "i18n/language_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumeira;
  const std::string path = fuzz::WriteScratch("English.txt", fuzz::AsText(data, size));
  if (ReadLanguageFile(path).size() != kLanguageFileLines) __builtin_trap();
  const int choice = ReadChoiceFile(path);
  if (choice < 1 || choice > 3) __builtin_trap();
  return 0;
}
