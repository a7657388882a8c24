#pragma once

#include <string>

namespace lumeira {

// The files that keep one of the reader's choices as a number 1..3: the
// interface language (lang.txt) and the edition (langb.txt).

// The value stored in lang.txt or langb.txt: the integer of its first line
// (leading blanks allowed). 1 when the file is missing; a value other than 1, 2
// or 3 counts as 1. Throws FileError when it exists but cannot be read (only
// the first line is read).
int ReadChoiceFile(const std::string& path);

// Rewrites lang.txt or langb.txt with the single line n.
void WriteChoiceFile(const std::string& path, int value);

}  // namespace lumeira
