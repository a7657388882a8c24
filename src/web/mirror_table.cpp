/*
 * Turns the lines of the mirror file into pairs of addresses, keeping their order, which is the
 * order the fetch tries them in.
 */
#include "web/mirror_table.h"

#include "base/file_io.h"

namespace lumeira {

namespace {

std::string Trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = line.find_last_not_of(" \t\r\n");
  return line.substr(first, last - first + 1);
}

}  // namespace

MirrorTable ParseMirrorTable(std::string_view content) {
  MirrorTable table;
  for (const std::string& line : SplitLines(std::string(content))) {
    std::string site = Trimmed(line);
    // Empty is tested first because front() and back() need a character; an indented "#" is
    // skipped too, the line being trimmed already.
    if (site.empty() || site.front() == '#') continue;
    if (site.back() != '/') site += '/';
    table.push_back({site + "links.txt", site + "form.htm"});
    if (table.size() == kMirrorCount) break;
  }
  return table;
}

MirrorTable ReadMirrorTable(const std::string& appDir) {
  // No separator is added, so appDir must end in '/'.
  const std::string path = appDir + kMirrorFileName;
  if (!FileExists(path)) return {};
  return ParseMirrorTable(ReadFileBytes(path));
}

}  // namespace lumeira
