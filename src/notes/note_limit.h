#pragma once

#include <cstddef>
#include <string>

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

}  // namespace lumeira
