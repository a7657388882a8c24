#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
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

// Splits a trimmed reference such as "jo 3.16", "i co 13" or "GÊNESIS 2.4-3.24".
ReferenceParts SplitReference(std::string_view trimmed);

// The book index (0..65) of a typed book key: the three abbreviation tables, the
// Job rule, then the folded full names of the current edition. -1 when none.
int ResolveBookIndex(std::string_view bookKey, const BookTables& books);

// The lookup's messages (Windows-1252).
std::string TwoSeparatorsMessage();
std::string BookNotFoundMessage();

// What a lookup asks the window to show, in order.
struct LookupOutcome {
  bool Found = false;
  std::vector<std::string> Messages;
};

// Runs the lookup on state.ReferenceText with the flags ShowReference and
// FreshReference: sets BookKey, the numbers, PassageStart, PassageEnd and
// LookupErrorText, and leaves the heading text (book, " - ", reference) in
// ReferenceText. Messages are returned for the caller to show: the
// two-separators message always, the others only with ShowReference.
LookupOutcome LookupReference(AppState& state);

// Heading text, a blank line and the located passage, cleaned for display.
std::string PassageDisplayText(const AppState& state, const std::string& heading);

// While the list holds search results a heading that starts with "i" or "I" is
// shown cut after the first space at or after its fifth byte.
std::string ShortenHeading(const std::string& heading);

}  // namespace lumeira
