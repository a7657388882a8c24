#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

// A save of several files (WriteFilesAtomic) is all or nothing after a kill
// too: every new content is written and flushed first; then a small record
// naming the renames to do gets its final name in the folder, the one commit
// point; then the renames are done and the record removed. A kill before the
// commit point leaves the old files and temporaries; a kill after it leaves a
// record from which the next start completes the new state.

// The names the save records take in their folder, followed by six letters.
inline constexpr std::string_view kPendingRecordPrefix = ".lumeira-save.";
inline constexpr std::string_view kCommitRecordPrefix = ".lumeira-commit.";
// What every temporary file of the writes carries between the name of the
// file it replaces and its six random letters: "pes0.txt.~lumeira-Ab12Cd".
inline constexpr std::string_view kTemporaryMark = ".~lumeira-";

// Run at start, before anything reads the folder, while no other copy of the
// program can write to it: finishes every save of the folder that passed its
// commit point, then removes the temporaries that killed writers left (the
// program's own temporaries and save records, by their names; nothing else).
// Returns the files a finished save replaced.
std::vector<std::string> FinishInterruptedWrites(const std::string& folder);

// Whether a file name is one of the program's own temporaries.
bool IsOwnTemporaryName(std::string_view name);

}  // namespace lumeira
