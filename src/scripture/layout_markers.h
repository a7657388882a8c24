#pragma once

#include <cstddef>
#include <string_view>

namespace lumeira {

// The markers of the text layout: ">" opens a chapter heading line (and a lone
// ">" closes the text), a "+" line stands before the first New-Testament
// heading.
inline constexpr char kHeadingMarker = '>';
inline constexpr char kNewTestamentMarker = '+';

// How far after the "+" the first New-Testament heading's ">" may lie. The
// importer writes "+" CR LF right before the heading, three bytes.
inline constexpr std::size_t kNewTestamentHeadingReach = 20;

// Where a New-Testament scan starts, as a 1-based position of the byte read
// last: just before the ">" that lies within reach after the first "+", or on
// the "+" itself when no ">" does; 0 (the whole text) when there is no "+".
constexpr std::size_t NewTestamentScanStart(std::string_view text) {
  const std::size_t plus = text.find(kNewTestamentMarker);
  if (plus == std::string_view::npos) return 0;
  for (std::size_t k = 0; k <= kNewTestamentHeadingReach && plus + k < text.size(); ++k) {
    if (text[plus + k] == kHeadingMarker) return plus + k;
  }
  return plus + 1;
}

}  // namespace lumeira
