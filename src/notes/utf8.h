#pragma once

#include <string>
#include <string_view>

namespace lumeira {

// Reads the code point at text[pos] and moves pos past it; a byte that does not
// start a valid sequence is taken as its Windows-1252 character, so no text is
// ever dropped.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int Cp1252ByteOf(char32_t cp);

}  // namespace lumeira
