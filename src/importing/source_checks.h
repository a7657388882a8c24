#pragma once

#include <vector>

#include "scripture/edition_writer.h"

namespace lumeira::ingest {

// What a source that is otherwise complete may still differ in from the usual
// numbering; the importer names these as warnings and writes the edition.

// Verse numbers a chapter skips (First..Last); the writer gives each an empty line.
struct VerseGap {
  int Book = 0;
  int Chapter = 0;
  int First = 0;
  int Last = 0;
};
std::vector<VerseGap> FindVerseGaps(const SourceBible& bible);

// A chapter that ends before the verse count of the King James versification.
// Editions differ a little here, so it is a warning, not a refusal.
struct ShortChapter {
  int Book = 0;
  int Chapter = 0;
  int Verses = 0;    // the source's last verse number
  int Expected = 0;  // the KJV count
};
std::vector<ShortChapter> FindShortChapters(const SourceBible& bible);

// The verse count of book 1..66, chapter C in the King James versification
// (libsword's table); 0 when the chapter is not in it.
int KjvVerseCount(int book, int chapter);

}  // namespace lumeira::ingest
