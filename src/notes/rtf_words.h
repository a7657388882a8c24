#pragma once

#include <optional>
#include <string_view>

namespace lumeira {

// The RTF control words the notes reader knows by name, kept as data apart
// from the reader that walks the groups.

// Whether a word opens a destination that holds no text of the document
// (document information, pictures, style sheets, field instructions ...),
// whose whole group is skipped.
bool IsSkippedDestination(std::string_view word);

// The character a symbol word (\emdash, \lquote, \bullet ...) stands for;
// empty for any other word.
std::optional<char32_t> SymbolCodePoint(std::string_view word);

}  // namespace lumeira
