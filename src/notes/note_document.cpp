/*
 * Builds a note piece by piece and reads its text back. Text goes into the last paragraph, so
 * StartParagraph decides where the Append calls after it land.
 */
#include "notes/note_document.h"

namespace lumeira {

void NoteDocument::Append(std::string_view text, const CharFormat& format) {
  if (text.empty()) return;
  std::vector<TextRun>& runs = Paragraphs.back().Runs;
  if (!runs.empty() && runs.back().Format == format) {
    runs.back().Text.append(text);
  } else {
    runs.push_back({std::string(text), format});
  }
}

void NoteDocument::StartParagraph(bool bullet) {
  Paragraphs.emplace_back();
  Paragraphs.back().Bullet = bullet;
}

std::string NoteDocument::PlainText() const {
  std::string text;
  for (std::size_t i = 0; i < Paragraphs.size(); ++i) {
    if (i > 0) text += '\n';
    for (const TextRun& run : Paragraphs[i].Runs) text += run.Text;
  }
  return text;
}

// Paragraphs without text, bulleted or not, leave the note empty, even though PlainText then
// returns their newlines.
bool NoteDocument::Empty() const {
  for (const NoteParagraph& paragraph : Paragraphs) {
    for (const TextRun& run : paragraph.Runs) {
      if (!run.Text.empty()) return false;
    }
  }
  return true;
}

}  // namespace lumeira
