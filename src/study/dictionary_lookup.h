#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

// The dictionary entry of the word under the mouse pointer.

// What the hover remembers between two pointer moves.
struct DictionaryHover {
  std::string LastDictionaryWord;   // folded; empty after a failed lookup
  std::size_t DictionaryIndex = 0;  // the entry last found
};

// The word around a 0-based position of a text, as the hover takes it: the text
// is read as if padded with a blank on each side; a blank under the position
// gives no word; otherwise the word runs from the nearest delimiter on the left
// of the first delimiter after the position to that delimiter. Delimiters:
// blank , ; : ? . ! CR LF. Parentheses and quotes belong to the word. A
// position outside the text gives no word.
std::string_view WordAt(std::string_view text, std::ptrdiff_t position);

// Looks up the word at the position among the folded headwords (first equal one
// wins). Words of fewer than two bytes are not looked up. The same word as last
// time is found again without a search. On found, hover.DictionaryIndex is the
// entry's index.
bool LookupWordAt(std::string_view text, std::ptrdiff_t position,
                  const std::vector<std::string>& headwords, DictionaryHover& hover);

// The start of an entry for a tooltip: at most maxWords words, wrapped into
// lines of at most width bytes (a longer word stands alone on its line), with
// "…" after the last word when the entry goes on.
std::string EntryPreview(std::string_view entry, std::size_t maxWords, std::size_t width);

}  // namespace lumeira
