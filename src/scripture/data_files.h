#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/program_paths.h"
#include "scripture/edition.h"

namespace lumeira {

// The data files of the program directory and what the loader does with them.

inline constexpr std::string_view kAcfFile = "biblia_c.dat";       // edition 1, scrambled
inline constexpr std::string_view kKjvFile = "biblia_ing.dat";     // edition 2, plain
inline constexpr std::string_view kSpanishFile = "biblia_es.dat";  // edition 3, plain
inline constexpr std::string_view kDictionaryFile = "dic.dat";     // dictionary, scrambled

// The data file of an edition.
std::string_view EditionFileName(Edition edition);

// The command a reader runs to make a missing data file (in the program
// directory when portable, else in the reader's data folder).
std::string ImportCommandFor(std::string_view fileName, const ProgramPaths& paths);

// The message for a data file that is missing or empty: which file, and how to
// make it (Windows-1252, like every text of core).
std::string MissingDataFileMessage(const ProgramPaths& paths, std::string_view fileName);

// Reads a whole file in one call and returns its bytes up to, not including, the
// first zero byte (the whole file when it holds none). Throws FileError when the
// file cannot be opened or read.
std::string ReadWholeFile(const std::string& path);

// The three 52-letter alphabets of the letter substitution.
inline constexpr std::string_view kPlainAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kOddAlphabet =
    "UoJDCIsMHfbQOPyShgcFRZKdvTqNViBnawGYzxLAtlXpeWkEmjru";
inline constexpr std::string_view kEvenAlphabet =
    "KsoWMGLElariukFmbIqxJTXSzwOdDpABePUftCYhgQZNnvcVyjHR";

// Undoes the substitution in place. Position 1 (the first byte) is odd: a letter
// at an odd position is looked up in kOddAlphabet, at an even one in
// kEvenAlphabet, and replaced by the letter at the same index of kPlainAlphabet.
// Anything that is not an ASCII letter is left alone.
void Descramble(std::string& text);

// The inverse: what the importer writes for a plain text.
void Scramble(std::string& text);

// Splits the descrambled dictionary into its lines (the loader's rules: a line
// ends at CR and the byte after it is skipped; a remainder of 4 bytes or fewer is
// dropped; a longer last line without CR LF is kept). Every line is kept, however
// many there are.
std::vector<std::string> SplitDictionary(const std::string& text);

// The folded headword of a dictionary line: the text before its first "=", less
// the one separator byte just before it, folded. Empty when the line has no "=".
std::string DictionaryHeadword(const std::string& entry);

}  // namespace lumeira
