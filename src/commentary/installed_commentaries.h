#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/program_paths.h"

namespace lumeira {

// The commentaries at hand: every Comentarios/*.dat of the reader's data folder
// and of the installed data, the reader's own copy first when both hold one of
// that name.
struct InstalledCommentary {
  std::string Name;         // the module's name (UTF-8), else the file's name
  std::string Description;  // UTF-8; empty when the file does not say
  std::string Path;
  // Why the file cannot be read as a commentary (a damaged head), in the
  // language of the messages; empty when its head is sound.
  std::string Problem;
};

// Sorted by name. A missing folder holds none; a folder that cannot be read
// throws FileError naming it.
std::vector<InstalledCommentary> InstalledCommentaries(const ProgramPaths& paths);

// The reader's choice: whether the commentary is shown beside the text, and
// which (by module name). Kept in comentario.txt in the configuration folder:
// the first line 1 or 0, the second the module's name.
struct CommentaryChoice {
  bool Shown = false;
  std::string Module;
};

inline constexpr const char* kCommentaryChoiceFile = "comentario.txt";

// The stored choice; hidden and none chosen when the file is missing. Throws
// FileError when it is there but cannot be read.
CommentaryChoice ReadCommentaryChoice(const std::string& configDir);
// Writes the choice whole (atomically). Throws FileError naming the file.
void WriteCommentaryChoice(const std::string& configDir, const CommentaryChoice& choice);

// The commentary to show: the chosen one when it is installed (its name
// compared without case), else the first; none when none is installed.
std::optional<std::size_t> ChosenCommentary(const std::vector<InstalledCommentary>& installed,
                                            const std::string& module);

}  // namespace lumeira
