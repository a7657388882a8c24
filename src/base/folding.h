#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lumeira {

// Folding to unaccented lower case and raising to upper case, one Windows-1252
// byte at a time: a text never changes length, so a position found in a folded
// text is the same position in the original.

// 256-entry translation tables built from the program's fold and raise pairs.
const std::array<unsigned char, 256>& FoldTable();
const std::array<unsigned char, 256>& RaiseTable();

inline char FoldChar(char c) {
  return static_cast<char>(FoldTable()[static_cast<unsigned char>(c)]);
}
inline char RaiseChar(char c) {
  return static_cast<char>(RaiseTable()[static_cast<unsigned char>(c)]);
}

std::string FoldText(std::string_view text);
std::string RaiseText(std::string_view text);

// ASCII-only lowering (A..Z to a..z, every other byte kept), used where accented
// capitals must keep their case: the abbreviation tables and the English and
// Spanish book-name tables.
constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string LowerAscii(std::string_view text);

// Windows-1252 lower case, accents kept: A..Z, the accented capitals and the
// four capitals of the 0x80 row (S caron, OE, Z caron, Y diaeresis) become
// their small letters. What "without regard to case" means for addresses and
// names the reader types.
char LowerCp1252(char c);
std::string LowerCp1252(std::string_view text);
bool LessIgnoringCase(std::string_view a, std::string_view b);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace lumeira
