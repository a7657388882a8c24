#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumeira::ingest {

// The Strong's numbers of a source's words travel inside the verse text, from
// the reader that finds them (an OSIS <w lemma="strong:H0430">) to the
// builder, as marks of the Unicode private-use area that no Bible text holds:
//   U+E000 numbers U+E001   where a tagged element begins ("H430,H853")
//   U+E002                  where it ends
// The builder takes them out again at once (TakeStrongTags), so no other part
// of the importer ever sees them.
inline constexpr std::string_view kStrongOpenMark = "\xEE\x80\x80";
inline constexpr std::string_view kStrongNumbersEndMark = "\xEE\x80\x81";
inline constexpr std::string_view kStrongCloseMark = "\xEE\x80\x82";

// The Strong's numbers of an OSIS lemma attribute, as the side file writes
// them: "strong:H0430" -> "H430", "strong:H0853 strong:H8064" ->
// "H853,H8064". Other lemma kinds and numbers that are no Strong's number are
// left out; "" when none is left.
std::string StrongNumbersOfLemma(std::string_view lemma);

// A source's own text with the marks above removed, should it hold any.
void RemoveStrongMarks(std::string& text);

// What TakeStrongTags found in a verse.
struct StrongTagCounts {
  std::size_t Spans = 0;    // tagged elements written
  std::size_t Dropped = 0;  // tagged elements without a word
};

// Takes the marks out of a verse's UTF-8 text and returns its spans as the
// side file writes them after the verse's place: "3:H7225 4:H430 7-8:H853"
// (1-based word numbers, counted with VerseWords in the text as the edition
// will hold it, that is after its conversion to Windows-1252), or "" when no
// tagged element covers a word.
std::string TakeStrongTags(std::string& text, StrongTagCounts& counts);

}  // namespace lumeira::ingest
