#include "base/choice_file.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "base/parsing.h"
#include "base/small_file.h"

namespace lumeira {

int ReadChoiceFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::status(path, ec))) return 1;
  // A folder or a device of that name is there but is no choice file: the
  // reader says so.
  const std::vector<std::string> lines = ReadSmallFileLines(path, {.MaxLines = 1});
  if (lines.empty()) return 1;
  const LeadingInteger number = ReadLeadingInteger(lines[0], " \t");
  if (number.Digits == 0 || number.Value < 1 || number.Value > 3) return 1;
  return number.Value;
}

void WriteChoiceFile(const std::string& path, int value) {
  WriteFileAtomic(path, std::to_string(value) + "\r\n");
}

}  // namespace lumeira
