#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumeira {

// The look of a run of note text. Unlike the rest of the engine a note's text is
// UTF-8: a note may hold any character the reader can type or paste, and RTF
// carries the ones outside Windows-1252 as \u escapes.
struct CharFormat {
  std::string Font = "Arial";          // font family name
  int HalfPoints = 24;                 // size in half points, as RTF counts it
  std::optional<std::uint32_t> Color;  // 0xRRGGBB; empty for the default text colour
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  bool operator==(const CharFormat&) const = default;
};

struct TextRun {
  std::string Text;  // UTF-8; a tab is "\t", a line break inside a paragraph U+2028
  CharFormat Format;
  bool operator==(const TextRun&) const = default;
};

struct NoteParagraph {
  std::vector<TextRun> Runs;
  bool Bullet = false;
  bool operator==(const NoteParagraph&) const = default;
};

// A note: one paragraph at least, each a sequence of runs whose neighbours
// differ in format.
struct NoteDocument {
  std::vector<NoteParagraph> Paragraphs{1};
  bool operator==(const NoteDocument&) const = default;

  // Appends text to the last paragraph, joining it to the last run when the
  // format is the same.
  void Append(std::string_view text, const CharFormat& format);
  void StartParagraph(bool bullet = false);
  // The text with one "\n" between paragraphs.
  std::string PlainText() const;
  bool Empty() const;
};

}  // namespace lumeira
