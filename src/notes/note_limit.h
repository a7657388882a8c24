#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumeira {

// The notes editor holds at most this many characters, as the reading pane
// does.
inline constexpr std::size_t kNoteCharacterLimit = 1'000'000;

// Of `added` characters just put into a note that held `before`, how many lie
// beyond the limit and are taken out again. What the note held stays, even a
// note made longer elsewhere: only what comes in is cut.
constexpr std::size_t CharactersBeyondLimit(std::size_t before, std::size_t added,
                                            std::size_t limit = kNoteCharacterLimit) {
  const std::size_t room = before >= limit ? 0 : limit - before;
  return added > room ? added - room : 0;
}

// What the reader is told when text was cut at the limit (Windows-1252).
std::string NoteLimitMessage(std::size_t cut);

// The largest note file read at all: an RTF of a million characters, each
// written as a \u escape with its formatting, stays well below it. A larger
// file is no note this program wrote, and laying it out would hold the window
// for minutes.
inline constexpr std::uintmax_t kLargestNoteFile = 32u << 20;

// Whether a note's text is over the limit: its characters counted as the
// editor counts them (UTF-8 code points).
bool NoteTextTooLong(std::string_view utf8);

// What the reader is told when the note file (its name, Windows-1252) is too
// large to open.
std::string NoteTooLargeMessage(const std::string& file);

}  // namespace lumeira
