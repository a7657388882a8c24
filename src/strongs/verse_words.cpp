/*
 * Collects the words of a verse in one forward pass, each as its offset and length in the given
 * text.
 */
#include "strongs/verse_words.h"

#include "search/word_bounds.h"

namespace lumeira {

std::vector<TextSpan> VerseWords(std::string_view verseText) {
  std::vector<TextSpan> words;
  std::size_t at = 0;
  while (at < verseText.size()) {
    while (at < verseText.size() && !IsWordByte(verseText[at])) ++at;
    const std::size_t start = at;
    while (at < verseText.size() && IsWordByte(verseText[at])) ++at;
    // Non-word bytes at the end leave start at the text's size; the test keeps them from adding an
    // empty word.
    if (at > start) words.push_back({start, at - start});
  }
  return words;
}

}  // namespace lumeira
