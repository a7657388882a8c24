#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace lumeira {

// Chapter and verse numbers, settings lines and captions all hold small
// decimal numbers. They are read by this one rule: decimal digits, the value
// held at kSmallIntegerLimit however many digits follow (no chapter, verse or
// choice comes near it, and the cap keeps a long run of digits from
// overflowing).
inline constexpr int kSmallIntegerLimit = 1000000;

struct LeadingInteger {
  int Value = 0;           // 0 when there are no digits
  std::size_t Digits = 0;  // how many digits were read
  std::size_t End = 0;     // index just past the last digit (or past the blanks)
};

// The number at the start of text, after any of the bytes in skip (for
// example " " or " \t").
LeadingInteger ReadLeadingInteger(std::string_view text, std::string_view skip = {});

// The whole text as a number: empty unless it is all digits, at least one, and
// below kSmallIntegerLimit.
std::optional<int> ParseSmallInteger(std::string_view text);

}  // namespace lumeira
