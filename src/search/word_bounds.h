#pragma once

#include <cstddef>
#include <string_view>

namespace lumeira {

// Whether a Windows-1252 byte is part of a word: an ASCII letter or digit, or
// one of the code page's letters (the accented ones, Š Œ Ž š œ ž Ÿ ƒ and the
// ordinal and micro signs). Anything else, a space, a line end, punctuation,
// "¿", "¡", quotes and dashes, ends a word.
bool IsWordByte(char c);

// Whether the length bytes at the 0-based index start of text stand as a whole
// word: no word byte right before them nor right after them. The text's start
// and end bound a word too.
bool IsWholeWordAt(std::string_view text, std::size_t start, std::size_t length);

}  // namespace lumeira
