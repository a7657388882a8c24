#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/program_paths.h"
#include "scripture/scripture_state.h"

namespace lumeira {

// The loader's work on the data files (each the reader's own copy when there is
// one, else the installed one: DataFilePath): reads and descrambles edition 1 and the dictionary,
// splits the dictionary with its folded headwords and sets DataLoaded. A
// missing or empty data file does not stop it: the returned messages say which
// file is missing and the command that makes it (the window shows them once).
// Other read errors throw.
std::vector<std::string> LoadData(ScriptureStore& store, const ProgramPaths& paths);

// Reads and descrambles edition 1 into AcfTextCopy and ScriptureText, as the
// loader does first; false when the file is missing or empty. For tools that
// need the text without the rest of the start-up.
bool LoadAcfText(ScriptureStore& store, const ProgramPaths& paths);

// Whether an edition's text is at hand (edition 1 in memory, 2 and 3 on disk).
bool EditionAvailable(const ScriptureStore& store, const ProgramPaths& paths, Edition edition);

// How a plain edition file becomes ScriptureText: read into memory (the window,
// which lives long and must not depend on the file afterwards), or mapped
// read-only (a short-lived tool, which then copies nothing).
enum class EditionRead { IntoMemory, Mapped };

// Replaces ScriptureText by the text of the Portuguese edition (from memory, no
// file read) or of another one (from its file, plain). Throws FileError, naming the file and the
// command that makes it, when the text is missing or empty; ScriptureText is
// then left as it was.
void LoadEditionText(ScriptureStore& store, const ProgramPaths& paths, Edition edition,
                     EditionRead read = EditionRead::IntoMemory);

// Called with the path of every data file the loader reads; the tests that
// check no file is read twice count with it.
void SetDataFileReadObserver(std::function<void(const std::string& path)> observer);

}  // namespace lumeira
