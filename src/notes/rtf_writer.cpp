/*
 * Turns a NoteDocument into RTF bytes in two passes. CollectTables first gathers the fonts and
 * colours in use, because the header lists them before any text refers to them by number. WriteRtf
 * then writes each paragraph, giving only the format changes between runs and escaping the text.
 * The output is plain ASCII, and the bullet markup is what the notes reader recognises as a
 * bullet.
 */
#include "notes/rtf_writer.h"

#include <algorithm>
#include <cstdio>

#include "base/cp1252.h"

namespace lumeira {
namespace {

// Writes the byte as \' and two lower-case hex digits: 0xB7 becomes \'b7.
void AppendHexByte(std::string& out, int byte) {
  static const char kHex[] = "0123456789abcdef";
  out += "\\'";
  out += kHex[(byte >> 4) & 0xF];
  out += kHex[byte & 0xF];
}

void AppendUnicodeEscape(std::string& out, char32_t unit) {
  // RTF writes \u with a signed 16-bit number, then one fallback character.
  const int value = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
  out += "\\u";
  out += std::to_string(value);
  out += '?';
}

void AppendEscapedText(std::string& out, std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = NextCodePoint(text, pos);
    if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\t') {
      // The space ends the control word; without it a following letter would become part of the
      // word.
      out += "\\tab ";
    } else if (cp == 0x2028 || cp == '\n' || cp == '\r') {
      out += "\\line ";
    } else if (cp >= 0x20 && cp < 0x7F) {
      out += static_cast<char>(cp);
    } else if (cp < 0x20) {
      // other control characters have no place in a note
    } else if (const int byte = Cp1252ByteOf(cp); byte >= 0) {
      AppendHexByte(out, byte);
    } else if (cp > 0xFFFF) {
      // Characters beyond 16 bits go out as two surrogates: U+1F600 has offset 0xF600, giving
      // 0xD83D and 0xDE00.
      const char32_t offset = cp - 0x10000;
      AppendUnicodeEscape(out, 0xD800 + (offset >> 10));
      AppendUnicodeEscape(out, 0xDC00 + (offset & 0x3FF));
    } else {
      AppendUnicodeEscape(out, cp);
    }
  }
}

// Returns the position of the first equal item, or the size of the list when there is none, which
// is how CollectTables sees that an item is new.
template <typename T>
int IndexOf(const std::vector<T>& items, const T& item) {
  return static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin());
}

struct Tables {
  std::vector<std::string> Fonts;
  std::vector<std::uint32_t> Colors;  // entry 0 of the RTF table is "auto" and not listed here
  // The number of the bullet font, placed right after the fonts in the list; -1 when no paragraph
  // has a bullet.
  int SymbolFont = -1;
};

Tables CollectTables(const NoteDocument& note) {
  Tables tables;
  bool bullets = false;
  for (const NoteParagraph& paragraph : note.Paragraphs) {
    bullets = bullets || paragraph.Bullet;
    for (const TextRun& run : paragraph.Runs) {
      if (IndexOf(tables.Fonts, run.Format.Font) == static_cast<int>(tables.Fonts.size())) {
        tables.Fonts.push_back(run.Format.Font);
      }
      if (run.Format.Color &&
          IndexOf(tables.Colors, *run.Format.Color) == static_cast<int>(tables.Colors.size())) {
        tables.Colors.push_back(*run.Format.Color);
      }
    }
  }
  // A note without runs still gets one entry, so font 0, which \deff0 names, exists.
  if (tables.Fonts.empty()) tables.Fonts.push_back(CharFormat{}.Font);
  if (bullets) {
    tables.SymbolFont = static_cast<int>(tables.Fonts.size());
  }
  return tables;
}

