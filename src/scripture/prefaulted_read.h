#pragma once

#include <string>

namespace lumeira {

// Reads a whole data file into a buffer whose pages are faulted in before the
// read: what the loader uses for the several-megabyte Bible texts. Throws
// FileError when the file cannot be opened or read.
std::string ReadPrefaulted(const std::string& path);

}  // namespace lumeira
