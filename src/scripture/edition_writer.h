#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1252.h"
#include "scripture/edition.h"

namespace lumeira {

// Writes the data files of the program directory from texts that an importer
// has read out of a Bible or dictionary source. The sources speak UTF-8 and
// know nothing of the layout; everything the layout demands (Windows-1252, CR
// LF, headings, the New-Testament "+", the closing ">", one line per verse) is
// decided here, so that every source is written the same way.

// A Bible as a source gives it: UTF-8 verse texts already free of markup, in
// canonical order. Book numbers count from 1 (Genesis) to 66 (Revelation).
struct SourceVerse {
  int Number = 0;
  std::string Text;
};
struct SourceChapter {
  int Number = 0;
  std::vector<SourceVerse> Verses;  // rising numbers; gaps are allowed
};
struct SourceBook {
  int Number = 0;
  std::vector<SourceChapter> Chapters;  // rising numbers
};
struct SourceBible {
  std::vector<SourceBook> Books;  // rising numbers
};

// ">" and "+" are the layout's markers and may not occur inside a verse; these
// stand in for them: the single right-pointing angle quotation mark "›" looks
// like the ">" it replaces, and the dagger "†" like a "+".
inline constexpr char kGreaterStandIn = '\x9B';
inline constexpr char kPlusStandIn = '\x86';

struct EditionReport {
  int Books = 0;
  int Headings = 0;
  int VerseLines = 0;
  int EmptyVerses = 0;    // verse lines without text, gap fillers included
  int FilledGaps = 0;     // verse lines written for numbers the source skipped
  int DroppedVerses = 0;  // verses whose number did not rise; not written
  std::size_t GreaterReplaced = 0;
  std::size_t PlusReplaced = 0;
  MappingReport Mapping;
};

// A chapter the layout needs but the source lacks; Chapter 0 means the whole
// book is missing.
struct MissingPart {
  int Book = 0;
  int Chapter = 0;
};

// What a source lacks for a complete edition: books of the 66 that it does not
// have, and chapters up to each book's count that it does not have.
std::vector<MissingPart> FindMissingParts(const SourceBible& bible);

// Chapters a source has beyond a book's count ("book chapter" pairs): they are
// written, but the chapter strip will never step to them.
std::vector<MissingPart> FindExtraChapters(const SourceBible& bible);

// One verse's text as a verse line holds it: Windows-1252, whitespace runs (line
// ends and control bytes included) collapsed to one space, trimmed, and the
// layout's markers replaced by their stand-ins. Counts into the report.
std::string VerseLineText(std::string_view utf8, EditionReport& report);

// Lays the books out in the program's text layout with the given 66 heading
// names (Windows-1252, indexed by book number - 1). Takes any subset of the
// books, so that a test can write a few; the "+" goes before the first
// New-Testament book present. A verse number the source skipped gets an empty
// line, so that numbers always rise by one from 1.
std::string LayOutEdition(const SourceBible& bible, const std::vector<std::string>& bookNames,
                          EditionReport& report);

// The bytes of the data file of edition 1, 2 or 3: the layout with that
// edition's book names, scrambled for edition 1 as the loader expects.
std::string EditionFileBytes(const SourceBible& bible, Edition edition, EditionReport& report);

// What a laid-out text holds, counted line by line; the importer checks a file
// it wrote against its report with it. Expects the plain (descrambled) text.
struct LayoutCounts {
  int Headings = 0;
  int VerseLines = 0;
  int NewTestamentMarkers = 0;  // lines holding just "+"
  int ClosingMarkers = 0;       // lines holding just ">"
  int OtherLines = 0;           // lines that fit none of the above
  int VersesOutOfStep = 0;      // verse lines whose number is not the one expected
  std::size_t GreaterBytes = 0;
  std::size_t PlusBytes = 0;
  bool CrLfOnly = true;  // every line, the last one included, ends with CR LF
};
LayoutCounts CountLayout(std::string_view text);

// A dictionary entry as a source gives it: UTF-8, without markup; the
// definition may still hold line ends.
struct SourceEntry {
  std::string Headword;
  std::string Definition;
};

struct DictionaryReport {
  std::size_t Entries = 0;
  std::size_t SkippedEmptyHeadwords = 0;
  std::size_t EqualsReplaced = 0;  // "=" in headwords
  MappingReport Mapping;
};

// In a headword "=" would end it early (the loader cuts the headword at the
// first "="), so it becomes this.
inline constexpr char kEqualsStandIn = '-';

// The bytes of dic.dat: one line per entry, headword, one blank, "=", the
// definition flattened to one line, every line ended by CR LF, the whole
// scrambled. Entries whose headword is empty after cleaning are left out.
std::string DictionaryFileBytes(const std::vector<SourceEntry>& entries, DictionaryReport& report);

}  // namespace lumeira
