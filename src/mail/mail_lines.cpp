#include "mail/mail_lines.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/file_io.h"

namespace lumeira {

std::vector<std::string> ReadMailFileLines(const std::string& path,
                                           std::vector<std::string>& notices) {
  const std::string content = ReadFileBytes(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::size_t stop = end;
    if (stop > start && content[stop - 1] == '\r') --stop;
    if (stop - start > kMaxMailLine) {
      lines.emplace_back();
      std::string notice = W("Linha ") + std::to_string(lines.size()) + W(" de ") + path +
                           W(" longa demais, ignorada - Line ") + std::to_string(lines.size()) +
                           " of " + path + " is longer than " + std::to_string(kMaxMailLine) +
                           " characters and was left out";
      if (std::find(notices.begin(), notices.end(), notice) == notices.end()) {
        notices.push_back(std::move(notice));
      }
    } else {
      lines.emplace_back(content, start, stop - start);
    }
    start = end + 1;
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
