#pragma once

#include <optional>

namespace lumeira {

// The four font styles a pane, a list or a run of note text can carry.
struct StyleSet {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  bool operator==(const StyleSet&) const = default;
};

// The style set as the one number the preference files and the notes toolbar
// use: 1..16. It is not a bit mask (see the table in style_code.cpp).
int StyleCode(const StyleSet& styles);

// The style set of a code; nothing for a number outside 1..16, which leaves a
// control's styles as they were.
std::optional<StyleSet> StylesOfCode(int code);

}  // namespace lumeira
