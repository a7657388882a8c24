#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

// Reads the whole file as bytes. Throws FileError, naming the file and why, when
// it cannot be opened or read or is no plain file (a folder, say).
// When given, prepare is called on the buffer, its room already reserved for
// the whole file, before anything is written into it.
using BufferPreparer = void (*)(const char* data, std::size_t size);
std::string ReadFileBytes(const std::string& path, BufferPreparer prepare = nullptr);

// Every file the reader owns is replaced the same way: the new bytes go to a
// temporary file of its own in the same folder (made by mkstemp, so nothing
// planted under a guessed name is followed or overwritten; with the
// permissions of the file it replaces, else what the umask allows), are
// flushed to the disk, and the temporary file is renamed over the old one and
// the folder flushed. A failed write never leaves a half-written note, group
// or slot behind, a power cut never leaves an empty one, and two writers of
// the same file never share a temporary file: the last rename wins whole.
// Failures throw FileError naming the file; the old file is then untouched and
// no temporary file is left.

// Replaces the file with the given bytes. When given, check is called with the
// temporary file's name before the rename; if it throws, the temporary file is
// removed, the old file stays and the exception goes on.
void WriteFileAtomic(const std::string& path, const std::string& bytes,
                     const std::function<void(const std::string& written)>& check = {});

// One file's new content, in pieces, so that a large text is written as it
// stands instead of being copied once more into a single string.
struct FileContent {
  std::string Path;
  std::vector<std::string_view> Pieces;
};

// The message of a FileError for a file that could not be replaced, given the
// file and the system's reason; the default names what failed (write or
// replace) in both languages.
using WriteFailureMessage =
    std::function<std::string(const std::string& path, const std::string& reason)>;

// Replaces several files of one folder together: either every file gets its
// new content or every file keeps its old one, after a failure and after a
// kill alike (interrupted_writes.h: one commit point, finished or undone at
// the next start). Each old file keeps a second name until all the renames
// are done (a hard link, or a copy where the file system has no hard links, as
// FAT and exFAT), so a rename that fails part of the way is undone.
void WriteFilesAtomic(const std::vector<FileContent>& files,
                      const WriteFailureMessage& message = {});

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
