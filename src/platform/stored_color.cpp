/*
 * Converts colours between 0xRRGGBB and the stored form, whose red and blue bytes are swapped, and
 * recognises stored system colours by their top byte.
 */
#include "platform/stored_color.h"

namespace lumeira {

namespace {

// The stored value of system colour `index`.
constexpr StoredColor System(int index) {
  // Index 5 gives 0xFF000005, which is negative as a signed value.
  return static_cast<StoredColor>(0xFF000000u | static_cast<std::uint32_t>(index));
}

}  // namespace

const std::array<NamedColor, 25> kNamedColors = {{
    {"Black", 0x000000},
    {"Maroon", 0x000080},
    {"Green", 0x008000},
    {"Olive", 0x008080},
    {"Navy", 0x800000},
    {"Purple", 0x800080},
    {"Teal", 0x808000},
    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},
    {"Red", 0x0000FF},
    {"Lime", 0x00FF00},
    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},
    {"Fuchsia", 0xFF00FF},
    {"Aqua", 0xFFFF00},
    {"White", 0xFFFFFF},
    {"Money Green", 0xC0DCC0},
    {"Sky Blue", 0xF0CAA6},
    {"Cream", 0xF0FBFF},
    {"Medium Gray", 0xA4A0A0},
    {"Window", System(5)},
    {"Window Text", System(8)},
    {"Button Face", System(15)},
    {"Highlight", System(13)},
    {"Info Background", System(24)},
}};

bool IsSystemColor(StoredColor color) {
  return (static_cast<std::uint32_t>(color) >> 24) == 0xFF;
}

// Meaningful only when IsSystemColor is true; a plain colour would yield its red byte.
int SystemColorIndex(StoredColor color) {
  return static_cast<int>(static_cast<std::uint32_t>(color) & 0xFF);
}

// Swaps the outer bytes and keeps green: 0xF0CAA6 becomes 0xA6CAF0. The top byte is dropped.
std::uint32_t RgbOfStoredColor(StoredColor color) {
  const auto value = static_cast<std::uint32_t>(color);
  return ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
}

// The same swap; dropping the top byte means the result is never a system colour.
StoredColor StoredColorOfRgb(std::uint32_t rgb) {
  return static_cast<StoredColor>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

}  // namespace lumeira
