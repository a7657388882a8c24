/*
 * Turns the written form of a Strong's number into lexicon and value and back; leading zeros are
 * lost on the way, so "h0430" returns as "H430".
 */
#include "strongs/strong_number.h"

namespace lumeira {

std::optional<StrongNumber> ParseStrongNumber(std::string_view text) {
  // A letter and at most five digits: the value cannot pass 99999, so the sum below cannot
  // overflow.
  if (text.size() < 2 || text.size() > 6) return std::nullopt;
  StrongNumber number;
  switch (text[0]) {
    case 'H':
    case 'h':
      number.Language = Lexicon::Hebrew;
      break;
    case 'G':
    case 'g':
      number.Language = Lexicon::Greek;
      break;
    default:
      return std::nullopt;
  }
  for (const char c : text.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    number.Value = number.Value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (number.Value == 0) return std::nullopt;
  return number;
}

char LexiconLetter(Lexicon lexicon) {
  return lexicon == Lexicon::Hebrew ? 'H' : 'G';
}

std::string StrongNumberText(StrongNumber number) {
  return LexiconLetter(number.Language) + std::to_string(number.Value);
}

}  // namespace lumeira
