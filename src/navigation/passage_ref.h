#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scripture/book_tables.h"

namespace lumeira {

// A passage the reader was shown, kept apart from any edition's book names so
// that history and bookmarks open it again in whichever edition is current.
struct PassageRef {
  int BookIndex = 0;    // 0 (Genesis) .. 65 (Revelation)
  std::string Numbers;  // chapter and verses as the reference wrote them: "3", "3.16-18"
  // A reference typed in the search box keeps to one chapter; an entry of a
  // list may run on into the next ones. Shown again, it shows the same verses.
  bool OneChapter = true;

  bool operator==(const PassageRef&) const = default;
};

// The reference the lookup reads to show the passage again, and the reader
// sees in the lists: the book's name in these tables, a space, the numbers
// ("João 3.16").
std::string PassageReferenceText(const PassageRef& passage, const BookTables& books);

// The passage a found lookup showed: the reference it read (before it
// became the heading), the book it found, the chapter it started at, and
// whether it kept to one chapter. A reference of a book alone is its chapter.
PassageRef PassageFromLookup(std::string_view reference, int bookIndex, int chapter,
                             bool oneChapter);

// Numbers as a reference may carry them after the book: a digit first, and
// no control character (a list goes on with other books: "3.16; sl 23").
bool PlausibleNumbers(std::string_view numbers);

// Numbers a file may keep for a passage: exactly those that ParsePassageRef
// gives back after a book name, so that whatever the program holds is written
// out and read in again unchanged ("3.16:" is not: a reference cannot end in a
// separator).
bool KeepableNumbers(std::string_view numbers);

// A reference the reader wrote ("jo 3.16", "Genesis 1", "Éxodo 20.1-17"):
// the book by the lookup's abbreviations and the full names of the editions
// (these tables first, then the others), and the numbers after it. Empty
// when the book is unknown or the numbers are not numbers. The passage keeps
// to one chapter, as a typed reference does.
std::optional<PassageRef> ParsePassageRef(std::string_view reference, const BookTables& books);

}  // namespace lumeira
