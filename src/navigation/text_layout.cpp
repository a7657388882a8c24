#include "navigation/text_layout.h"

#include <cstring>

#include "base/folding.h"

namespace lumeira {

void FindBookStart(std::string_view text, std::string_view bookName, std::size_t& scanPos) {
  std::string needle = ">";
  needle += bookName;
  const std::size_t index = text.find(needle);
  const std::size_t p = index == std::string_view::npos ? 0 : index + 1;
  scanPos = p > 50 ? p - 50 : 0;
}

namespace {

// The bytes that may follow a heading's chapter number: CR, space, "?", "!",
// ":", ";", ",", ".". "Salmos 1" is then no prefix of "Salmos 10".
bool EndsChapterNumber(char c) {
  switch (c) {
    case '\r':
    case ' ':
    case '?':
    case '!':
    case ':':
    case ';':
    case ',':
    case '.':
      return true;
    default:
      return false;
  }
}

// The first heading from scanPos on whose text, folded, begins with the folded
// query ended by a delimiter. Every attempt starts at the next ">": its first
// byte matching the query's starts it, and the bytes after it must match on.
// On success scanPos stands on the match's last byte; else at the text's end.
bool FindHeadingMatch(std::string_view text, std::size_t& scanPos, const std::string& w) {
  const std::size_t n = text.size();
  const std::size_t length = w.size();
  const auto& read = FoldTable();
  const auto folded = [&](std::size_t pos) {  // 1-based
    return read[static_cast<unsigned char>(text[pos - 1])];
  };
  std::size_t pos = scanPos;
  while (pos < n && length > 0) {
    const std::size_t next = text.find('>', pos);  // 0-based index >= pos: position > pos
    if (next == std::string_view::npos) break;
    pos = next;  // just before the ">"
    // Finding a start.
    bool started = false;
    while (++pos < n) {
      if (folded(pos) == static_cast<unsigned char>(w[0])) {
        started = true;
        break;
      }
    }
    if (!started) break;
    std::size_t matched = 1;
    while (matched < length) {
      if (++pos >= n) {
        scanPos = n;
        return false;
      }
      if (folded(pos) != static_cast<unsigned char>(w[matched])) break;
      ++matched;
    }
    if (matched == length) {
      scanPos = pos;
      return pos < n && EndsChapterNumber(text[pos]);
    }
  }
  scanPos = n;
  return false;
}

}  // namespace

bool FindChapterHeading(std::string_view text, std::string_view bookName, int chapter,
                        std::size_t& scanPos, std::size_t& passageStart, ScanResults& results) {
  const std::string query = FoldText(std::string(bookName) + " " + std::to_string(chapter));
  results.Clear();
  const bool found = FindHeadingMatch(text, scanPos, query);
  if (found) {
    passageStart = scanPos - query.size() + 1;
    results.HitPositions.push_back(passageStart);
  }
  return found;
}

bool FindVerse(std::string_view text, int verse, std::size_t& scanPos) {
  const std::string key = std::to_string(verse) + " ";
  const std::size_t n = text.size();
  while (scanPos < n) {
    ++scanPos;
    const bool lineStart = scanPos == 1 || text[scanPos - 2] == '\n';
    if (lineStart && text.compare(scanPos - 1, key.size(), key) == 0) return true;
    if (text[scanPos - 1] == '>') return false;
  }
  return false;
}

namespace {

void AdvanceTo(std::string_view text, char marker, std::size_t& scanPos) {
  // The next occurrence after scanPos; the 0-based index scanPos is position scanPos + 1.
  const std::size_t index =
      scanPos < text.size() ? text.find(marker, scanPos) : std::string_view::npos;
  scanPos = index == std::string_view::npos ? text.size() + 1 : index + 1;
}

}  // namespace

void FindLineEnd(std::string_view text, std::size_t& scanPos) {
  AdvanceTo(text, '\r', scanPos);
}

void FindNextHeading(std::string_view text, std::size_t& scanPos) {
  AdvanceTo(text, '>', scanPos);
}

std::string CutPassage(std::string_view text, std::size_t passageStart, std::size_t passageEnd) {
  if (passageStart < 1 || passageStart > text.size() || passageEnd + 1 < passageStart) return {};
  const std::size_t last = std::min(passageEnd + 1, text.size());
  return std::string(text.substr(passageStart - 1, last - passageStart + 1));
}

std::string CleanForDisplay(std::string text) {
  std::string out;
  out.reserve(text.size() + 64);
  // A marker at the very first byte stops the replacement, as the rule reads
  // "while the text holds one at a position greater than 1".
  const bool keepHeadings = !text.empty() && text.find('>') == 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '>' && !keepHeadings) {
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  const bool keepMarks = !out.empty() && out.find('+') == 0;
  if (!keepMarks) {
    std::string cleaned;
    cleaned.reserve(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (out[i] != '+') cleaned += out[i];
    }
    return cleaned;
  }
  return out;
}

}  // namespace lumeira
