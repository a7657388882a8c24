#pragma once

#include <string>

#include "notes/note_document.h"

namespace lumeira {

// A note of about 1 MB of formatted text with bullets and accented letters.
// Dense: a change of style every word or two (bold, italic, colour, size), far
// more than anyone writes. Typical: pasted chapters, each verse with its
// reference in bold and one coloured phrase.
enum class Formatting { Dense, Typical };

inline NoteDocument LongStudy(Formatting formatting = Formatting::Dense) {
  NoteDocument note;
  const char* words[] = {"Porque ", "Deus ",       "amou ",    "o ",   "mundo ", "de ",
                         "tal ",    "maneira ",    "que ",     "deu ", "o ",     "seu ",
                         "Filho ",  "unigênito, ", "coração ", "ação "};
  std::size_t size = 0;
  for (int paragraph = 0; size < 1'000'000; ++paragraph) {
    if (paragraph > 0) note.StartParagraph(paragraph % 5 == 0);
    for (int i = 0; i < 48; ++i) {
      CharFormat format;
      if (formatting == Formatting::Dense) {
        format.Bold = i % 7 == 0;
        format.Italic = i % 11 == 0;
        if (i % 13 == 0) format.Color = 0xC00000;
        if (i % 17 == 0) format.HalfPoints = 32;
      } else {
        format.Bold = i == 0;
        if (i == 20 || i == 21) format.Color = 0xC00000;
      }
      const std::string word = words[(paragraph + i) % 16];
      note.Append(word, format);
      size += word.size();
    }
  }
  return note;
}

}  // namespace lumeira
