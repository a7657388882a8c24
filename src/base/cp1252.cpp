/*
 * Converts text between Windows-1252 and UTF-8 and reads UTF-8 strictly, one code point at a time.
 * ReadUtf8 is the shared decoder: it moves the position only on success, and its callers decide
 * what a bad byte means. IsUtf8 reports it, while NextCodePoint and Utf8ToCp1252 take it as a
 * Windows-1252 character. Going to the code page can lose characters, and a MappingReport counts
 * those that were replaced or dropped.
 */
#include "base/cp1252.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace lumeira {

// Indexed by the byte. Entries equal their index except in 0x80..0x9F, where 0x80 is U+20AC; the
// five bytes there without a character (0x81, 0x8D, 0x8F, 0x90 and 0x9D) map to the control of the
// same number, so a lookup cannot fail.
const char32_t kCp1252ToUnicode[256] = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B,
    0x000C, 0x000D, 0x000E, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F, 0x20AC, 0x0081, 0x201A, 0x0192,
    0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
    0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB,
    0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3,
    0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB,
    0x00FC, 0x00FD, 0x00FE, 0x00FF};

namespace {

// Nearest forms for characters the code page lacks. Letters of Latin Extended-A
// and B lose the diacritic Windows-1252 has no room for; typographic signs become
// their plain equivalents, arrows (the topical dictionary marks every item of an
// entry with one) the arrows one types.
const std::unordered_map<char32_t, std::string_view>& NearestForms() {
  // Built on the first call and shared after that. A form may be longer than one character, as
  // "<->" is for U+2194.
  static const std::unordered_map<char32_t, std::string_view> table = {
      {0x0100, "A"},   {0x0101, "a"}, {0x0102, "A"}, {0x0103, "a"}, {0x0104, "A"},  {0x0105, "a"},
      {0x0106, "C"},   {0x0107, "c"}, {0x0108, "C"}, {0x0109, "c"}, {0x010A, "C"},  {0x010B, "c"},
      {0x010C, "C"},   {0x010D, "c"}, {0x010E, "D"}, {0x010F, "d"}, {0x0110, "D"},  {0x0111, "d"},
      {0x0112, "E"},   {0x0113, "e"}, {0x0114, "E"}, {0x0115, "e"}, {0x0116, "E"},  {0x0117, "e"},
      {0x0118, "E"},   {0x0119, "e"}, {0x011A, "E"}, {0x011B, "e"}, {0x011C, "G"},  {0x011D, "g"},
      {0x011E, "G"},   {0x011F, "g"}, {0x0120, "G"}, {0x0121, "g"}, {0x0122, "G"},  {0x0123, "g"},
      {0x0124, "H"},   {0x0125, "h"}, {0x0126, "H"}, {0x0127, "h"}, {0x0128, "I"},  {0x0129, "i"},
      {0x012A, "I"},   {0x012B, "i"}, {0x012C, "I"}, {0x012D, "i"}, {0x012E, "I"},  {0x012F, "i"},
      {0x0130, "I"},   {0x0131, "i"}, {0x0134, "J"}, {0x0135, "j"}, {0x0136, "K"},  {0x0137, "k"},
      {0x0139, "L"},   {0x013A, "l"}, {0x013B, "L"}, {0x013C, "l"}, {0x013D, "L"},  {0x013E, "l"},
      {0x0141, "L"},   {0x0142, "l"}, {0x0143, "N"}, {0x0144, "n"}, {0x0145, "N"},  {0x0146, "n"},
      {0x0147, "N"},   {0x0148, "n"}, {0x014C, "O"}, {0x014D, "o"}, {0x014E, "O"},  {0x014F, "o"},
      {0x0150, "O"},   {0x0151, "o"}, {0x0154, "R"}, {0x0155, "r"}, {0x0156, "R"},  {0x0157, "r"},
      {0x0158, "R"},   {0x0159, "r"}, {0x015A, "S"}, {0x015B, "s"}, {0x015C, "S"},  {0x015D, "s"},
      {0x015E, "S"},   {0x015F, "s"}, {0x0162, "T"}, {0x0163, "t"}, {0x0164, "T"},  {0x0165, "t"},
      {0x0168, "U"},   {0x0169, "u"}, {0x016A, "U"}, {0x016B, "u"}, {0x016C, "U"},  {0x016D, "u"},
      {0x016E, "U"},   {0x016F, "u"}, {0x0170, "U"}, {0x0171, "u"}, {0x0172, "U"},  {0x0173, "u"},
      {0x0174, "W"},   {0x0175, "w"}, {0x0176, "Y"}, {0x0177, "y"}, {0x0179, "Z"},  {0x017A, "z"},
      {0x017B, "Z"},   {0x017C, "z"}, {0x017F, "s"}, {0x01CD, "A"}, {0x01CE, "a"},  {0x01CF, "I"},
      {0x01D0, "i"},   {0x01D1, "O"}, {0x01D2, "o"}, {0x01D3, "U"}, {0x01D4, "u"},  {0x1E24, "H"},
      {0x1E25, "h"},   {0x1E0C, "D"}, {0x1E0D, "d"}, {0x1E62, "S"}, {0x1E63, "s"},  {0x1E6C, "T"},
      {0x1E6D, "t"},   {0x2010, "-"}, {0x2011, "-"}, {0x2012, "-"}, {0x2015, "-"},  {0x2032, "'"},
      {0x2033, "\""},  {0x2060, ""},  {0x200B, ""},  {0x200C, ""},  {0x200D, ""},   {0x200E, ""},
      {0x200F, ""},    {0xFEFF, ""},  {0x2002, " "}, {0x2003, " "}, {0x2009, " "},  {0x202F, " "},
      {0x00A0, " "},   {0x2212, "-"}, {0x2044, "/"}, {0x02BC, "'"}, {0x02B9, "'"},  {0x2027, "."},
      {0x2219, "."},   {0x25CF, "*"}, {0x2045, "["}, {0x2046, "]"}, {0x301A, "["},  {0x301B, "]"},
      {0x2E02, ""},    {0x2E03, ""},  {0x2E04, ""},  {0x2E05, ""},  {0x2190, "<-"}, {0x2192, "->"},
      {0x2194, "<->"},
  };
  return table;
}

}  // namespace

