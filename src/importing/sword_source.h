#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "importing/bible_builder.h"
#include "scripture/edition_writer.h"

namespace sword {
class SWMgr;
class SWModule;
}  // namespace sword

namespace lumeira::ingest {

// Reading installed SWORD modules with libsword. Modules are looked up the way
// every SWORD program does (SWORD_PATH, ~/.sword, /etc/sword.conf, which on
// Debian points at /usr/share/sword).

// The Debian package that installs a module the program uses by default, or ""
// for any other module.
std::string DebianPackageOf(const std::string& moduleName);

// A module of the library by its name, its case aside; nullptr when none.
sword::SWModule* FindSwordModule(sword::SWMgr& manager, const std::string& name);

// An entry's text as UTF-8, whatever the module's encoding.
std::string ModuleEntryText(sword::SWModule& module, std::string_view raw);

// Whether a module of that name is installed (of any kind).
bool SwordModuleInstalled(const std::string& moduleName);

// Reads every verse of a Bible module over its own versification into the
// builder. OSIS modules are read with the program's own OSIS rules (so that no
// Strong's number, note or title slips through); modules in other markup with
// libsword's plain rendering, stripped of any tag left over. A chapter whose
// verses are all empty counts as absent (the module does not have it); an
// empty verse in a chapter that has text keeps its line. Returns a short
// description ("SWORD module engKJV2006eb (King James Version), versification
// KJV"). Throws LumeiraError when the module is not installed or is no Bible,
// naming the module and, for the default ones, the Debian package.
std::string ReadSwordBible(const std::string& moduleName, BibleBuilder& builder);

// A SWORD library folder (mods.d and modules) read on its own: neither
// ~/.sword nor the system's modules join in.
std::unique_ptr<sword::SWMgr> OpenSwordLibrary(const std::string& folder);

// What the program makes of a module: an edition, a Strong's lexicon, a
// commentary, or nothing.
enum class ModuleKind { Bible, Lexicon, Commentary, Other };

// A lexicon is a dictionary whose .conf says it defines Hebrew or Greek
// words by their Strong's numbers (Feature=HebrewDef, Feature=GreekDef).
ModuleKind KindOfModule(sword::SWModule& module);

// A module as its .conf describes it, for lists.
struct ModuleInfo {
  std::string Name;
  std::string Language;     // the Lang entry: "pt", "en", "pt-BR" ...
  std::string Description;  // UTF-8
  std::string Version;
  // Enciphered, with no key in its .conf (an empty CipherKey=): its text
  // reads only with a key from its publisher.
  bool Locked = false;
  ModuleKind Kind = ModuleKind::Bible;
};

// The Bible modules a library knows, in name order.
std::vector<ModuleInfo> BibleModulesOf(sword::SWMgr& manager);

// The Bible, lexicon and commentary modules a library knows, in name order.
std::vector<ModuleInfo> ImportableModulesOf(sword::SWMgr& manager);

// Reads a Bible module of a SWORD library folder as ReadSwordBible does: the
// one named, or the only Bible there when moduleName is empty. The folder may
// also be given as the module's .conf file inside its mods.d. Throws
// LumeiraError when the folder holds no module, several Bibles and none is
// named, or not the one named.
std::string ReadSwordFolderBible(const std::string& folder, BibleBuilder& builder,
                                 std::string moduleName = {});

// Every entry of a dictionary module in key order: the key as the module writes
// it and the entry with its markup flattened. Throws LumeiraError as above.
std::vector<SourceEntry> ReadSwordDictionary(const std::string& moduleName,
                                             std::string& description);

}  // namespace lumeira::ingest
