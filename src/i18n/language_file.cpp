#include "i18n/language_file.h"

#include "app/file_io.h"

namespace lumeira {

std::string LanguageFileName(int uiLanguage) {
  switch (uiLanguage) {
    case 2:
      return "English.txt";
    case 3:
      return "Spanish.txt";
    default:
      return "Portugues.txt";
  }
}

std::vector<std::string> ReadLanguageFile(const std::string& path) {
  std::vector<std::string> lines = SplitLines(ReadFileBytes(path));
  lines.resize(kLanguageFileLines);
  return lines;
}

int ReadChoiceFile(const std::string& path) {
  if (!FileExists(path)) return 1;
  const std::vector<std::string> lines = SplitLines(ReadFileBytes(path));
  if (lines.empty()) return 1;
  const std::string& line = lines[0];
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  int value = 0;
  bool digits = false;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9' && value < 1000) {
    value = value * 10 + (line[i] - '0');
    digits = true;
    ++i;
  }
  if (!digits || value < 1 || value > 3) return 1;
  return value;
}

void WriteChoiceFile(const std::string& path, int value) {
  WriteFileAtomic(path, std::to_string(value) + "\r\n");
}

}  // namespace lumeira
