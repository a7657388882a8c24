#pragma once

#include <string>
#include <string_view>

namespace lumeira {

// Replaces every occurrence of form in the text, compared without regard to
// letter case (accented letters included: "Ã" matches "ã", not "a"), by upper
// (the same length). Occurrences inside longer words are replaced too.
void HighlightForm(std::string& text, std::string_view form, std::string_view upper);

}  // namespace lumeira