// Expects a code point up to U+10FFFF that is no surrogate; neither is checked. U+20AC takes the
// three-byte branch: its top four bits give 0xE2, the middle six 0x82 and the last six 0xAC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
// Adds up occurrences, not distinct characters: one character replaced three times counts three.
std::size_t MappingReport::Total() const {
  std::size_t total = 0;
  for (const auto& [cp, count] : Replaced) total += count;
  return total;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  // Room for one byte in eight growing by one; text with more accents makes the string grow by
  // itself.
  out.reserve(cp1252.size() + cp1252.size() / 8);
  for (unsigned char c : cp1252) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      AppendUtf8(out, kCp1252ToUnicode[c]);
    }
  }
  return out;
}

// Needs pos < text.size(), since the lead byte is read unchecked. On failure pos stays on the lead
// byte, which lets callers fall back to that single byte.
std::optional<char32_t> ReadUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // 0xC0 and 0xC1 could only start overlong two-byte forms, and leads from 0xF5 up would pass
  // U+10FFFF, so they get length 0 like a stray continuation byte.
  const std::size_t length = lead >= 0xF0 && lead < 0xF5   ? 4
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                                                           : 0;
  if (length == 0 || pos + length > text.size()) return std::nullopt;
  // The mask leaves the lead's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes. For E2 82
  // AC, 0xE2 gives 2, then (2 << 6) | 2 = 0x82, then (0x82 << 6) | 0x2C = 0x20AC.
  char32_t cp = lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  // Two-byte overlongs were already refused by their lead. A longer form of a smaller number, a
  // surrogate half or a value past the Unicode range is no valid UTF-8 either.
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  pos += length;
  return cp;
}

// firstBad receives the offset where the broken sequence starts, not that of the byte inside it
// that failed. It is left untouched when the text is valid, and empty text is valid.
bool IsUtf8(std::string_view text, std::size_t* firstBad) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (!ReadUtf8(text, pos)) {
      if (firstBad != nullptr) *firstBad = pos;
      return false;
    }
  }
  return true;
}

// Needs pos < text.size() and moves on by at least one byte, so a loop over the text ends. A lone
// 0xE9 before a plain letter is no UTF-8 and is read as U+00E9.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  if (const auto cp = ReadUtf8(text, pos)) return *cp;
  return kCp1252ToUnicode[static_cast<unsigned char>(text[pos++])];
}

// The way back through the table, or -1 when the code page has no such character. U+0160 is found
// at 0x8A; U+0085 gives -1, because byte 0x85 stands for U+2026.
int Cp1252ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  // Only the 0x80 row differs from Latin-1.
  for (int byte = 0x80; byte < 0xA0; ++byte) {
    if (kCp1252ToUnicode[byte] == cp) return byte;
  }
  return -1;
}

// Takes text in either encoding, or a mix of both, deciding at each character. Bytes that form
// valid UTF-8 win: C3 A9 becomes one U+00E9 even if two Windows-1252 characters were meant.
std::string MessageToUtf8(std::string_view message) {
  std::string out;
  out.reserve(message.size() + message.size() / 8);
  std::size_t pos = 0;
  while (pos < message.size()) AppendUtf8(out, NextCodePoint(message, pos));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8, MappingReport* report) {
  std::string out;
  // Enough for the whole result: no character grows, the longest forms being three characters for
  // a three-byte sequence.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    const auto cp = ReadUtf8(utf8, i);
    if (!cp) {
      // Not UTF-8: keep the byte as the Windows-1252 character it already is.
      out += static_cast<char>(c);
      // ReadUtf8 left i on the bad byte, so the step has to be made here or the loop would not
      // end.
      ++i;
      continue;
    }
    // The C1 controls that share the 0x80 row's numbers are not its letters.
    if (const int byte = Cp1252ByteOf(*cp); byte >= 0 && (*cp >= 0xA0 || *cp < 0x80)) {
      out += static_cast<char>(byte);
      continue;
    }
    // Combining diacritics (U+0300..U+036F) attach to the letter before them and
    // are dropped: the code page holds precomposed letters only.
    std::string_view nearest = "?";
    // A letter followed by U+0301 therefore keeps just the plain letter; the two are not joined
    // into an accented one.
    if (*cp >= 0x0300 && *cp <= 0x036F) {
      nearest = "";
    } else if (auto it = NearestForms().find(*cp); it != NearestForms().end()) {
      nearest = it->second;
    }
    out += nearest;
    // Dropped characters and those turned into "?" are counted as well, but bytes kept because
    // they were not UTF-8 are not.
    if (report) ++report->Replaced[*cp];
  }
  return out;
}

}  // namespace lumeira
