#include "mail/mail_lines.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/file_io.h"

namespace lumeira {

std::vector<std::string> ReadMailFileLines(const std::string& path,
                                           std::vector<std::string>& notices) {
  // The lines as every small file is split; one too long to be an address
  // reads as empty, so the lines after it keep their places.
  std::vector<std::string> lines = SplitLines(ReadFileBytes(path));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() <= kMaxMailLine) continue;
    lines[i].clear();
    const std::string number = std::to_string(i + 1);
    std::string notice = W("Linha ") + number + W(" de ") + path +
                         W(" longa demais, ignorada - Line ") + number + " of " + path +
                         " is longer than " + std::to_string(kMaxMailLine) +
                         " characters and was left out";
    if (std::find(notices.begin(), notices.end(), notice) == notices.end()) {
      notices.push_back(std::move(notice));
    }
  }
  return lines;
}

std::string OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace lumeira
