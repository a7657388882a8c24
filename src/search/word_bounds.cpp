#include "search/word_bounds.h"

#include <array>

namespace lumeira {

namespace {

constexpr std::array<bool, 256> MakeWordBytes() {
  std::array<bool, 256> bytes{};
  for (int c = '0'; c <= '9'; ++c) bytes[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) bytes[c] = bytes[c + 32] = true;
  // À to ÿ but the multiplication and division signs.
  for (int c = 0xC0; c <= 0xFF; ++c) bytes[c] = c != 0xD7 && c != 0xF7;
  // ƒ Š Œ Ž š œ ž Ÿ ª µ º
  for (int c : {0x83, 0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F, 0xAA, 0xB5, 0xBA}) bytes[c] = true;
  return bytes;
}

constexpr std::array<bool, 256> kWordBytes = MakeWordBytes();

}  // namespace

bool IsWordByte(char c) {
  return kWordBytes[static_cast<unsigned char>(c)];
}

bool IsWholeWordAt(std::string_view text, std::size_t start, std::size_t length) {
  const std::size_t end = start + length;
  return (start == 0 || !IsWordByte(text[start - 1])) &&
         (end >= text.size() || !IsWordByte(text[end]));
}

}  // namespace lumeira
