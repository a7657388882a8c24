#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/book_tables.h"

namespace lumeira {

// Which verse a line of the reading pane holds, read from the text the pane
// shows: a passage heading ("João - jo 3.16"), a chapter heading ("João 3 ")
// or a result row ("07-João 3.16 [2]") names the book and chapter, and a line
// "16 text" below it is verse 16 of that chapter. Lines that are no verse
// have Verse 0.
struct PaneVerse {
  int BookIndex = -1;  // 0..65
  int Chapter = 0;
  int Verse = 0;
  std::string Text;  // after the verse number and its space
};
std::vector<PaneVerse> ReadPaneVerses(const std::vector<std::string>& lines,
                                      const BookTables& books);

// The verses of lines first..last (0-based, inclusive) as the reader copies
// them: "João 3.16 — text" for one verse; for several one block headed by the
// range ("João 3.16-18 — 16 text 17 text 18 text"), a verse of another chapter
// numbered with its chapter ("João 3.36-4.1 — 36 text 4.1 text"). Book names
// are those of the edition shown; its short name, when given, follows the
// reference ("João 3.16 (ACF) — text"). Empty when no line of the range is a
// verse.
std::optional<std::string> CopyVersesWithReference(const std::vector<std::string>& lines,
                                                   std::size_t first, std::size_t last,
                                                   const BookTables& books,
                                                   std::string_view editionShortName = {});

}  // namespace lumeira
