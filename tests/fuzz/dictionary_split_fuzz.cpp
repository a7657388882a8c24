// The dictionary's text once descrambled, any bytes: split into entries, each
// with its headword, and a word of the text looked up among them.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "scripture/data_files.h"
#include "study/dictionary_lookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumeira;
  const std::string text(fuzz::AsText(data, size));
  const std::vector<std::string> entries = SplitDictionary(text);
  std::vector<std::string> headwords;
  headwords.reserve(entries.size());
  for (const std::string& entry : entries) headwords.push_back(DictionaryHeadword(entry));
  DictionaryHover hover;
  for (std::ptrdiff_t position :
       {std::ptrdiff_t{-1}, std::ptrdiff_t{0}, static_cast<std::ptrdiff_t>(size / 2),
        static_cast<std::ptrdiff_t>(size)}) {
    (void)WordAt(text, position);
    if (LookupWordAt(text, position, headwords, hover)) {
      if (hover.DictionaryIndex >= entries.size()) __builtin_trap();
      (void)EntryPreview(entries[hover.DictionaryIndex], 40, 60);
    }
  }
  return 0;
}
