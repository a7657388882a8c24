#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notes/notes_store.h"

namespace lumeira {

// The notes whose text holds the word, folded as the Bible search folds (case
// and accents ignored), in the order of the notes list. A note that cannot be
// read is passed over: the search is no place to report it. The word is
// Windows-1252. A set `cancel` stops the search before the next note (the
// notes found so far are returned); no note larger than kLargestNoteFile is
// read, so each step is bounded.
std::vector<std::string> NotesContaining(const NotesState& notes, std::string_view word,
                                         const std::atomic<bool>* cancel = nullptr);

// Where the word first occurs in a Windows-1252 text, compared folded as
// above; empty when it does not.
std::optional<std::size_t> FindWordFolded(std::string_view text, std::string_view word);

}  // namespace lumeira
