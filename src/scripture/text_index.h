#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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
  // Starts on a cache line, so that the scan's blocks of the text each lie in one.
  std::string_view Folded() const { return {folded_.get(), size_}; }
  std::vector<TextMarker> Markers;  // every ">" and "+", in order
  // How often each folded byte occurs in a sample of the text: a scan probes
  // for a word's rarest characters, which leave the fewest places to check.
  std::array<std::uint32_t, 256> Sampled{};

  static TextIndex Of(std::string_view text);

 private:
  struct AlignedFree {
    void operator()(char* bytes) const;
  };
  std::unique_ptr<char[], AlignedFree> folded_;
  std::size_t size_ = 0;
};

}  // namespace lumeira
