#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "strongs/lexicon.h"
#include "strongs/strong_number.h"

namespace lumeira::ingest {

// The program's Strong's lexicons (strong_hebrew.dat, strong_greek.dat),
// written from SWORD's StrongsHebrew and StrongsGreek modules or any lexicon
// keyed the same way. Text file, UTF-8, CR LF:
//   LUMEIRA LEXICON 1
//   <the module's description>
//   <number> TAB <original> TAB <transliteration> TAB <pronunciation> TAB
//     <short definition> TAB <full entry>            one line per entry
// No field holds a TAB, CR or LF. In the full entry a line break is the two
// characters "\n", a backslash "\\", and every reference to another entry is
// written as the program writes numbers ("H433", "G1234").

// The most a short definition takes, in bytes, "…" included.
inline constexpr std::size_t kShortDefinitionBytes = 200;

struct LexiconEntry {
  StrongNumber Number;
  std::string Original;
  std::string Transliteration;
  std::string Pronunciation;
  std::string ShortDefinition;
  std::string FullEntry;  // escaped as the file holds it
};

// One entry of a Strong's module (the TEI-like markup of SWORD's
// StrongsHebrew and StrongsGreek: <orth>, <orth type="trans">, <pron>, <def>
// with the derivation in <orig> or as its first clause, <ref
// target="StrongsHebrew:433">). Never throws for odd markup: what cannot be
// told apart lands in the full entry.
LexiconEntry ParseLexiconEntry(StrongNumber number, std::string_view markup);

// The whole file, entries in ascending order of their numbers (one per
// number, the first kept).
std::string LexiconFileBytes(const std::string& description, std::vector<LexiconEntry> entries);

}  // namespace lumeira::ingest
