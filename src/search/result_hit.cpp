/*
 * Reads the verse number back out of a result row and finds the words of a search in a line so
 * that they can be marked. WordSpans takes its spans from the tag index when the single word names
 * a tag, and otherwise searches the line for one word after another. Nothing here keeps state
 * between calls.
 */
#include "search/result_hit.h"

#include <algorithm>

#include "base/folding.h"
#include "base/parsing.h"
#include "search/tag_index.h"
#include "search/word_bounds.h"

namespace lumeira {

int ResultRowVerse(std::string_view row, int listPrefixWidth) {
  if (listPrefixWidth < 1 || row.size() <= static_cast<std::size_t>(listPrefixWidth)) return 0;
  if (row[static_cast<std::size_t>(listPrefixWidth) - 1] != '-') return 0;
  const std::string_view reference = row.substr(static_cast<std::size_t>(listPrefixWidth));
  // With width 3, "07-João 3.16 [2]" leaves "João 3.16 [2]", and the number after its first dot is
  // 16.
  const std::size_t dot = reference.find('.');
  if (dot == std::string_view::npos) return 0;
  return ReadLeadingInteger(reference.substr(dot + 1), "").Value;
}

bool ListedWords::NamesTag() const {
  return Tags != nullptr && Words[1].empty() && Tags->NamesTag(Words[0]);
}

std::vector<TextSpan> WordSpans(std::string_view line, const ListedWords& words) {
  if (words.NamesTag()) return words.Tags->TagSpansInLine(words.Words[0], line);
  // Offsets found in this copy are returned as offsets in the line, so folding must keep one byte
  // for each byte.
  const std::string haystack = words.Exact ? std::string(line) : FoldText(line);
  std::vector<TextSpan> spans;
  for (const std::string& word : words.Words) {
    if (word.empty()) continue;
    const std::string needle = words.Exact ? word : FoldText(word);
    // As the search counts them: left to right, the next after the end of the
    // last, a match that is no whole word holding up nothing.
    for (std::size_t at = haystack.find(needle); at != std::string::npos;) {
      if (words.WholeWord && !IsWholeWordAt(haystack, at, needle.size())) {
        at = haystack.find(needle, at + 1);
        continue;
      }
      spans.push_back({at, needle.size()});
      at = haystack.find(needle, at + needle.size());
    }
  }
  // Spans arrive grouped by word. Those of different words may overlap, as "mar" and "arc" do in
  // "marca", and both stay.
  std::sort(spans.begin(), spans.end(),
            [](const TextSpan& a, const TextSpan& b) { return a.Start < b.Start; });
  return spans;
}

}  // namespace lumeira
