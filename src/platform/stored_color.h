#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lumeira {

// A colour as the preference files store it: red in bits 0-7, green 8-15, blue
// 16-23 and a zero top byte for a plain colour; a top byte of 0xFF marks a system
// colour whose low byte is the system-colour index (the value is then negative).
using StoredColor = std::int32_t;

bool IsSystemColor(StoredColor color);
int SystemColorIndex(StoredColor color);
// Plain colours only: 0xRRGGBB and back.
std::uint32_t RgbOfStoredColor(StoredColor color);
StoredColor StoredColorOfRgb(std::uint32_t rgb);

// The named colours of the colour boxes (the notes toolbar has two).
// Re1_color.txt stores a position in this list, so entries are only ever
// added at the end.
struct NamedColor {
  std::string_view Name;
  StoredColor Color;
};
extern const std::array<NamedColor, 25> kNamedColors;

}  // namespace lumeira
