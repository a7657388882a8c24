#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "search/scanner.h"
#include "search/search_command.h"
#include "search/tag_index.h"

namespace lumeira {

// The count a search would give, taken while the query is still being typed:
// the same scans as the search, without the verse texts, results text or
// list rows it does not need.

// What the box holds, for the count: nothing to count (too short, or a
// reference after "#"), the words to count, or why the search would refuse it.
struct LiveQuery {
  enum class Kind { Nothing, Count, WordTooShort, SameWordTwice, TooManyWords };
  Kind QueryKind = Kind::Nothing;
  QueryWords Words;
};
LiveQuery ReadLiveQuery(std::string_view boxText);

// Occurrences and verses; for several words both are the verses all of them
// hit, as the search counts them.
struct QueryCount {
  std::size_t Hits = 0;
  std::size_t Verses = 0;
  bool operator==(const QueryCount&) const = default;
};

// Counts the words of a query in one text with the reader's modes and scope
// (the highlight plays no part). scratch holds the scanner's tables between
// calls, so that a count after each key reuses their room. A query that
// names a tag of tags (the text's own) counts the words that carry it.
QueryCount CountQuery(std::string_view text, const QueryWords& words, ScanSettings settings,
                      ScanResults& scratch, const TagIndex* tags = nullptr);

// The status line: "label: hits / verses" for each edition, joined by " · "
// (Windows-1252).
struct LabelledCount {
  std::string Label;
  QueryCount Count;
};
std::string LiveCountText(const std::vector<LabelledCount>& counts);

}  // namespace lumeira
