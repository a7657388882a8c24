#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lumeira {

// Inside core every text is Windows-1252 bytes, exactly as in the files. These
// are the only conversions to and from Unicode (UTF-8) that core offers; the
// window has its own pair for QString built on the same table.

// The Unicode code point of each Windows-1252 byte (the five unassigned bytes
// map to themselves, as Windows does).
extern const char32_t kCp1252ToUnicode[256];

std::string Cp1252ToUtf8(std::string_view cp1252);

// A message for the terminal, as UTF-8. Messages are Windows-1252 like every
// text of the program, but may carry pieces that came from outside as UTF-8
// (a path, a source's name): UTF-8 sequences are kept, every other byte is read
// as Windows-1252. Accented Windows-1252 text is practically never valid UTF-8.
std::string MessageToUtf8(std::string_view message);

// The one UTF-8 decoder: reads the sequence at text[pos] and moves pos past
// it; nullopt, pos unchanged, when the bytes there are no valid UTF-8 (a lone
// continuation byte, a cut or overlong sequence, a surrogate).
std::optional<char32_t> ReadUtf8(std::string_view text, std::size_t& pos);

// Whether the whole text is well-formed UTF-8 by ReadUtf8; otherwise firstBad
// is the offset of the first byte that is not.
bool IsUtf8(std::string_view text, std::size_t* firstBad = nullptr);

// The code point at text[pos], pos moved past it; a byte that does not start a
// valid sequence is taken as its Windows-1252 character, so no text is dropped.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// The Windows-1252 byte of a code point, or -1 when the code page lacks it
// (the five unassigned bytes stand for themselves).
int Cp1252ByteOf(char32_t cp);

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// What a conversion to Windows-1252 had to change: code points it replaced by a
// nearest form (or by "?" when there is none), with how often each occurred.
struct MappingReport {
  std::map<char32_t, std::size_t> Replaced;
  std::size_t Total() const;
};

// Converts UTF-8 to Windows-1252. Characters the code page lacks become their
// nearest form (letters lose diacritics the code page has no room for, typographic
// punctuation becomes plain) and are counted in the report when one is given.
// Invalid UTF-8 bytes are taken as Windows-1252 bytes.
std::string Utf8ToCp1252(std::string_view utf8, MappingReport* report = nullptr);

// Shorthand for the program's own texts, which the sources write in UTF-8.
inline std::string W(std::string_view utf8) {
  return Utf8ToCp1252(utf8);
}

}  // namespace lumeira
