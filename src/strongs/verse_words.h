#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "search/result_hit.h"

namespace lumeira {

// The words of a verse's text, as the Strong's side file counts them: word 1
// is the first element. A word is a maximal run of word bytes (IsWordByte:
// letters and digits of Windows-1252), so "Lord's" is two words and "¶" none.
// The text is the verse as the edition holds it after its number and the
// space that follows.
std::vector<TextSpan> VerseWords(std::string_view verseText);

}  // namespace lumeira
