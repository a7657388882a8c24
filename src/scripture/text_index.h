#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

// A layout marker of a text.
struct TextMarker {
  std::size_t At = 0;       // 0-based
  bool Heading = false;     // ">", else "+"
  std::size_t LineEnd = 0;  // a heading's: its CR, or the text's size when none follows
};

// What a search reads of an edition besides its bytes, made once per text: the
// text folded byte for byte (the same length, so a position in one is the same
// position in the other), and where its layout markers lie. A scan then tests
// each byte with one compare and never looks for the markers itself.
struct TextIndex {
  std::string Folded;
  std::vector<TextMarker> Markers;  // every ">" and "+", in order
  // How often each folded byte occurs in a sample of the text: a scan probes
  // for a word's rarest characters, which leave the fewest places to check.
  std::array<std::uint32_t, 256> Sampled{};

  static TextIndex Of(std::string_view text);
};

}  // namespace lumeira
