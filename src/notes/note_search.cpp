#include "notes/note_search.h"

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/folding.h"
#include "notes/rtf_reader.h"
#include "search/find_text.h"

namespace lumeira {

std::optional<std::size_t> FindWordFolded(std::string_view text, std::string_view word) {
  if (word.empty()) return std::nullopt;
  return FindFolded(text, FoldText(word), 0);
}

std::vector<std::string> NotesContaining(const NotesState& notes, std::string_view word) {
  std::vector<std::string> found;
  if (word.empty()) return found;
  for (const std::string& name : ListNotes(notes)) {
    std::string text;
    try {
      text = Utf8ToCp1252(ReadRtf(ReadFileBytes(NotePath(notes, name))).PlainText());
    } catch (const LumeiraError&) {
      continue;
    }
    if (FindWordFolded(text, word)) found.push_back(name);
  }
  return found;
}

}  // namespace lumeira
