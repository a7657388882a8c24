#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "search/scanner.h"

namespace lumeira {

// The primitives that find books, chapter headings and verses in a Bible text
// and cut passages out of it. Every position is 1-based, as in the program's
// rules: scanPos is the byte the walk stands on (0 before the first byte).
//
// Layout of a text: a heading line per chapter (">", book name, " ", chapter,
// one closing byte, CR LF), verse lines ("N text" CR LF), one "+" before the
// first New-Testament heading and one closing ">" after the last line.

// scanPos := up to 50 bytes before the first ">" + book, or 0 when it is absent
// or near the start.
void FindBookStart(std::string_view text, std::string_view bookName, std::size_t& scanPos);

// Heading "book chapter" from scanPos on, compared after folding and ended by a
// delimiter. On success scanPos stands on the last byte of "book chapter" and
// passageStart on its first. Resets the scanner's result tables.
bool FindChapterHeading(std::string_view text, std::string_view bookName, int chapter,
                        std::size_t& scanPos, std::size_t& passageStart, ScanResults& results);

// The first line after scanPos, before the next ">", that begins with "V ":
// the verse line of V. A key found anywhere else ("1 " inside "11 ", or a
// number in a verse's text) is no verse. scanPos on its first digit.
bool FindVerse(std::string_view text, int verse, std::size_t& scanPos);

// scanPos := the next CR (one past the end when there is none).
void FindLineEnd(std::string_view text, std::size_t& scanPos);

// scanPos := the next ">" (one past the end when there is none).
void FindNextHeading(std::string_view text, std::size_t& scanPos);

// The bytes from passageStart through passageEnd + 1, clipped to the text.
std::string CutPassage(std::string_view text, std::size_t passageStart, std::size_t passageEnd);

// Every ">" after the first byte becomes CR LF, then every "+" after the first
// byte is removed.
std::string CleanForDisplay(std::string text);

}  // namespace lumeira
