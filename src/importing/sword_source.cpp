/*
 * Turns SWORD modules into the program's own data through libsword: verses go into a BibleBuilder,
 * dictionary entries into a vector, and module lists into ModuleInfo records. The readers open an
 * SWMgr, find the module in it, check its type by dynamic_cast and walk its keys from TOP until
 * popError reports the end. The manager owns its modules, so an SWModule pointer is good only
 * while the manager that gave it lives. Entry text is brought through the encoding step before its
 * markup is taken off. What cannot be read is reported as a LumeiraError worded for the reader.
 */
#include "importing/sword_source.h"

#include <swcom.h>
#include <swld.h>
#include <swmgr.h>
#include <swmodule.h>
#include <swtext.h>
#include <versekey.h>

#include <strings.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "base/errors.h"
#include "importing/book_ids.h"
#include "importing/osis_reader.h"
#include "importing/sword_modules.h"
#include "importing/xml_tokens.h"

namespace lumeira::ingest {

namespace {

// libsword finds modules by their exact name; a reader typing "kjv2006" for
// "KJV2006" should not be told the module is missing.
bool IsLocked(sword::SWModule& module) {
  // Only an entry that is present but empty counts as locked: null means that the .conf has no
  // CipherKey at all, and a filled one already carries its key.
  const char* key = module.getConfigEntry("CipherKey");
  return key != nullptr && *key == '\0';
}

sword::SWModule* FindModule(sword::SWMgr& manager, const std::string& name) {
  return FindSwordModule(manager, name);
}

std::string InstalledModulesOfType(sword::SWMgr& manager, bool bibles) {
  std::string list;
  for (const auto& [moduleName, module] : manager.getModules()) {
    const bool isBible = dynamic_cast<sword::SWText*>(module) != nullptr;
    const bool isDictionary = dynamic_cast<sword::SWLD*>(module) != nullptr;
    // The flag picks the test: Bibles are SWText, dictionaries SWLD. A commentary is neither, so
    // it appears in neither list.
    if (bibles ? !isBible : !isDictionary) continue;
    if (!list.empty()) list += ", ";
    list += moduleName.c_str();
  }
  return list.empty() ? "none" : list;
}

// Never returns, so callers can use their module pointer right after the null check without an
// else branch.
[[noreturn]] void ThrowNotInstalled(sword::SWMgr& manager, const std::string& name, bool bible) {
  std::string message = "SWORD module " + name + " is not installed";
  if (const std::string package = DebianPackageOf(name); !package.empty()) {
    message +=
        "; it comes with the Debian package " + package + " (apt-get install " + package + ")";
  }
  message += ". Installed " + std::string(bible ? "Bible" : "dictionary") +
             " modules: " + InstalledModulesOfType(manager, bible) + ".";
  if (bible) {
    message +=
        " A SOURCE may also be an OSIS, USFX or Zefania XML file, a SWORD module .zip or a folder "
        "holding a module.";
  }
  throw LumeiraError(message);
}

// Latin-1 modules give Latin-1 bytes; the writer expects UTF-8.
std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size() + latin1.size() / 8);
  for (const char c : latin1) {
    // Where char is signed, 0xE9 would be negative, pass the test below and go out unconverted;
    // hence the cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      // Two UTF-8 bytes: the top two bits go into the first, the low six into the second. For 0xE9
      // that is 0xC0 | 0x03 = 0xC3, then 0x80 | 0x29 = 0xA9.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

std::string EntryText(sword::SWModule& module, std::string_view raw) {
  return ModuleEntryText(module, raw);
}

bool IsBlankText(std::string_view text) {
  // An empty text counts as blank too, since the search then finds nothing either.
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string Describe(sword::SWModule& module) {
  std::string description = "SWORD module " + std::string(module.getName());
  if (const char* text = module.getDescription(); text != nullptr && *text != '\0') {
    description += " (" + std::string(text) + ")";
  }
  return description;
}

}  // namespace

// The exact name wins. Only when it fails are the names compared with case aside, and then the
// first match in the map's order is taken.
sword::SWModule* FindSwordModule(sword::SWMgr& manager, const std::string& name) {
  if (sword::SWModule* module = manager.getModule(name.c_str())) return module;
  for (const auto& [moduleName, module] : manager.getModules()) {
    if (strcasecmp(moduleName.c_str(), name.c_str()) == 0) return module;
  }
  return nullptr;
}

// Only ENC_LATIN1 is converted; other bytes are copied as they come. The result is a string of its
// own, so it does not depend on the buffer that raw points into.
std::string ModuleEntryText(sword::SWModule& module, std::string_view raw) {
  return module.getEncoding() == sword::ENC_LATIN1 ? Latin1ToUtf8(raw) : std::string(raw);
}

std::string DebianPackageOf(const std::string& moduleName) {
  for (const SwordModule& known : kSwordModules) {
    if (strcasecmp(known.Name, moduleName.c_str()) == 0) return known.Package;
  }
  return {};
}

bool SwordModuleInstalled(const std::string& moduleName) {
  // Each call builds a manager, which reads the SWORD configuration and the modules' .conf files
  // anew, so it is costly to ask in a loop.
  sword::SWMgr manager;
  return FindModule(manager, moduleName) != nullptr;
}

namespace {

// Gathers the verses of one chapter at a time and hands them to the builder when the key moves on
// to another chapter. The manager that owns the module must outlive the call.
std::string ReadBibleModule(sword::SWModule* module, BibleBuilder& builder) {
  const std::string moduleName = module->getName();
  // Tested before any entry is read, as enciphered bytes would otherwise be taken for verse text.
  if (IsLocked(*module)) {
    throw LumeiraError("SWORD module " + moduleName +
                       " is locked: its text reads only with a key from its publisher "
                       "(CipherKey= in its .conf).");
  }
  if (dynamic_cast<sword::SWText*>(module) == nullptr) {
    throw LumeiraError("SWORD module " + moduleName + " is not a Bible text (it is of type \"" +
                       module->getType() + "\").");
  }
  const bool osis = module->getMarkup() == sword::FMT_OSIS;

  // The caller owns the key that createKey gives. It follows the module's own versification, so
  // the walk covers the books, chapters and verses which that scheme counts.
  std::unique_ptr<sword::SWKey> key(module->createKey());
  auto* verseKey = dynamic_cast<sword::VerseKey*>(key.get());
  if (verseKey == nullptr) {
    throw LumeiraError("SWORD module " + moduleName + " has no verse keys.");
  }
  verseKey->setIntros(false);

  // A chapter is handed over whole, and only when some verse has text.
  struct PendingVerse {
    int Verse;
    std::string Text;
  };
  std::vector<PendingVerse> chapterVerses;
  int book = 0;
  int chapter = 0;
  bool chapterHasText = false;
  // Adds the verses under book and chapter as they stand, so it must run before either is changed.
  // A chapter with texts "a", "" and "b" gives three Add calls; one with blanks alone gives none.
  const auto flushChapter = [&] {
    if (chapterHasText) {
      for (const auto& verse : chapterVerses) builder.Add(book, chapter, verse.Verse, verse.Text);
    }
    chapterVerses.clear();
    chapterHasText = false;
  };

  for (verseKey->setPosition(sword::TOP); !verseKey->popError(); verseKey->increment()) {
    if (verseKey->getChapter() < 1 || verseKey->getVerse() < 1) continue;
    const int keyBook = BookNumberFromOsisId(verseKey->getOSISBookName());
    // Both parts are compared: from a book of one chapter to the next book the chapter number
    // stays 1, and only the book shows the change.
    if (keyBook != book || verseKey->getChapter() != chapter) {
      flushChapter();
      book = keyBook;
      chapter = verseKey->getChapter();
    }
    // Book 0 is one that the program does not number. It is noted only where the module has an
    // entry, so a book that merely stands in the versification is not reported. The same name is
    // passed once for each such verse.
    if (book == 0) {
      if (module->hasEntry(verseKey)) builder.NoteSkippedBook(verseKey->getOSISBookName());
      continue;
    }
    // Both ways of reading below take the entry at the module's current key, so it has to be set
    // first.
    module->setKey(*verseKey);
    std::string text;
    if (osis) {
      text = OsisVerseText(EntryText(*module, module->getRawEntryBuf().c_str()), true);
    } else {
      // Plain rendering can still leave tags it has no filter for.
      text = FlattenMarkup(EntryText(*module, module->stripText()));
    }
    // Blank verses are stored as well; this flag alone decides whether the chapter goes out.
    if (!IsBlankText(text)) chapterHasText = true;
    chapterVerses.push_back({verseKey->getVerse(), std::move(text)});
  }
  // The loop hands a chapter over only when the next one begins, so the last is still waiting
  // here.
  flushChapter();

  std::string description = Describe(*module);
  if (const char* v11n = module->getConfigEntry("Versification")) {
    description += std::string(", versification ") + v11n;
  }
  return description;
}

// The first "[Name]" of a module's .conf file.
std::string SectionOfConf(const std::string& confPath) {
  std::ifstream in(confPath);
  std::string line;
  while (std::getline(in, line)) {
    // For "[KJV]" the bracket is found at 4 and substr(1, 3) gives "KJV". Without a closing
    // bracket the count is huge and the rest of the line is taken.
    if (line.size() > 2 && line.front() == '[') return line.substr(1, line.find(']') - 1);
  }
  return {};
}

}  // namespace

std::unique_ptr<sword::SWMgr> OpenSwordLibrary(const std::string& folder) {
  std::string path = folder;
  // An empty folder stays empty, since a slash alone would name the root of the file system.
  if (!path.empty() && path.back() != '/') path += '/';
  // Only this folder: neither ~/.sword nor the system's modules join in.
  return std::make_unique<sword::SWMgr>(path.c_str(), true, nullptr, false, false);
}

namespace {

std::vector<ModuleInfo> ModulesOf(sword::SWMgr& manager, bool biblesOnly) {
  std::vector<ModuleInfo> modules;
  // getModules is a map sorted by name, which is where the name order of the lists comes from.
  for (const auto& [name, module] : manager.getModules()) {
    const ModuleKind kind = KindOfModule(*module);
    if (kind == ModuleKind::Other || (biblesOnly && kind != ModuleKind::Bible)) continue;
    ModuleInfo info;
    info.Name = name.c_str();
    if (const char* lang = module->getConfigEntry("Lang")) info.Language = lang;
    if (const char* text = module->getDescription()) info.Description = EntryText(*module, text);
    if (const char* version = module->getConfigEntry("Version")) info.Version = version;
    info.Locked = IsLocked(*module);
    info.Kind = kind;
    modules.push_back(std::move(info));
  }
  return modules;
}

}  // namespace

ModuleKind KindOfModule(sword::SWModule& module) {
  if (dynamic_cast<sword::SWText*>(&module) != nullptr) return ModuleKind::Bible;
  if (dynamic_cast<sword::SWCom*>(&module) != nullptr) return ModuleKind::Commentary;
  if (dynamic_cast<sword::SWLD*>(&module) != nullptr) {
    // A .conf may have several Feature lines, so each value is looked at until one fits. A
    // dictionary with neither falls through to Other.
    const auto features = module.getConfig().equal_range("Feature");
    for (auto it = features.first; it != features.second; ++it) {
      if (it->second == "HebrewDef" || it->second == "GreekDef") return ModuleKind::Lexicon;
    }
  }
  return ModuleKind::Other;
}

std::vector<ModuleInfo> BibleModulesOf(sword::SWMgr& manager) {
  return ModulesOf(manager, true);
}

std::vector<ModuleInfo> ImportableModulesOf(sword::SWMgr& manager) {
  return ModulesOf(manager, false);
}

std::string ReadSwordBible(const std::string& moduleName, BibleBuilder& builder) {
  sword::SWMgr manager;
  sword::SWModule* module = FindModule(manager, moduleName);
  if (module == nullptr) ThrowNotInstalled(manager, moduleName, true);
  return ReadBibleModule(module, builder);
}

// The module name comes from the argument, else from the .conf file's section, else from the only
// Bible in the folder.
std::string ReadSwordFolderBible(const std::string& folder, BibleBuilder& builder,
                                 std::string moduleName) {
  std::string library = folder;
  // A module's .conf in its mods.d names the library and the module at once.
  const std::filesystem::path path(folder);
  // "/x/mods.d/kjv.conf" gives the library "/x". A name passed by the caller is kept even if the
  // file's section says otherwise.
  if (path.extension() == ".conf" && path.parent_path().filename() == "mods.d") {
    library = path.parent_path().parent_path().string();
    if (moduleName.empty()) moduleName = SectionOfConf(folder);
  }
  if (!std::filesystem::is_directory(std::filesystem::path(library) / "mods.d")) {
    throw LumeiraError("The folder " + library +
                       " holds no SWORD module: a module folder has a mods.d folder with the "
                       "module's .conf file and a modules folder with its data.");
  }
  const auto manager = OpenSwordLibrary(library);
  // Reached for a plain folder without a name, and also when the .conf file gave no section name.
  if (moduleName.empty()) {
    const std::vector<ModuleInfo> bibles = BibleModulesOf(*manager);
    if (bibles.size() != 1) {
      std::string names;
      for (const auto& bible : bibles) names += (names.empty() ? "" : ", ") + bible.Name;
      throw LumeiraError("The SWORD folder " + library +
                         (bibles.empty() ? std::string(" holds no Bible module.")
                                         : " holds several Bible modules (" + names +
                                               "): choose the .conf file of one in its mods.d "
                                               "folder."));
    }
    moduleName = bibles.front().Name;
  }
  sword::SWModule* module = FindModule(*manager, moduleName);
  if (module == nullptr) {
    throw LumeiraError("The SWORD folder " + library + " has no module " + moduleName +
                       ". Its Bible modules: " + InstalledModulesOfType(*manager, true) + ".");
  }
  return ReadBibleModule(module, builder) + ", from " + library;
}

std::vector<SourceEntry> ReadSwordDictionary(const std::string& moduleName,
                                             std::string& description) {
  sword::SWMgr manager;
  sword::SWModule* module = FindModule(manager, moduleName);
  if (module == nullptr) ThrowNotInstalled(manager, moduleName, false);
  if (dynamic_cast<sword::SWLD*>(module) == nullptr) {
    throw LumeiraError("SWORD module " + moduleName + " is not a dictionary (it is of type \"" +
                       module->getType() + "\").");
  }
  std::vector<SourceEntry> entries;
  for (module->setPosition(sword::TOP); !module->popError(); module->increment()) {
    SourceEntry& entry = entries.emplace_back();
    entry.Headword = EntryText(*module, module->getKeyText());
    entry.Definition = FlattenMarkup(EntryText(*module, module->getRawEntryBuf().c_str()));
  }
  // Set only once all entries are read, so a throw leaves the caller's description as it was.
  description = Describe(*module);
  return entries;
}

}  // namespace lumeira::ingest
