/*
 * Turns text into small decimal numbers: one scan skips, sums and caps, and the strict parser
 * judges its digit count and end index.
 */
#include "base/parsing.h"

namespace lumeira {

LeadingInteger ReadLeadingInteger(std::string_view text, std::string_view skip) {
  LeadingInteger number;
  std::size_t i = 0;
  while (i < text.size() && skip.find(text[i]) != std::string_view::npos) ++i;
  long long value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i] - '0');
    // Capping after each digit keeps the next step at 10000009 or less.
    if (value > kSmallIntegerLimit) value = kSmallIntegerLimit;
    ++number.Digits;
    ++i;
  }
  number.Value = static_cast<int>(value);
  number.End = i;
  return number;
}

std::optional<int> ParseSmallInteger(std::string_view text) {
  const LeadingInteger number = ReadLeadingInteger(text);
  // "12a" ends at 2 of 3, so it is refused.
  if (number.Digits == 0 || number.End != text.size() || number.Value >= kSmallIntegerLimit) {
    return std::nullopt;
  }
  return number.Value;
}

}  // namespace lumeira
