/*
 * Keeps a list of passages with a cursor and an away flag, and turns it into tab-separated lines
 * and back. Record cuts the list after the cursor and appends; GoBack and GoForward choose an
 * index and leave the move, and the clearing of the flag, to GoTo. A history read from lines
 * starts out away, so its first GoBack gives the current entry itself. While the list holds
 * anything, the cursor is a valid index into it.
 */
#include "navigation/passage_history.h"

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "base/parsing.h"
#include "base/small_file.h"

namespace lumeira {

void PassageHistory::Record(const PassageRef& passage) {
  if (!entries_.empty()) {
    // Recording the current passage again keeps the steps ahead and just ends the away state.
    if (entries_[current_] == passage) {
      away_ = false;
      return;
    }
    entries_.resize(current_ + 1);  // the steps ahead go
  }
  entries_.push_back(passage);
  // A call adds one entry, so dropping one is enough to hold the limit. The cursor is set
  // afterwards because the erase shifts the indexes down by one.
  if (entries_.size() > kLimit) entries_.erase(entries_.begin());
  current_ = entries_.size() - 1;
  away_ = false;
}

void PassageHistory::LeaveCurrent() {
  away_ = true;
}

bool PassageHistory::CanGoBack() const {
  return !entries_.empty() && (away_ || current_ > 0);
}

bool PassageHistory::CanGoForward() const {
  // Written as a sum because size() - 1 would wrap on an empty list.
  return current_ + 1 < entries_.size();
}

std::optional<PassageRef> PassageHistory::GoBack() {
  if (!CanGoBack()) return std::nullopt;
  // With current_ at 4, an away history opens 4 and a shown one opens 3. CanGoBack has ruled out a
  // shown entry 0, so the subtraction cannot wrap.
  return GoTo(away_ ? current_ : current_ - 1);
}

std::optional<PassageRef> PassageHistory::GoForward() {
  if (!CanGoForward()) return std::nullopt;
  return GoTo(current_ + 1);
}

std::optional<PassageRef> PassageHistory::GoTo(std::size_t index) {
  if (index >= entries_.size()) return std::nullopt;
  current_ = index;
  away_ = false;
  return entries_[index];
}

std::optional<std::size_t> PassageHistory::Shown() const {
  if (entries_.empty() || away_) return std::nullopt;
  return current_;
}

std::vector<std::size_t> PassageHistory::Recent(std::size_t count) const {
  std::vector<std::size_t> rows;
  // i stays one above the index it stands for, so the unsigned counter ends at 0 without wrapping:
  // 3 entries and a count of 2 give 2, 1.
  for (std::size_t i = entries_.size(); i > 0 && rows.size() < count; --i) rows.push_back(i - 1);
  return rows;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  while (true) {
    const std::size_t tab = line.find('\t', from);
    // Empty fields are kept, so later fields hold their places; an empty line gives one empty
    // field.
    fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
    if (tab == std::string::npos) return fields;
    from = tab + 1;
  }
}

std::string PassageFields(const PassageRef& passage) {
  return std::to_string(passage.BookIndex + 1) + "\t" + passage.Numbers + "\t" +
         (passage.OneChapter ? "c" : "r");
}

std::optional<PassageRef> PassageFromFields(const std::vector<std::string>& fields) {
  // More than three fields are accepted, as the current entry carries a fourth.
  if (fields.size() < 3) return std::nullopt;
  const std::optional<int> book = ParseSmallInteger(fields[0]);
  if (!book || *book < 1 || *book > kBookCount) return std::nullopt;
  if (!KeepableNumbers(fields[1])) return std::nullopt;
  if (fields[2] != "c" && fields[2] != "r") return std::nullopt;
  return PassageRef{*book - 1, fields[1], fields[2] == "c"};
}

std::string PassageHistory::FileText() const {
  std::vector<std::string> lines;
  lines.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    lines.push_back(PassageFields(entries_[i]) + (i == current_ ? "\t*" : ""));
  }
  return JoinLinesCrLf(lines);
}

PassageHistory PassageHistory::FromFileLines(const std::vector<std::string>& lines,
                                             std::size_t* unreadable) {
  PassageHistory history;
  std::optional<std::size_t> current;
  for (const std::string& line : lines) {
    const std::vector<std::string> fields = SplitTabs(line);
    const std::optional<PassageRef> passage = PassageFromFields(fields);
    if (!passage) {
      if (unreadable && !line.empty()) ++*unreadable;
      continue;
    }
    // Taken before the push, so the size is this entry's own index, and skipped lines do not
    // disturb it. If several lines carry the mark, the last one wins.
    if (fields.size() > 3 && fields[3] == "*") current = history.entries_.size();
    history.entries_.push_back(*passage);
  }
  if (history.entries_.size() > kLimit) {
    const std::size_t dropped = history.entries_.size() - kLimit;
    history.entries_.erase(history.entries_.begin(),
                           history.entries_.begin() + static_cast<std::ptrdiff_t>(dropped));
    // The mark moves with the entries: of 205 entries 5 are dropped, so a mark at 12 becomes 7,
    // while one at 3 is lost and the newest entry becomes current.
    current = current && *current >= dropped ? std::optional(*current - dropped) : std::nullopt;
  }
  if (!history.entries_.empty()) {
    history.current_ = current.value_or(history.entries_.size() - 1);
    history.away_ = true;
  }
  return history;
}

std::string PassageHistoryPath(const ProgramPaths& paths) {
  return paths.ConfigDir + "historico.txt";
}

PassageHistory ReadPassageHistory(const std::string& path, std::string* notice) {
  // A folder of that name is no missing file: reading it says what is wrong.
  if (!FileExists(path) && NotAFileReason(path).empty()) return {};
  // A damaged file costs no more than the lines a history can hold.
  SmallFileLimits limits;
  limits.MaxLines = 4 * PassageHistory::kLimit;
  std::size_t unreadable = 0;
  PassageHistory history =
      PassageHistory::FromFileLines(ReadSmallFileLines(path, limits), &unreadable);
  if (unreadable == 0) return history;
  // The next save keeps only the entries read: what else the file held is
  // kept aside, once, and the reader told where.
  const std::string copy = path + ".bak";
  const std::string count = std::to_string(unreadable);
  std::string said;
  try {
    if (!FileExists(copy)) WriteFileAtomic(copy, ReadFileBytes(path));
    said = Say("O histórico {1} tem {2} linhas ilegíveis; uma cópia está em {3}",
               "The history {1} has {2} unreadable lines; a copy is kept in {3}",
               "El historial {1} tiene {2} líneas ilegibles; hay una copia en {3}",
               {path, count, copy});
  } catch (const LumeiraError&) {
    // A failed copy does not stop the reading: the entries are still returned and the notice says
    // what will happen to the rest.
    said = Say("O histórico {1} tem {2} linhas ilegíveis, que serão perdidas",
               "The history {1} has {2} unreadable lines, which will be lost",
               "El historial {1} tiene {2} líneas ilegibles, que se perderán", {path, count});
  }
  if (notice) *notice = said;
  return history;
}

void WritePassageHistory(const std::string& path, const PassageHistory& history) {
  WriteFileAtomic(path, history.FileText());
}

}  // namespace lumeira
