#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/navigation_state.h"
#include "scripture/book_tables.h"

namespace lumeira {

// Editions side by side: the same passage cut out of two or three texts and
// laid out verse by verse, so that each row holds one verse of every edition.
// Rows follow the verse numbers, never the line order of one text: a verse an
// edition lacks leaves its cell empty and shifts nothing.

// The chapters and verses a passage covers. Verse 0 means "from the first" for
// FirstVerse and "through the last" for LastVerse.
struct PassageSpan {
  int BookIndex = -1;  // 0..65
  int FirstChapter = 1;
  int FirstVerse = 0;
  int LastChapter = 1;
  int LastVerse = 0;
};

// The whole of one chapter.
PassageSpan ChapterSpan(int bookIndex, int chapter);

// What the reference lookup found (its parts after the lookup has run) as a
// span: a chapter, a verse, a range of verses or a range across chapters.
PassageSpan SpanOfReference(const ReferenceParts& parts, int bookIndex);

// One column: an edition's text (Windows-1252, the program's layout) and the
// names its chapter headings use.
struct ParallelSource {
  std::string_view Text;
  const BookTables* Books = nullptr;
};

struct ParallelRow {
  // A chapter's heading (every cell the edition's own "Book chapter", or
  // empty when the edition lacks the chapter), the text an edition has before
  // verse 1 (a psalm title, written without a number or as verse 0), or a
  // verse.
  enum class Kind { ChapterHeading, Title, Verse };
  Kind RowKind = Kind::Verse;
  int Chapter = 0;
  int Verse = 0;  // 0 for headings and titles
  // One cell per column, the verse's text without its number. Empty when the
  // edition has no such verse.
  std::vector<std::optional<std::string>> Cells;
};

// The passage in every column, one row per verse number any column has, in
// rising order, each chapter opened by its heading row.
std::vector<ParallelRow> AlignPassage(const std::vector<ParallelSource>& columns,
                                      const PassageSpan& span);

// The lines of one chapter of a text, from the line after its heading up to the
// next heading or the New-Testament "+" (CR LF kept); empty when the text has
// no such chapter.
std::string_view ChapterBody(std::string_view text, std::string_view bookName, int chapter);

// The aligned rows as plain lines for the command line: a verse row is its
// number and then each column's text, separated by a tab; heading and title
// rows have an empty number field. Lines end with LF.
std::string ParallelPlainText(const std::vector<ParallelRow>& rows);

}  // namespace lumeira
