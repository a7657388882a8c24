#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

class TagIndex;

// The words of the search whose rows the list shows, with the modes they were
// scanned in, so that a chapter opened from a row can mark them again.
struct ListedWords {
  std::array<std::string, 3> Words;  // Windows-1252; empty words are not searched
  bool Exact = false;
  bool WholeWord = false;
  // The tags of the edition searched: when the one word names a tag (a
  // Strong's number), the words marked are those that carry it.
  std::shared_ptr<const TagIndex> Tags = nullptr;

  bool NamesTag() const;
};

// The verse a search-result row stands for: "07-João 3.16 [2]", its "-" at
// listPrefixWidth (1-based), is verse 16. 0 for a row that is no result row.
int ResultRowVerse(std::string_view row, int listPrefixWidth);

// Where the words occur in a line, as byte offset and length, in the order of
// the line: compared folded unless exact, and only as whole words (no letter
// or digit on either side) in whole-word mode.
struct TextSpan {
  std::size_t Start = 0;
  std::size_t Length = 0;
  bool operator==(const TextSpan&) const = default;
};
std::vector<TextSpan> WordSpans(std::string_view line, const ListedWords& words);

}  // namespace lumeira
