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
};

// Previous (seta1) or next (seta2) chapter of the same book; empty at the first
// or last chapter, since neither button crosses into another book.
std::optional<ChapterStep> PreviousChapterStep(std::string_view currentCaption, int chapterCount);
std::optional<ChapterStep> NextChapterStep(std::string_view currentCaption, int chapterCount);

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

// Whether the step buttons have somewhere to go from the caption of livro_atual.
struct StepButtons {
  bool CanStepBack = false;
  bool CanStepForward = false;
};
StepButtons StepButtonsFor(std::string_view currentCaption, int chapterCount);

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
