#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

// The sites that serve links.txt, tried in order. Each serves its list and a
// page, form.htm, that the browser opens once a list has arrived. The addresses
// live in a small file of the program directory, one site folder per line, so
// that a mirror can move (and a test can point them at a server of its own)
// without a new build.

inline constexpr const char* kMirrorFileName = "mirrors.txt";
inline constexpr std::size_t kMirrorCount = 4;

struct Mirror {
  std::string LinksAddress;  // .../links.txt
  std::string FormAddress;   // .../form.htm
};

using MirrorTable = std::vector<Mirror>;

// One site folder address per line ("https://host/path/"); blank lines and lines
// starting with "#" are skipped; only the first four sites count.
MirrorTable ParseMirrorTable(std::string_view content);

// Reads AppDir + mirrors.txt. Without the file there are no mirrors, and the
// list is never fetched.
MirrorTable ReadMirrorTable(const std::string& appDir);

}  // namespace lumeira
