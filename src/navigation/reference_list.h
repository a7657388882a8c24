#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "navigation/navigation_state.h"
#include "navigation/reference.h"
#include "scripture/scripture_state.h"
#include "search/search_state.h"

namespace lumeira {

// A reference may name several passages, separated by ";": "jo 3.16; 4.2" or
// "gn 1-3; ex 20". A part that starts with a number reads in the book of the
// part before it. Parts are trimmed and empty parts dropped; a text without
// ";" is one part, as typed.
std::vector<std::string> SplitReferenceList(std::string_view reference);

// Every passage of a reference list, found one after the other.
struct PassageListLookup {
  // Found when at least one part was found; the messages of every part, in
  // order; the book and chapter of the first part found.
  LookupOutcome Outcome;
  // Each part found as the reading pane shows it (heading, a blank line, the
  // passage), parts one after the other with a blank line between them.
  std::string DisplayText;
};

// The lookup of LookupReference on each part of navigation.ReferenceText.
// Afterwards navigation holds the first part found (its heading in
// ReferenceText, its PassageStart and PassageEnd), or the last failure.
// shortenHeadings cuts each heading as ShortenHeading does (while the list
// holds search results).
PassageListLookup LookupReferenceList(NavigationState& navigation, const ScriptureStore& scripture,
                                      SearchState& search, bool shortenHeadings = false);

}  // namespace lumeira
