#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/program_paths.h"
#include "navigation/passage_ref.h"

namespace lumeira {

// The passages the reader was shown, oldest first, and which of them the
// reading pane shows. Back and Forward move through them as a web browser
// does: a new passage after a step back drops the steps ahead. When the pane
// shows something else (search results, Psalm 1 after a start or an edition
// switch) the history is "away" from its current passage: Back then opens
// that passage itself, the one the reader was reading.
class PassageHistory {
 public:
  // Entries kept, in memory and in the file; the oldest go first.
  static constexpr std::size_t kLimit = 200;

  // A passage the reader chose to see. The same passage twice in a row is
  // one entry.
  void Record(const PassageRef& passage);
  // The pane no longer shows the current passage.
  void LeaveCurrent();

  bool CanGoBack() const;
  bool CanGoForward() const;
  // The passage to show, now the current one; empty when there is none.
  std::optional<PassageRef> GoBack();
  std::optional<PassageRef> GoForward();
  std::optional<PassageRef> GoTo(std::size_t index);

  const std::vector<PassageRef>& Entries() const { return entries_; }
  // The index of the passage the pane shows, empty when it shows another
  // thing or the history is empty.
  std::optional<std::size_t> Shown() const;
  // The entry Back and Forward count from (the last one shown).
  std::size_t CurrentIndex() const { return current_; }

  // The indexes of the last `count` entries, newest first: the rows of the
  // history drop-down.
  std::vector<std::size_t> Recent(std::size_t count) const;

  // The file: one entry a line, oldest first, "book<TAB>numbers<TAB>kind"
  // with book 1..66 and kind "c" (one chapter) or "r" (may run on), and a
  // fourth field "*" on the current entry. Read back, the history is away
  // from its current entry (the program starts on Psalm 1). Damaged lines
  // are passed over.
  std::string FileText() const;
  // unreadable, when given, counts the lines that held something but no entry.
  static PassageHistory FromFileLines(const std::vector<std::string>& lines,
                                      std::size_t* unreadable = nullptr);

 private:
  std::vector<PassageRef> entries_;
  std::size_t current_ = 0;
  bool away_ = false;
};

// historico.txt in the reader's configuration folder.
std::string PassageHistoryPath(const ProgramPaths& paths);

// The history of the last run; an empty one when there is no file. Throws
// FileError when the file is there but cannot be read. A file with lines that
// are no entry is copied to path + ".bak" first, since the next save replaces
// it with the entries read; notice, when given, then says so (Windows-1252).
PassageHistory ReadPassageHistory(const std::string& path, std::string* notice = nullptr);
// Replaces the file atomically; throws FileError naming it on failure.
void WritePassageHistory(const std::string& path, const PassageHistory& history);

// One line of the history or bookmark files: "book<TAB>numbers<TAB>kind"
// and what follows, as the two files share it.
std::string PassageFields(const PassageRef& passage);
// The passage of the first three fields; empty when they are damaged.
std::optional<PassageRef> PassageFromFields(const std::vector<std::string>& fields);
// A line split at its tabs.
std::vector<std::string> SplitTabs(const std::string& line);

}  // namespace lumeira
