#pragma once

#include <string>

namespace lumeira {

// What the reader is told when a file was to be opened with its program and
// the desktop has none set for it (Windows-1252; path as the file system
// spells it).
std::string NoProgramToOpenMessage(const std::string& path);

}  // namespace lumeira
