/*
 * Decodes UTF-8 text one code point at a time and maps code points back to Windows-1252 bytes,
 * both through kCp1252ToUnicode.
 */
#include "notes/utf8.h"

#include "base/cp1252.h"

namespace lumeira {

// pos must be below text.size(); every call moves it by at least one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length > 0 && pos + length <= text.size()) {
    // Keeps the lead byte's payload bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t cp = lead & (0x3F >> (length - 1));
    bool valid = true;
    for (int i = 1; i < length && valid; ++i) {
      const auto next = static_cast<unsigned char>(text[pos + i]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (valid && !overlong && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)) {
      pos += length;
      return cp;
    }
  }
  ++pos;
  return kCp1252ToUnicode[lead];
}

int Cp1252ByteOf(char32_t cp) {
  // Here byte and code point are equal; only 0x80 to 0x9F need the search.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int byte = 0x80; byte < 0xA0; ++byte) {
    if (kCp1252ToUnicode[byte] == cp) return byte;
  }
  return -1;
}

}  // namespace lumeira
