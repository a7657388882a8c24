#include "notes/style_code.h"

#include <array>

namespace lumeira {
namespace {

// Code n is entry n - 1: first the combinations without underline or
// strike-out, then underline alone, strike-out alone and the two together.
constexpr std::array<StyleSet, 16> kStyleCodes = {{
    {false, false, false, false},  // 1
    {true, false, false, false},   // 2
    {false, true, false, false},   // 3
    {true, true, false, false},    // 4
    {true, false, true, false},    // 5
    {false, true, true, false},    // 6
    {true, true, true, false},     // 7
    {true, false, false, true},    // 8
    {false, true, false, true},    // 9
    {true, true, false, true},     // 10
    {true, false, true, true},     // 11
    {false, true, true, true},     // 12
    {true, true, true, true},      // 13
    {false, false, true, false},   // 14
    {false, false, false, true},   // 15
    {false, false, true, true},    // 16
}};

}  // namespace

int StyleCode(const StyleSet& styles) {
  for (std::size_t i = 0; i < kStyleCodes.size(); ++i) {
    if (kStyleCodes[i] == styles) return static_cast<int>(i) + 1;
  }
  return 1;  // not reached: the table holds all sixteen combinations
}

std::optional<StyleSet> StylesOfCode(int code) {
  if (code < 1 || code > static_cast<int>(kStyleCodes.size())) return std::nullopt;
  return kStyleCodes[static_cast<std::size_t>(code) - 1];
}

}  // namespace lumeira
