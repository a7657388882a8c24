#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "navigation/navigation_state.h"
#include "scripture/book_tables.h"
#include "scripture/scripture_state.h"
#include "search/search_state.h"

namespace lumeira {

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
  // Where the passage starts when it was found: book index 0..65 and chapter.
  int BookIndex = -1;
  int Chapter = 0;
};

// Runs the lookup on navigation.ReferenceText in the scripture's current text,
// with the flags ShowReference and FreshReference: sets Reference (book key and
// numbers), PassageStart, PassageEnd and LookupErrorText, and leaves the
// heading text (book, " - ", reference) in ReferenceText. The heading search
// walks with the scanner's position and tables. Messages are returned for the
// caller to show: the two-separators message always, the others only with
// ShowReference.
LookupOutcome LookupReference(NavigationState& navigation, const ScriptureStore& scripture,
                              SearchState& search);

// Heading text, a blank line and the located passage of text, cleaned for
// display.
std::string PassageDisplayText(const NavigationState& navigation, std::string_view text,
                               const std::string& heading);

// While the list holds search results a heading that starts with "i" or "I" is
// shown cut after the first space at or after its fifth byte.
std::string ShortenHeading(const std::string& heading);

}  // namespace lumeira