void AppendHeader(std::string& out, const Tables& tables) {
  out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
  for (std::size_t i = 0; i < tables.Fonts.size(); ++i) {
    out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
    // A ";" ends the name in the table, so one inside the name goes escaped.
    const std::string& name = tables.Fonts[i];
    // For "A;B" the first pass writes A and \'3b and moves to 2; the second writes B and moves to
    // 4, past the length 3, which ends the loop.
    for (std::size_t from = 0; from <= name.size();) {
      const std::size_t semicolon = std::min(name.find(';', from), name.size());
      AppendEscapedText(out, std::string_view(name).substr(from, semicolon - from));
      if (semicolon < name.size()) AppendHexByte(out, ';');
      from = semicolon + 1;
    }
    out += ";}";
  }
  if (tables.SymbolFont >= 0) {
    out += "{\\f" + std::to_string(tables.SymbolFont) + "\\fnil\\fcharset2 Symbol;}";
  }
  // The lone ";" is entry 0, the automatic colour.
  out += "}\r\n{\\colortbl ;";
  for (std::uint32_t rgb : tables.Colors) {
    out += "\\red" + std::to_string((rgb >> 16) & 0xFF) + "\\green" +
           std::to_string((rgb >> 8) & 0xFF) + "\\blue" + std::to_string(rgb & 0xFF) + ";";
  }
  out += "}\r\n\\viewkind4";
}

// Writes the control words that turn format `from` into `to`; `from` empty
// means nothing is known yet and everything is written.
void AppendFormatChange(std::string& out, const Tables& tables, const CharFormat* from,
                        const CharFormat& to) {
  const std::size_t before = out.size();
  if (!from || from->Font != to.Font) out += "\\f" + std::to_string(IndexOf(tables.Fonts, to.Font));
  if (!from || from->HalfPoints != to.HalfPoints) out += "\\fs" + std::to_string(to.HalfPoints);
  if (!from || from->Color != to.Color) {
    // The listed colours start at 1 in the RTF table, so the first one is \cf1 and no colour is
    // \cf0.
    out += "\\cf" + std::to_string(to.Color ? IndexOf(tables.Colors, *to.Color) + 1 : 0);
  }
  if (!from || from->Bold != to.Bold) out += to.Bold ? "\\b" : "\\b0";
  if (!from || from->Italic != to.Italic) out += to.Italic ? "\\i" : "\\i0";
  if (!from || from->Underline != to.Underline) out += to.Underline ? "\\ul" : "\\ulnone";
  if (!from || from->StrikeOut != to.StrikeOut) out += to.StrikeOut ? "\\strike" : "\\strike0";
  // One space closes the last control word, or else a text starting with "5" after \fs24 would
  // read as \fs245.
  if (out.size() != before) out += ' ';
}

}  // namespace

std::string WriteRtf(const NoteDocument& note) {
  const Tables tables = CollectTables(note);
  std::string out;
  std::size_t textSize = 0;
  for (const NoteParagraph& paragraph : note.Paragraphs) {
    for (const TextRun& run : paragraph.Runs) textSize += run.Text.size();
  }
  // Room for the text, a quarter more for escapes and a fixed part for the header; this only saves
  // reallocation, and longer output still grows.
  out.reserve(textSize + textSize / 4 + 512);
  AppendHeader(out, tables);

  const std::string symbol = std::to_string(tables.SymbolFont);
  // Points at the format last written, inside the caller's note. It carries over from paragraph to
  // paragraph, because \pard does not reset character formats.
  const CharFormat* current = nullptr;
  bool first = true;
  bool bulletOn = false;
  for (const NoteParagraph& paragraph : note.Paragraphs) {
    // Paragraph settings last until the next \pard, so they are written only at the start and
    // where bullets begin or end.
    if (first || paragraph.Bullet != bulletOn) {
      out += "\\pard";
      if (paragraph.Bullet) {
        out += "{\\*\\pn\\pnlvlblt\\pnf" + symbol + "\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li360";
      }
      out += ' ';
      bulletOn = paragraph.Bullet;
      first = false;
    }
    // The marker has its own group, so the change to the symbol font ends with it and current
    // stays true.
    if (paragraph.Bullet) out += "{\\pntext\\f" + symbol + "\\'b7\\tab}";
    for (const TextRun& run : paragraph.Runs) {
      AppendFormatChange(out, tables, current, run.Format);
      current = &run.Format;
      AppendEscapedText(out, run.Text);
    }
    out += "\\par\r\n";
  }
  out += "}\r\n";
  return out;
}

}  // namespace lumeira
