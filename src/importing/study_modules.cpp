/*
 * Turns SWORD lexicon and commentary modules into the program's own entry lists. A source is first
 * split into a library folder and a module name; a reader then opens the library, checks the
 * module's kind and lock, and walks its keys from top to end. Commentaries take two more steps:
 * the sizes of the index files decide which driver reads them, and a placer turns each position
 * into King James book, chapter and verse. Counters in the returned struct record what was left
 * out on the way, and a module that yields no entry ends in an error.
 */
#include "importing/study_modules.h"

#include <listkey.h>
#include <swcom.h>
#include <swld.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include <strings.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "base/cp1252.h"
#include "base/errors.h"
#include "importing/book_ids.h"
#include "importing/report_text.h"
#include "importing/sword_source.h"

namespace lumeira::ingest {

namespace {

// A library that can also make a module with a driver other than the one its
// .conf names (SWMgr keeps that step to itself).
class StudyLibrary : public sword::SWMgr {
 public:
  StudyLibrary() = default;
  // The last argument keeps libsword from adding the modules of the user's home folder to those of
  // the named library.
  explicit StudyLibrary(const char* path) : sword::SWMgr(path, true, nullptr, false, false) {}

  // The caller owns the result; it is not entered among the manager's modules. The name has to be
  // a section of the loaded configuration, since the new driver is set up from that section's
  // entries.
  std::unique_ptr<sword::SWModule> Make(const std::string& name, const std::string& driver) {
    return std::unique_ptr<sword::SWModule>(
        createModule(name.c_str(), driver.c_str(), config->getSections()[name.c_str()]));
  }
};

std::unique_ptr<StudyLibrary> OpenLibrary(const std::string& library) {
  if (library.empty()) return std::make_unique<StudyLibrary>();
  std::string path = library;
  if (path.back() != '/') path += '/';
  return std::make_unique<StudyLibrary>(path.c_str());
}

std::string InstalledOfKind(sword::SWMgr& manager, ModuleKind kind) {
  std::string names;
  for (const auto& [name, module] : manager.getModules()) {
    if (KindOfModule(*module) != kind) continue;
    names += (names.empty() ? "" : ", ") + std::string(name.c_str());
  }
  return names.empty() ? "none" : names;
}

const char* KindName(ModuleKind kind) {
  switch (kind) {
    case ModuleKind::Bible:
      return "a Bible";
    case ModuleKind::Lexicon:
      return "a Strong's lexicon";
    case ModuleKind::Commentary:
      return "a commentary";
    case ModuleKind::Other:
      break;
  }
  return "neither a Bible, a Strong's lexicon nor a commentary";
}

// The module of that kind, or a LumeiraError that says what is there instead.
sword::SWModule& ModuleOfKind(sword::SWMgr& manager, const std::string& library,
                              const std::string& name, ModuleKind kind) {
  // The returned reference belongs to the manager and dies with it, so callers keep the manager
  // alive while they read. Presence is checked first, as the tests of kind and lock read the
  // module itself.
  sword::SWModule* module = FindSwordModule(manager, name);
  const std::string where = library.empty() ? std::string("installed") : "in " + library;
  if (module == nullptr) {
    std::string message = "SWORD module " + name + " is not " + where;
    if (const std::string package = DebianPackageOf(name); !package.empty() && library.empty()) {
      message +=
          "; it comes with the Debian package " + package + " (apt-get install " + package + ")";
    }
    throw LumeiraError(message + ". " +
                       (kind == ModuleKind::Lexicon ? "Strong's lexicons" : "Commentaries") +
                       " there: " + InstalledOfKind(manager, kind) + ".");
  }
  if (KindOfModule(*module) != kind) {
    throw LumeiraError("SWORD module " + name + " is " + KindName(KindOfModule(*module)) +
                       ", not " + KindName(kind) + " (it is of type \"" + module->getType() +
                       "\").");
  }
  // Three cases: no CipherKey entry means the text is not enciphered, an empty one means it is and
  // the key is lacking, and a filled one passes, as libsword then has a key to work with.
  const char* key = module->getConfigEntry("CipherKey");
  if (key != nullptr && *key == '\0') {
    throw LumeiraError("SWORD module " + name +
                       " is locked: its text reads only with a key from its publisher "
                       "(CipherKey= in its .conf).");
  }
  return *module;
}

// An entry's text as UTF-8. Some modules hold UTF-8 without saying so in
// their .conf (StrongsHebrew), which libsword then takes for Latin-1: text
// that is valid UTF-8 is taken as such, which Latin-1 prose never is.
std::string StudyText(sword::SWModule& module, const char* raw) {
  const std::string_view text(raw == nullptr ? "" : raw);
  if (IsUtf8(text)) return std::string(text);
  return ModuleEntryText(module, text);
}

std::string DescriptionOf(sword::SWModule& module) {
  const char* text = module.getDescription();
  return StudyText(module, text);
}

// The digits of a key ("00430") as a number; nullopt for any other key.
std::optional<std::uint32_t> KeyNumber(std::string_view key) {
  while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
  // At most six digits keep the value at 999999 or below, so the multiplication cannot overflow 32
  // bits before the range check at the end. "00430" grows as 0, 0, 4, 43, 430.
  if (key.empty() || key.size() > 6) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (value == 0 || value > kMaxStrongValue) return std::nullopt;
  return value;
}

// The verse index files of the verse-keyed drivers: one entry per place of
// the versification in ot.* and nt.*, of a size each driver fixes.
struct DriverLayout {
  const char* Driver;
  bool Compressed;  // index files ot.?zv (zCom*) or ot.vss (RawCom*)
  std::uintmax_t EntryBytes;
};
// Each pair shares its file names and differs in record size alone, which is why the size of an
// index can tell the two apart.
constexpr std::array<DriverLayout, 4> kDriverLayouts = {{
    {"zCom", true, 10},
    {"zCom4", true, 12},
    {"RawCom", false, 6},
    {"RawCom4", false, 8},
}};

// Case is ignored, so "zcom" in a .conf finds the zCom row. The pointer leads into the constant
// table, which lets FittingDriver skip a row by its address; null means a driver outside the
// table.
const DriverLayout* LayoutOf(std::string_view driver) {
  for (const DriverLayout& layout : kDriverLayouts) {
    if (strcasecmp(layout.Driver, std::string(driver).c_str()) == 0) return &layout;
  }
  return nullptr;
}

// The index file of one testament ("ot", "nt") in a module's data folder.
std::filesystem::path IndexFile(const std::filesystem::path& folder, const char* testament,
                                bool compressed) {
  // An uncompressed name comes back without a look at the disk, while a compressed one is searched
  // as ot.bzv, ot.czv, then ot.vzv and comes back empty when none exists. The caller therefore
  // tests for both an empty path and a missing file.
  std::error_code ec;
  if (!compressed) return folder / (std::string(testament) + ".vss");
  for (const char block : {'b', 'c', 'v'}) {
    std::filesystem::path path = folder / (std::string(testament) + "." + block + "zv");
    if (std::filesystem::exists(path, ec)) return path;
  }
  return {};
}

// The driver a commentary's files fit: the one its .conf names when they fit
// it, else the other driver of the same files, else none (""). The index of
// each testament holds one entry per place of the versification.
std::string FittingDriver(sword::SWModule& module, const std::string& named,
                          const sword::VersificationMgr::System& system, std::string& checked) {
  // An empty result means that neither driver of the family fits, which includes a folder with no
  // index files or with empty ones. `checked` collects the names and sizes looked at, for the
  // caller's error message.
  const DriverLayout* namedLayout = LayoutOf(named);
  if (namedLayout == nullptr) return named;  // a driver without a verse index of this kind
  const char* dataPath = module.getConfigEntry("AbsoluteDataPath");
  if (dataPath == nullptr) return named;
  const std::filesystem::path folder(dataPath);
  const int books = system.getBookCount();
  const sword::VersificationMgr::Book* lastBook = system.getBook(books - 1);
  const int lastChapter = lastBook->getChapterMax();
  const long lastOffset =
      system.getOffsetFromVerse(books - 1, lastChapter, lastBook->getVerseMax(lastChapter));
  // Both ends count, hence the + 1. Were the New Testament to start at offset 100 and the last
  // verse to lie at 150, ot would hold 101 entries and nt 51, so ot.bzv would take 1010 bytes for
  // zCom and 1212 for zCom4.
  const std::array<std::pair<const char*, std::uintmax_t>, 2> places = {{
      {"ot", static_cast<std::uintmax_t>(system.getNTStartOffset() + 1)},
      {"nt", static_cast<std::uintmax_t>(lastOffset - system.getNTStartOffset() + 1)},
  }};
  const auto fits = [&](const DriverLayout& layout) {
    bool any = false;
    for (const auto& [testament, count] : places) {
      const std::filesystem::path index = IndexFile(folder, testament, layout.Compressed);
      std::error_code ec;
      // A module may cover one testament alone, so a missing index does not count against the
      // layout.
      if (index.empty() || !std::filesystem::exists(index, ec)) continue;
      const std::uintmax_t size = std::filesystem::file_size(index, ec);
      if (ec) return false;
      checked += (checked.empty() ? "" : ", ") + index.filename().string() + " " +
                 Grouped(static_cast<std::size_t>(size)) + " bytes";
      // An empty index says nothing about the record size. It has to be skipped before the
      // comparison, which it would fail.
      if (size == 0) continue;
      if (size != count * layout.EntryBytes) return false;
      any = true;
    }
    return any;
  };
  if (fits(*namedLayout)) return named;
  for (const DriverLayout& layout : kDriverLayouts) {
    // The row already tried is skipped by address, and so are rows of the other compression, whose
    // index files go by other names.
    if (&layout != namedLayout && layout.Compressed == namedLayout->Compressed && fits(layout)) {
      return layout.Driver;
    }
  }
  return {};
}

// "John.3.16" -> "John 3:16", "Gen.1.1-Gen.1.5" -> "Gen 1:1-Gen 1:5",
// "KJV:Ps.23" -> "Ps 23"; a reference in words passes unchanged.
std::string ReadableReference(std::string_view reference) {
  while (!reference.empty() && reference.front() == ' ') reference.remove_prefix(1);
  if (reference.find(' ') != std::string_view::npos ||
      reference.find('.') == std::string_view::npos) {
    return std::string(reference);
  }
  std::string out;
  std::size_t start = 0;
  while (start <= reference.size()) {
    std::size_t end = reference.find('-', start);
    if (end == std::string_view::npos) end = reference.size();
    std::string_view piece = reference.substr(start, end - start);
    if (const auto colon = piece.find(':'); colon != std::string_view::npos) {
      piece.remove_prefix(colon + 1);
    }
    if (!out.empty()) out += '-';
    const auto dot1 = piece.find('.');
    const auto dot2 = dot1 == std::string_view::npos ? dot1 : piece.find('.', dot1 + 1);
    if (dot1 == std::string_view::npos) {
      out += piece;
    } else {
      out.append(piece.substr(0, dot1)).append(1, ' ');
      if (dot2 == std::string_view::npos) {
        out += piece.substr(dot1 + 1);
      } else {
        out.append(piece.substr(dot1 + 1, dot2 - dot1 - 1)).append(1, ':');
        // Drops a suffix from '!' on: "John.3.16!a" has its second dot at 6 and the mark at 9, so
        // two characters, "16", are kept. Without a mark npos makes the count huge, and substr
        // stops at the end of the piece.
        out += piece.substr(dot2 + 1, piece.find('!', dot2) - dot2 - 1);
      }
    }
    start = end + 1;
  }
  return out;
}

// Places a key of the module's versification in the King James one.
class KjvPlacer {
 public:
  explicit KjvPlacer(const std::string& versification)
      : mapped_(!versification.empty() && versification != "KJV") {
    kjv_.setVersificationSystem("KJV");
    // Introductions sit at chapter 0 or verse 0; without this the key could not rest on such a
    // place.
    kjv_.setIntros(true);
  }

