#pragma once

#include <string>
#include <vector>

#include "base/errors.h"
#include "base/program_paths.h"
#include "scripture/scripture_state.h"

namespace lumeira {

// An edition whose file is missing, empty or holds no edition (its first bytes
// are not laid out as the importer writes): the message names the file and
// the command that makes it, the same for all three cases.
class MissingEditionError : public FileError {
 public:
  MissingEditionError(std::string path, const std::string& message, Edition edition)
      : FileError(std::move(path), message), edition_(edition) {}
  Edition MissingEdition() const { return edition_; }

 private:
  Edition edition_;
};

// The loader's work on the data files (each the reader's own copy when there is
// one, else the installed one: DataFilePath): reads and descrambles edition 1 and the dictionary,
// splits the dictionary with its folded headwords and sets DataLoaded, always:
// nothing it meets stops it. A missing or empty dictionary, or a data file that
// cannot be read, gives a message saying which file and what to do (the
// window shows them once). Edition 1 missing or no edition leaves AcfTextCopy
// empty without a message: it is said when that edition is to be opened.
std::vector<std::string> LoadData(ScriptureStore& store, const ProgramPaths& paths);

// Reads and descrambles edition 1 into AcfTextCopy and ScriptureText, as the
// loader does first; false, with both empty, when the file is missing, empty or
// holds no edition. For tools that need the text without the rest of the
// start-up. Throws FileError when the file is there but cannot be read.
bool LoadAcfText(ScriptureStore& store, const ProgramPaths& paths);

// Whether an edition's text is at hand: edition 1 in memory, 2 and 3 on disk,
// not empty and opening as an edition (a look at its first bytes).
bool EditionAvailable(const ScriptureStore& store, const ProgramPaths& paths, Edition edition);

// How a plain edition file becomes ScriptureText: read into memory (the window,
// which lives long and must not depend on the file afterwards), or mapped
// read-only (a short-lived tool, which then copies nothing).
enum class EditionRead { IntoMemory, Mapped };

// Replaces ScriptureText by the text of the Portuguese edition (from memory, no
// file read) or of another one (from its file, plain). Throws
// MissingEditionError, naming the file and the command that makes it, when the
// text is missing, empty or no edition, and FileError when its file cannot be
// read; ScriptureText is then left as it was.
void LoadEditionText(ScriptureStore& store, const ProgramPaths& paths, Edition edition,
                     EditionRead read = EditionRead::IntoMemory);

}  // namespace lumeira
