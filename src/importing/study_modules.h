#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "importing/commentary_file.h"
#include "importing/lexicon_file.h"

namespace lumeira::ingest {

// Reading the study modules (Strong's lexicons and commentaries) with
// libsword. `library` is a SWORD library folder (mods.d and modules); empty,
// the installed modules, found the way every SWORD program finds them.

struct LexiconSource {
  std::string ModuleName;
  std::string Description;  // UTF-8
  Lexicon Language = Lexicon::Hebrew;
  std::vector<LexiconEntry> Entries;
  std::size_t KeysWithoutNumber = 0;  // entries whose key is no number: left out
};

// Every entry of a Strong's lexicon module. Its language comes from its .conf
// (Feature=HebrewDef or GreekDef). Throws LumeiraError when the module is
// missing, no lexicon, or has no entry keyed by a number.
LexiconSource ReadSwordLexicon(const std::string& library, const std::string& moduleName);

struct CommentarySource {
  std::string ModuleName;
  std::string Description;  // UTF-8
  std::string Versification;
  // Set when the module's .conf names a driver its files do not fit and the
  // module was read with the one they fit: "zCom4 in its .conf, files of zCom".
  std::string DriverNote;
  std::vector<CommentaryEntry> Entries;
  std::size_t Paragraphs = 0;
  std::size_t References = 0;    // [[...]] written
  std::size_t OutsideBooks = 0;  // entries of books outside the 66: left out
  std::size_t Unmapped = 0;      // entries with no place in the KJV versification
};

// Every entry of a commentary module, placed by book, chapter and verse of
// the King James versification (a module of another versification is mapped
// by libsword's tables; books outside the 66 are left out). A verse linked to
// the one before it (the same text) widens that entry. Throws LumeiraError
// when the module is missing, no commentary, locked, its files fit no driver
// it could be read with, or it has no entry at all.
CommentarySource ReadSwordCommentary(const std::string& library, const std::string& moduleName);

// The SWORD library folder a source names, for study modules as for Bibles:
// a folder holding mods.d, or a module's .conf inside its mods.d (then
// moduleName is set from it when empty). "" for a name of an installed
// module. Throws LumeiraError for a folder without mods.d.
std::string LibraryOfSource(const std::string& source, std::string& moduleName);

}  // namespace lumeira::ingest
