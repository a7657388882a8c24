#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/navigation_state.h"
#include "scripture/scripture_state.h"
#include "search/search_state.h"

namespace lumeira {

// The reader types "[sl 23]" in the reading pane or a note and the passage
// appears right after the "]".

// The reference between "[" and the "]" that ends textBeforeCaret (the pane's
// text up to its caret). Empty when the last character is not "]" or no "[" lies
// within the 30 characters before it - so a reference of 30 characters or more
// is never expanded.
std::optional<std::string> BracketedReference(std::string_view textBeforeCaret);

// Looks the reference up without showing anything (ShowReference false keeps a
// single chapter) and returns what goes in after the "]": CR LF, the heading, CR
// LF and the raw passage. Empty when the reference cannot be found. The lookup's
// own messages (two separators in a row) are added to messages.
std::optional<std::string> ExpandReference(NavigationState& navigation,
                                           const ScriptureStore& scripture, SearchState& search,
                                           const std::string& reference,
                                           std::vector<std::string>* messages = nullptr);

}  // namespace lumeira
