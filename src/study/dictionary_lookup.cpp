/*
 * Finds the word under the pointer, matches it against the headwords and shortens an entry for
 * display. LookupWordAt takes its word from WordAt and keeps the last match in the hover state, so
 * pointer moves within one word need no new search.
 */
#include "study/dictionary_lookup.h"

#include "base/folding.h"

namespace lumeira {

namespace {

bool IsDelimiter(char c) {
  switch (c) {
    case ' ':
    case ',':
    case ';':
    case ':':
    case '?':
    case '.':
    case '!':
    case '\r':
    case '\n':
      return true;
    default:
      return false;
  }
}

constexpr char kEllipsis = '\x85';  // Windows-1252

}  // namespace

std::string_view WordAt(std::string_view text, std::ptrdiff_t position) {
  // Only the bytes around the position are read: the text may be a whole
  // search result. The blanks that pad the text are implied at -1 and size().
  const auto size = static_cast<std::ptrdiff_t>(text.size());
  if (position < 0 || position >= size) return {};
  const auto at = [&](std::ptrdiff_t i) { return text[static_cast<std::size_t>(i)]; };
  if (at(position) == ' ') return {};
  // The byte at the position is not itself tested as a delimiter: on the comma of "a,b" end
  // becomes 3 and start 2, giving "b", while on that of "a, b" the word is empty.
  std::ptrdiff_t end = position + 1;  // the first delimiter after the position
  while (end < size && !IsDelimiter(at(end))) ++end;
  std::ptrdiff_t start = end;  // just after the nearest delimiter on its left
  while (start > 0 && !IsDelimiter(at(start - 1))) --start;
  return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

bool LookupWordAt(std::string_view text, std::ptrdiff_t position,
                  const std::vector<std::string>& headwords, DictionaryHover& hover) {
  const std::string_view word = WordAt(text, position);
  if (word.size() < 2) return false;
  std::string folded = FoldText(word);
  // The remembered index is not checked again, so the caller must pass the same headwords for as
  // long as it keeps this hover.
  if (folded == hover.LastDictionaryWord) return true;
  // Cleared before the search, so a word that is not found cannot pass for a match next time.
  // DictionaryIndex keeps its old value and means something only after a true result.
  hover.LastDictionaryWord.clear();
  for (std::size_t i = 0; i < headwords.size(); ++i) {
    if (headwords[i] == folded) {
      hover.DictionaryIndex = i;
      hover.LastDictionaryWord = std::move(folded);
      return true;
    }
  }
  return false;
}

std::string EntryPreview(std::string_view entry, std::size_t maxWords, std::size_t width) {
  std::string preview;
  std::size_t lineLength = 0;
  std::size_t words = 0;
  std::size_t pos = 0;
  while (true) {
    const std::size_t start = entry.find_first_not_of(" \t\r\n", pos);
    if (start == std::string_view::npos) return preview;
    // Tested only once another word is known to follow, so an entry of exactly maxWords words ends
    // without the ellipsis.
    if (words == maxWords) break;
    std::size_t end = entry.find_first_of(" \t\r\n", start);
    if (end == std::string_view::npos) end = entry.size();
    const std::string_view word = entry.substr(start, end - start);
    // The 1 is the joining blank: with width 10, "hello" and "world" need 5 + 1 + 5 = 11 and are
    // split. An empty line takes its word whatever the length.
    if (lineLength > 0 && lineLength + 1 + word.size() > width) {
      preview += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      preview += ' ';
      ++lineLength;
    }
    preview += word;
    lineLength += word.size();
    ++words;
    pos = end;
  }
  // The blank and the ellipsis are not counted against width, so the last line can exceed it by
  // two bytes.
  preview += ' ';
  preview += kEllipsis;
  return preview;
}

}  // namespace lumeira
