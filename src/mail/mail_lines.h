#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

// The mail panel's small files (group files, dados.txt) hold one short value a
// line. A line longer than this is no address, name or subject: it is refused,
// so that a damaged file cannot fill a list or a field with megabytes.
inline constexpr std::size_t kMaxMailLine = 2048;

// The lines of such a file, read in one linear pass. A refused line reads as
// empty (the lines after it keep their places) and adds a notice naming the
// file and the line. Throws FileError when the file cannot be read.
std::vector<std::string> ReadMailFileLines(const std::string& path,
                                           std::vector<std::string>& notices);

// The text as one line: each line break (CR LF, CR or LF) becomes a blank.
// What goes into a one-value-per-line file passes through it.
std::string OneLine(std::string_view text);

}  // namespace lumeira
