#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumeira {

// A Strong's number: the Hebrew (Old Testament) or Greek (New Testament)
// lexicon and the entry's number in it.
enum class Lexicon : std::uint8_t { Hebrew, Greek };

struct StrongNumber {
  Lexicon Language = Lexicon::Hebrew;
  std::uint32_t Value = 0;  // 1..kMaxStrongValue

  bool operator==(const StrongNumber&) const = default;
  auto operator<=>(const StrongNumber&) const = default;
};

inline constexpr std::uint32_t kMaxStrongValue = 99999;

// "H430", "h0430", "G26", "G0026": a letter H or G (either case), then 1 to 5
// digits, leading zeros allowed, the whole text and nothing else. A value of
// 0 or more than five digits is no number.
std::optional<StrongNumber> ParseStrongNumber(std::string_view text);

// "H430", "G26": how the program's files and its texts write a number.
std::string StrongNumberText(StrongNumber number);

// The lexicon's letter: 'H' or 'G'.
char LexiconLetter(Lexicon lexicon);

}  // namespace lumeira
