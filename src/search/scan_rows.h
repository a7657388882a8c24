#pragma once

// The scanner's second part, the rows of the hits, and what both parts share.
// Internal to the scanner.

#include <cstddef>
#include <string_view>
#include <vector>

#include "search/scanner.h"

namespace lumeira::scan_detail {

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The 1-based character access of the program's rules.
inline char At(std::string_view text, std::size_t pos) {
  return text[pos - 1];
}

// The ">" positions of the stretch a scan read, [From, To): the rows find each
// hit's heading among them instead of reading the text again.
struct HeadingList {
  std::vector<std::size_t> At;  // 0-based, in order
  std::size_t From = 0;
  std::size_t To = 0;
};

// Search mode, part B: one row per verse hit of results.HitPositions.
void BuildRows(std::string_view text, const ScanSettings& settings, ScanResults& results,
               const HeadingList& headingList, int wordNumber, ScanProgress* progress);

}  // namespace lumeira::scan_detail
