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

// How much of a text's start OpensLikeEdition needs at most: "+" CR LF and the
// longest heading line there is.
inline constexpr std::size_t kEditionStartBytes = 128;

// Whether a text opens as the importer lays an edition out: with the heading
// line of its first chapter (">", a book name, a space, the chapter number, the
// closing space, CR LF), after the "+" line when the edition holds the New
// Testament alone. A cheap look at the first bytes that tells an edition from
// a file of anything else (random bytes, a wrong file under the right name);
// the damage that lies deeper is the scanner's to live with.
constexpr bool OpensLikeEdition(std::string_view text) {
  if (text.size() >= 3 && text[0] == kNewTestamentMarker && text.substr(1, 2) == "\r\n") {
    text.remove_prefix(3);
  }
  const std::size_t end = text.substr(0, kEditionStartBytes).find("\r\n");
  if (end == std::string_view::npos || text[0] != kHeadingMarker) return false;
  const std::string_view heading = text.substr(1, end - 1);
  // A name, a space, digits, the closing space.
  if (heading.size() < 4 || heading.back() != ' ') return false;
  std::size_t digits = 0;
  while (digits + 2 <= heading.size() && heading[heading.size() - 2 - digits] >= '0' &&
         heading[heading.size() - 2 - digits] <= '9') {
    ++digits;
  }
  return digits > 0 && digits + 2 < heading.size() && heading[heading.size() - 2 - digits] == ' ' &&
         heading.find(kHeadingMarker) == std::string_view::npos;
}

}  // namespace lumeira