  struct Place {
    int Book = 0;
    int Chapter = 0;
    int Verse = 0;
  };
  // Book 0 for a book outside the 66.
  Place Of(const sword::VerseKey& key) {
    const sword::VerseKey* at = &key;
    if (mapped_) {
      kjv_.positionFrom(key);
      // popError also clears the error, so a failed mapping does not spoil the next call; it
      // yields the empty place with Book 0.
      if (kjv_.popError() != 0) return {};
      at = &kjv_;
    }
    return {BookNumberFromOsisId(at->getOSISBookName()), at->getChapter(), at->getVerse()};
  }

 private:
  bool mapped_;
  sword::VerseKey kjv_;
};

}  // namespace

std::string LibraryOfSource(const std::string& source, std::string& moduleName) {
  const std::filesystem::path path(source);
  std::error_code ec;
  if (path.extension() == ".conf" && path.parent_path().filename() == "mods.d") {
    if (moduleName.empty()) {
      std::ifstream in(source);
      std::string line;
      while (std::getline(in, line)) {
        // The first section header names the module: in "[MHC]" the closing bracket is at 4, so
        // three characters from position 1 are taken. A name the caller already gave is left
        // alone.
        if (line.size() > 2 && line.front() == '[') {
          moduleName = line.substr(1, line.find(']') - 1);
          break;
        }
      }
    }
    return path.parent_path().parent_path().string();
  }
  if (!std::filesystem::is_directory(path, ec)) return {};
  if (!std::filesystem::is_directory(path / "mods.d", ec)) {
    throw LumeiraError("The folder " + source +
                       " holds no SWORD module: a module folder has a mods.d folder with the "
                       "module's .conf file and a modules folder with its data.");
  }
  return source;
}

LexiconSource ReadSwordLexicon(const std::string& library, const std::string& moduleName) {
  const auto manager = OpenLibrary(library);
  sword::SWModule& module = ModuleOfKind(*manager, library, moduleName, ModuleKind::Lexicon);
  LexiconSource source;
  source.ModuleName = module.getName();
  source.Description = DescriptionOf(module);
  // Greek unless told otherwise. Feature may stand several times in a .conf, so its values are
  // searched for HebrewDef.
  source.Language = Lexicon::Greek;
  const auto features = module.getConfig().equal_range("Feature");
  for (auto it = features.first; it != features.second; ++it) {
    if (it->second == "HebrewDef") source.Language = Lexicon::Hebrew;
  }
  for (module.setPosition(sword::TOP); !module.popError(); module.increment()) {
    const std::optional<std::uint32_t> value = KeyNumber(module.getKeyText());
    if (!value) {
      ++source.KeysWithoutNumber;
      continue;
    }
    source.Entries.push_back(ParseLexiconEntry({source.Language, *value},
                                               StudyText(module, module.getRawEntryBuf().c_str())));
  }
  if (source.Entries.empty()) {
    throw LumeiraError("SWORD module " + source.ModuleName +
                       " has no entry keyed by a Strong's number (" +
                       Grouped(source.KeysWithoutNumber) +
                       " entries of other keys): it is no Strong's lexicon the program can use.");
  }
  return source;
}

CommentarySource ReadSwordCommentary(const std::string& library, const std::string& moduleName) {
  const auto manager = OpenLibrary(library);
  sword::SWModule& named = ModuleOfKind(*manager, library, moduleName, ModuleKind::Commentary);
  CommentarySource source;
  source.ModuleName = named.getName();
  source.Description = DescriptionOf(named);
  const char* v11n = named.getConfigEntry("Versification");
  source.Versification = v11n != nullptr && *v11n != '\0' ? v11n : "KJV";
  const sword::VersificationMgr::System* system =
      sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(
          source.Versification.c_str());
  if (system == nullptr) {
    throw LumeiraError("SWORD module " + source.ModuleName + " uses the versification " +
                       source.Versification + ", which this libsword does not know.");
  }
  const char* driverEntry = named.getConfigEntry("ModDrv");
  const std::string driver = driverEntry != nullptr ? driverEntry : "";
  std::string checked;
  // Settled before any entry is read, as a driver with the wrong record size would look up places
  // at wrong offsets in the index.
  const std::string fitting = FittingDriver(named, driver, *system, checked);
  if (fitting.empty()) {
    throw LumeiraError("SWORD module " + source.ModuleName +
                       " cannot be read: its .conf names the "
                       "driver " +
                       driver + ", but its index files (" + checked + ") fit no driver for " +
                       source.Versification +
                       " verses. The module is damaged or incomplete; nothing was written.");
  }
  // Declared after the manager, so it is destroyed first. It stays empty when the manager's own
  // module is used; `module` points to whichever of the two is read.
  std::unique_ptr<sword::SWModule> own;
  sword::SWModule* module = &named;
  if (strcasecmp(fitting.c_str(), driver.c_str()) != 0) {
    own = manager->Make(named.getName(), fitting);
    if (!own) {
      throw LumeiraError("SWORD module " + source.ModuleName +
                         ": libsword could not open it "
                         "with the driver " +
                         fitting + " its files fit.");
    }
    module = own.get();
    source.DriverNote = driver + " in its .conf, files of " + fitting + "; read as " + fitting;
  }

  const ReferenceResolver resolve = [&](std::string_view reference) -> std::string {
    sword::VerseKey base;
    base.setVersificationSystem(source.Versification.c_str());
    const std::string readable = ReadableReference(reference);
    // The reference is parsed in the module's own versification and mapped to King James numbers
    // afterwards; parsing it as King James at once would shift verses where the two differ.
    sword::ListKey list = base.parseVerseList(readable.c_str(), base, true);
    if (list.getCount() == 0) return {};
    auto* key = dynamic_cast<sword::VerseKey*>(list.getElement(0));
    if (key == nullptr) return {};
    const sword::VerseKey lower = key->isBoundSet() ? key->getLowerBound() : *key;
    const sword::VerseKey upper = key->isBoundSet() ? key->getUpperBound() : *key;
    KjvPlacer placer(source.Versification);
    const KjvPlacer::Place first = placer.Of(lower);
    if (first.Book == 0 || first.Chapter < 1) return {};
    const KjvPlacer::Place last = placer.Of(upper);
    // Verse 0, a chapter introduction, is written as verse 1.
    const int verse = std::max(first.Verse, 1);
    std::string text = std::to_string(first.Book) + ' ' + std::to_string(first.Chapter) + ':' +
                       std::to_string(verse);
    // A range is written out within one chapter: book 40, chapter 5, verses 3 to 5 give "40
    // 5:3-5". One that runs on into chapter 6 keeps its start, "40 5:3", as does one whose end
    // maps to no book.
    if (last.Book == first.Book && last.Chapter == first.Chapter && last.Verse > verse) {
      text += '-' + std::to_string(last.Verse);
    }
    ++source.References;
    return text;
  };

  std::unique_ptr<sword::SWKey> keyOwner(module->createKey());
  auto* key = dynamic_cast<sword::VerseKey*>(keyOwner.get());
  if (key == nullptr)
    throw LumeiraError("SWORD module " + source.ModuleName + " has no verse keys.");
  // Without this the walk would skip the introductions to books and chapters.
  key->setIntros(true);
  KjvPlacer placer(source.Versification);
  sword::VerseKey previous(*key);
  bool previousHasText = false;
  for (key->setPosition(sword::TOP); !key->popError(); key->increment()) {
    if (key->getTestament() == 0 || key->getBook() == 0) continue;  // module and testament headings
    module->setKey(*key);
    const std::string raw = StudyText(*module, module->getRawEntryBuf().c_str());
    const bool hasText = raw.find_first_not_of(" \t\r\n") != std::string::npos;
    // Both verses must have text, so a run of blank places does not count as linked.
    const bool linked = hasText && previousHasText && module->isLinked(&previous, key);
    // Updated before the skips below, so that the link test compares neighbours in the module even
    // when one of them is not kept.
    previous = *key;
    previousHasText = hasText;
    if (!hasText) continue;
    const KjvPlacer::Place place = placer.Of(*key);
    if (place.Book == 0) {
      ++source.OutsideBooks;
      continue;
    }
    if (place.Chapter < 0 || place.Verse < 0) {
      ++source.Unmapped;
      continue;
    }
    // With verse 3 stored and verses 4 and 5 linked to it, LastVerse goes to 4, then 5, and the
    // text is stored once. A link into another chapter, or one that maps backwards, fails the
    // inner test and goes on to become an entry of its own.
    if (linked && !source.Entries.empty()) {
      CommentaryEntry& last = source.Entries.back();
      if (last.Book == place.Book && last.Chapter == place.Chapter &&
          place.Verse > last.LastVerse) {
        last.LastVerse = place.Verse;
        continue;
      }
    }
    CommentaryEntry entry;
    entry.Book = place.Book;
    entry.Chapter = place.Chapter;
    entry.FirstVerse = entry.LastVerse = place.Verse;
    entry.Paragraphs = CommentaryParagraphs(raw, resolve);
    // Raw text can be non-blank and still give no paragraph, in which case nothing is stored or
    // counted as a paragraph.
    if (entry.Paragraphs.empty()) continue;
    source.Paragraphs += entry.Paragraphs.size();
    source.Entries.push_back(std::move(entry));
  }
  if (source.Entries.empty()) {
    throw LumeiraError("SWORD module " + source.ModuleName + " has no commentary entry at all" +
                       (source.OutsideBooks > 0 ? " on the 66 books" : "") +
                       "; nothing was written.");
  }
  // A mapped versification may place entries out of order: the file wants
  // book, chapter and verse order.
  std::stable_sort(source.Entries.begin(), source.Entries.end(),
                   [](const CommentaryEntry& a, const CommentaryEntry& b) {
                     // LastVerse takes no part, and the stable sort leaves entries with equal
                     // starts in the order they were read.
                     return std::tie(a.Book, a.Chapter, a.FirstVerse) <
                            std::tie(b.Book, b.Chapter, b.FirstVerse);
                   });
  return source;
}

}  // namespace lumeira::ingest
