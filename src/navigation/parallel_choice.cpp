/*
 * Keeps the reader's choice of parallel columns: reads and writes its small file, and edits the
 * column order in memory. ToggleColumn and MoveColumn change just the choice passed in, so
 * WriteParallelChoice must follow for a change to last.
 */
#include "navigation/parallel_choice.h"

#include <algorithm>

#include "base/file_io.h"
#include "base/parsing.h"
#include "base/small_file.h"

namespace lumeira {

ParallelChoice ReadParallelChoice(const std::string& configDir) {
  ParallelChoice choice;
  const std::string path = configDir + kParallelChoiceFile;
  if (!FileExists(path)) return choice;
  const std::vector<std::string> lines = ReadSmallFileLines(path, {.MaxLines = 8});
  if (lines.empty()) return choice;
  // Anything but 1 counts as hidden, including a line that is no number.
  choice.Shown = ParseSmallInteger(lines[0]).value_or(0) == 1;
  std::vector<Edition> columns;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto edition = EditionFromNumber(ParseSmallInteger(lines[i]).value_or(0));
    if (!edition || std::find(columns.begin(), columns.end(), *edition) != columns.end()) {
      continue;
    }
    columns.push_back(*edition);
  }
  // Shown keeps its stored value even when the columns fall back: "1", "3", "3" leaves one
  // edition, so the default columns are used and shown.
  if (columns.size() >= 2) choice.Columns = std::move(columns);
  return choice;
}

void WriteParallelChoice(const std::string& configDir, const ParallelChoice& choice) {
  std::string bytes = choice.Shown ? "1\r\n" : "0\r\n";
  for (const Edition edition : choice.Columns) {
    bytes += std::to_string(EditionNumber(edition)) + "\r\n";
  }
  WriteFileAtomic(configDir + kParallelChoiceFile, bytes);
}

// The result can hold fewer than two editions, or none.
std::vector<Edition> ShownColumns(const ParallelChoice& choice,
                                  const std::vector<Edition>& available) {
  std::vector<Edition> shown;
  for (const Edition edition : choice.Columns) {
    if (std::find(available.begin(), available.end(), edition) != available.end()) {
      shown.push_back(edition);
    }
  }
  return shown;
}

bool ToggleColumn(ParallelChoice& choice, Edition edition) {
  auto& columns = choice.Columns;
  const auto at = std::find(columns.begin(), columns.end(), edition);
  if (at == columns.end()) {
    columns.push_back(edition);
    return true;
  }
  // Tested on removal alone; adding an edition can't break the minimum.
  if (columns.size() <= 2) return false;
  columns.erase(at);
  return true;
}

bool MoveColumn(ParallelChoice& choice, Edition edition, int direction) {
  auto& columns = choice.Columns;
  const auto at = std::find(columns.begin(), columns.end(), edition);
  if (at == columns.end() || direction == 0) return false;
  const auto index = static_cast<std::size_t>(at - columns.begin());
  if (direction < 0 && index == 0) return false;
  if (direction > 0 && index + 1 >= columns.size()) return false;
  // The two tests above keep the neighbour's index in range. Just the sign of direction counts, so
  // 5 moves one place as well.
  std::swap(columns[index], columns[direction < 0 ? index - 1 : index + 1]);
  return true;
}

}  // namespace lumeira
