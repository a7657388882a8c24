#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "navigation/bookmarks.h"
#include "navigation/passage_history.h"
#include "scripture/book_tables.h"

namespace lumeira {

// A reference split into its book key and up to five numbers (0 = absent).
struct ReferenceParts {
  std::string BookKey;
  int FromChapter = 0;
  int FromVerse = 0;
  int ToVerse = 0;
  int ToChapter = 0;
  int ToChapterVerse = 0;
  bool TwoSeparators = false;  // two separators in a row: the reference is unusable
};

// The reference lookup and the chapter strip. Passage positions are 1-based.
struct NavigationState {
  std::string ReferenceText;
  bool ShowReference = true;
  bool FreshReference = true;
  bool ReadingViewRequested = false;
  ReferenceParts Reference;  // of the last lookup
  std::size_t PassageStart = 0;
  std::size_t PassageEnd = 0;
  std::string LookupErrorText;
  int ChapterCount = kChapterCounts[kPsalmsIndex];  // of the book on the chapter strip
  PassageHistory History;                           // the passages the reader was shown
  std::vector<Bookmark> Bookmarks;                  // the passages the reader marked
};

}  // namespace lumeira
