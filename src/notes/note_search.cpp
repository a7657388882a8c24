/*
 * Finds the notes that contain a word. Each file is read as RTF, reduced to plain text and
 * converted to Windows-1252, the encoding of the word, before FindWordFolded compares them.
 */
#include "notes/note_search.h"

#include <filesystem>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/folding.h"
#include "notes/note_limit.h"
#include "notes/rtf_reader.h"
#include "search/find_text.h"

namespace lumeira {

std::optional<std::size_t> FindWordFolded(std::string_view text, std::string_view word) {
  if (word.empty()) return std::nullopt;
  return FindFolded(text, FoldText(word), 0);
}

std::vector<std::string> NotesContaining(const NotesState& notes, std::string_view word,
                                         const std::atomic<bool>* cancel) {
  std::vector<std::string> found;
  if (word.empty()) return found;
  for (const std::string& name : ListNotes(notes)) {
    // Relaxed order is enough, as the flag only asks for a stop and guards no other data.
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) break;
    // A file too large to be a note is not read: it would hold the window.
    const std::string path = NotePath(notes, name);
    std::error_code ec;
    // When the size cannot be read, file_size returns the largest value and sets ec, so the note
    // is skipped.
    if (std::filesystem::file_size(path, ec) > kLargestNoteFile || ec) continue;
    std::string text;
    try {
      text = Utf8ToCp1252(ReadRtf(ReadFileBytes(path)).PlainText());
    } catch (const LumeiraError&) {
      continue;
    }
    if (FindWordFolded(text, word)) found.push_back(name);
  }
  return found;
}

}  // namespace lumeira
