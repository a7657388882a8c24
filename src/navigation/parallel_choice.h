#pragma once

#include <string>
#include <vector>

#include "scripture/edition.h"

namespace lumeira {

// The reader's parallel editions: whether the columns are shown, and the
// editions in the order of the columns (two or three of them). Kept in
// paralelo.txt in the configuration folder: the first line 1 or 0, then one
// edition number a line, left column first.
struct ParallelChoice {
  bool Shown = false;
  std::vector<Edition> Columns = {Edition::Portuguese, Edition::KingJames, Edition::Spanish};
};

inline constexpr const char* kParallelChoiceFile = "paralelo.txt";

// The stored choice; the default (hidden, editions 1, 2, 3) when the file is
// missing. Numbers that name no edition and repeated editions are left out;
// fewer than two left gives the default columns. Throws FileError when the
// file is there but cannot be read.
ParallelChoice ReadParallelChoice(const std::string& configDir);

// Writes the choice whole (atomically). Throws FileError naming the file.
void WriteParallelChoice(const std::string& configDir, const ParallelChoice& choice);

// The columns shown: the chosen editions that are at hand, in their order.
std::vector<Edition> ShownColumns(const ParallelChoice& choice,
                                  const std::vector<Edition>& available);

// Ticking an edition on adds it as the last column; ticking it off removes it,
// unless only two columns are left (fewer would not be side by side). False
// when nothing changed.
bool ToggleColumn(ParallelChoice& choice, Edition edition);

// Moves an edition's column one place left (-1) or right (+1); false when it
// is not there or already at that end.
bool MoveColumn(ParallelChoice& choice, Edition edition, int direction);

}  // namespace lumeira
