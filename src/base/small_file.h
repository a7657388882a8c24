#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace lumeira {

// The program's small files (choices, preferences, language files, slot heads
// and lists, groups, histories) are read through this one reader: one pass
// over the file in fixed pieces, so a damaged file costs no more than its size
// and never a line-by-line copy of a huge line.

// Longer than any line the program writes in these files (a title, an
// address, a list row), far shorter than a line that would freeze the window.
inline constexpr std::size_t kMaxSmallFileLine = 64 * 1024;

struct SmallFileLimits {
  // A line longer than this (without its line end) is refused: FileError
  // naming the file and the line.
  std::size_t MaxLineLength = kMaxSmallFileLine;
  // Lines after this many are not read at all (a language file's 198, a
  // choice file's first line).
  std::size_t MaxLines = std::numeric_limits<std::size_t>::max();
  // When given, a line over MaxLineLength is not an error: it reads as empty
  // (the lines after it keep their places) and its number, counted from 1, is
  // added here.
  std::vector<std::size_t>* RefusedLines = nullptr;
};

// The lines of a small file, as SplitLines gives them (CR LF, LF and a last
// line without an end). Throws FileError, naming the file and why, when it
// cannot be opened or read, is a folder or anything else but a plain file, or
// holds a line over the limit (unless RefusedLines takes it).
std::vector<std::string> ReadSmallFileLines(const std::string& path, SmallFileLimits limits = {});

// The reason, for a message, why path cannot be read as a file: empty when it
// is a plain file (or is missing: opening it says so), else "it is a folder"
// or "not a regular file", in the language of the messages.
std::string NotAFileReason(const std::string& path);

// The message for a file that cannot be read: which file and why.
std::string CannotReadFileMessage(const std::string& path, const std::string& reason);
// The message for a file that cannot be opened, with why when it is known.
std::string CannotOpenFileMessage(const std::string& path, const std::string& reason = {});
// The message for a read that failed after the file was opened.
std::string ReadErrorMessage(const std::string& path);
// The message for a write that failed: which file and why.
std::string WriteErrorMessage(const std::string& path, const std::string& reason);

}  // namespace lumeira
