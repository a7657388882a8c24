/*
 * Keeps one value on one line for the files that depend on it. Reading empties an unusable line
 * instead of removing it, so values found by their position stay in their fields, and reports it
 * through the caller's notices. OneLine guards the same rule before writing.
 */
#include "mail/mail_lines.h"

#include <algorithm>

#include "base/message_language.h"
#include "base/small_file.h"
#include "mail/mail_address.h"

namespace lumeira {

std::vector<std::string> ReadMailFileLines(const std::string& path,
                                           std::vector<std::string>& notices) {
  std::vector<std::size_t> refused;
  std::vector<std::string> lines =
      ReadSmallFileLines(path, {.MaxLineLength = kMaxMailLine, .RefusedLines = &refused});
  for (const std::size_t line : refused) {
    const std::string number = std::to_string(line);
    std::string notice = Say("A linha {1} de {2} tem mais de {3} caracteres e foi ignorada",
                             "Line {1} of {2} is longer than {3} characters and was left out",
                             "La línea {1} de {2} tiene más de {3} caracteres y fue omitida",
                             {number, path, std::to_string(kMaxMailLine)});
    // The same notice is not added twice, so reading a damaged file again before the notices are
    // cleared does not repeat it.
    if (std::find(notices.begin(), notices.end(), notice) == notices.end()) {
      notices.push_back(std::move(notice));
    }
  }
  // No value of these files holds a control byte; a line with one (a NUL of a
  // damaged file) would reach the SMTP commands or the log, so it reads as empty.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A tab counts as a control byte here, so a line holding one is emptied too.
    if (!HasControlByte(lines[i])) continue;
    lines[i].clear();
    const std::string number = std::to_string(i + 1);
    std::string notice =
        Say("A linha {1} de {2} tem caracteres de controle e foi ignorada",
            "Line {1} of {2} holds control characters and was left out",
            "La línea {1} de {2} tiene caracteres de control y fue omitida", {number, path});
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
    // "a\r\nb" becomes "a b" with one blank, while "a\n\nb" has two breaks and gets two.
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
