#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace lumeira {

// Reads the whole file as bytes. Throws FileError, naming the file and why, when
// it cannot be opened or read or is no plain file (a folder, say).
// When given, prepare is called on the buffer, its room already reserved for
// the whole file, before anything is written into it.
using BufferPreparer = void (*)(const char* data, std::size_t size);
std::string ReadFileBytes(const std::string& path, BufferPreparer prepare = nullptr);

// Replaces the file with the given bytes: the bytes go to a temporary file of
// its own in the same folder first (with the permissions of the file it
// replaces, else what the umask allows), which is then renamed over the old one, so
// a failed write never leaves a half-written note, group or slot behind, and
// two writers of the same file never share a temporary file: the last rename
// wins whole. When given, check is called with the temporary file's name
// before the rename; if it throws, the temporary file is removed, the old file
// stays and the exception goes on.
void WriteFileAtomic(const std::string& path, const std::string& bytes,
                     const std::function<void(const std::string& written)>& check = {});

bool FileExists(const std::string& path);

// Creates the folder and any missing parents; throws FileError on failure.
void CreateFolders(const std::string& path);

// The names of the files (not folders) in a folder, sorted. Throws FileError
// when the folder cannot be read.
std::vector<std::string> ListFolder(const std::string& path);

// Splits a text file's content into lines; accepts CR LF, LF and a last line
// without a line end.
std::vector<std::string> SplitLines(const std::string& content);

// Joins lines, each ended by CR LF, as every file of the program is written.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

}  // namespace lumeira
