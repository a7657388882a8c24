#pragma once

// Tiny Bible texts of the three editions for the window and navigation tests:
// a few books of each edition with the names their chapter headings use, and
// Psalms long enough for "sl 23" and for chapters 1 and 10 to differ. Built by
// the one fixture builder, so they are laid out as the importer writes.

#include <string>
#include <vector>

#include "support/fixture_bible.h"

namespace lumeira::fixtures {

struct TinyBook {
  std::string Name;  // UTF-8
  int Chapters;
};

// The verse text says which edition, book, chapter and verse it is, so a test
// can tell from the pane what was opened: "Salmos 23:1 (1)". With its number:
// the verse line as the pane shows it.
inline std::string TinyVerse(int edition, const std::string& book, int chapter, int verse) {
  return std::to_string(verse) + " " + book + " " + std::to_string(chapter) + ":" +
         std::to_string(verse) + " (" + std::to_string(edition) + ")";
}

inline std::vector<TinyBook> TinyBooks(int edition) {
  switch (edition) {
    case 2:
      return {{"Genesis", 2}, {"I Samuel", 2}, {"Psalms", 23}, {"Isaiah", 2}, {"Matthew", 2}};
    case 3:
      return {{"Génesis", 2}, {"I Samuel", 2}, {"Salmos", 23}, {"Isaías", 2}, {"Mateo", 2}};
    default:
      return {{"Gênesis", 2}, {"I Samuel", 2}, {"Salmos", 23}, {"Isaías", 2}, {"Mateus", 2}};
  }
}

// The plain (Windows-1252) text of edition 1, 2 or 3.
inline std::string TinyEditionText(int edition) {
  testing::FixtureBible bible;
  for (const TinyBook& book : TinyBooks(edition)) {
    bible.Book(book.Name, book.Chapters, 3);
    for (int chapter = 1; chapter <= book.Chapters; ++chapter) {
      for (int verse = 1; verse <= 3; ++verse) {
        const std::string line = TinyVerse(edition, book.Name, chapter, verse);
        bible.Verse(book.Name, chapter, verse, line.substr(line.find(' ') + 1));
      }
    }
  }
  return bible.Build();
}

}  // namespace lumeira::fixtures
