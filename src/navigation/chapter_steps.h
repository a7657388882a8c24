#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "navigation/navigation_state.h"
#include "platform/view_id.h"
#include "scripture/book_tables.h"

namespace lumeira {

// The chapter strip keeps no record of the current chapter other than its
// captions ("Salmos 23/150" on livro_atual), so every step reads them back.
struct ChapterCaption {
  std::string BookPart;  // from the start through the space before the chapter
  int Chapter = 0;
};

// Reads "book chapter/count". Throws ConversionError when the caption has no "/"
// or its chapter is not a number.
ChapterCaption ParseChapterCaption(std::string_view caption);

// The captions of the strip after a step, and the reference the step looks up.
struct ChapterStep {
  std::string Reference;  // book part + chapter
  std::string Current;    // livro_atual: book part + chapter + "/" + count
  std::string Previous;   // seta1
  std::string Next;       // seta2
  int ChapterCount = 0;   // of the book stepped into
};

// Previous (seta1) or next (seta2) chapter. Within the book while there is
// one (ChapterCount, not the caption, says where the book ends); from chapter
// 1 to the last chapter of the book before, from the last chapter to chapter 1
// of the next book. Empty at Genesis 1 and Revelation 22, and at the ends of a
// book whose caption names no book of these tables.
std::optional<ChapterStep> PreviousChapterStep(const BookTables& books,
                                               std::string_view currentCaption, int chapterCount);
std::optional<ChapterStep> NextChapterStep(const BookTables& books, std::string_view currentCaption,
                                           int chapterCount);

// The strip for a chapter shown by any means (a typed reference, a list row, a
// step): the captions, the book's chapter count, the book list's row, and
// whether each step button has a chapter to go to. bookIndex is 0..65 and
// chapter counts from 1.
struct ChapterStrip {
  ChapterStep Captions;
  int ChapterCount = 0;
  int BookListRow = 0;
  bool CanStepBack = false;
  bool CanStepForward = false;
};
ChapterStrip StripForChapter(const BookTables& books, int bookIndex, int chapter);

// The captions of seta1 and seta2 and whether they can be pressed, from the
// caption of livro_atual: each names the chapter it opens, or the current
// chapter when there is none to go to.
struct StepButtons {
  std::string Previous;
  std::string Next;
  bool CanStepBack = false;
  bool CanStepForward = false;
};
StepButtons StepButtonsFor(const BookTables& books, std::string_view currentCaption,
                           int chapterCount);

// livro_atual up to, not including, its "/".
std::string CurrentChapterReference(std::string_view currentCaption);

// What opening a list entry (book list, verse and result lists) comes to.
struct EntryOpening {
  enum class Kind { Nothing, Prophecy, OpenBook, Lookup };
  Kind OpeningKind = Kind::Nothing;
  std::string Text;  // the book name to open or the reference to look up
};

// Open entry for navigation.ReferenceText, chosen in a list of currentView:
// clears FreshReference (entries from lists may span chapters), skips header and
// separator rows, turns a search-result row (its "-" at listPrefixWidth) into
// the chapter of its verse, and tells a book name (no space, or a numbered book
// such as "I Samuel" - but not Isaiah, which starts with "I" too) from a
// reference.
EntryOpening PlanOpenEntry(NavigationState& navigation, const BookTables& books, ViewId currentView,
                           int listPrefixWidth);

// Opening a whole book: chapter 1 with the strip set for that book. ChapterCount
// comes from the chapter table when the name is one of the edition's books and
// stays as it was otherwise.
struct BookOpening {
  std::string Reference;  // name + " 1"
  std::string Current;
  std::string Previous;
  std::string Next;
  int ChapterCount = 0;
};
BookOpening PlanOpenBook(const NavigationState& navigation, const BookTables& books,
                         const std::string& bookName);

}  // namespace lumeira
