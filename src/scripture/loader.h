#pragma once

#include <string>
#include <vector>

#include "app/app_state.h"

namespace lumeira {

// The start-up loader's work on the data files: reads and descrambles edition 1
// and the dictionary, splits the dictionary with its folded headwords, sets
// DataLoaded and creates the folders Pesquisa and Font. A missing or empty data
// file does not stop it: the returned messages say which file is missing and the
// command that makes it (the window shows them once). Other read errors throw.
std::vector<std::string> LoadData(AppState& state);

// Reads and descrambles edition 1 into AcfTextCopy and ScriptureText, as the
// loader does first; false when the file is missing or empty. For tools that
// need the text without the rest of the start-up.
bool LoadAcfText(AppState& state);

// Whether an edition's text is at hand (edition 1 in memory, 2 and 3 on disk).
bool EditionAvailable(const AppState& state, int edition);

// How a plain edition file becomes ScriptureText: read into memory (the window,
// which lives long and must not depend on the file afterwards), or mapped
// read-only (a short-lived tool, which then copies nothing).
enum class EditionRead { IntoMemory, Mapped };

// Replaces ScriptureText by the text of edition 1 (from memory, no file read),
// 2 or 3 (from its file, plain). Throws FileError, naming the file and the
// command that makes it, when the text is missing or empty; ScriptureText is
// then left as it was.
void LoadEditionText(AppState& state, int edition, EditionRead read = EditionRead::IntoMemory);

// Counts the data files read, for the tests that check no file is read twice.
int DataFileReadCount();

}  // namespace lumeira
