/*
 * Turns one SWORD module into a lexicon or commentary data file and reports on it. A source is
 * first resolved to a library folder and a module name, by download, unpacking or lookup; an empty
 * library stands for the installed modules. The module's kind and the kind asked for then select
 * the lexicon or the commentary path. Both paths build the whole file in memory, write it
 * atomically and read it back to check its first line and line count. Temporary folders have to
 * outlive that work, because the module is read from them.
 */
#include "importing/study_import.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>

#include "base/errors.h"
#include "base/file_io.h"
#include "commentary/commentary_file.h"
#include "importing/commentary_file.h"
#include "importing/edition_import.h"
#include "importing/lexicon_file.h"
#include "importing/report_text.h"
#include "importing/study_modules.h"
#include "importing/sword_archive.h"
#include "importing/sword_modules.h"

#include <swmgr.h>
#include <swmodule.h>

namespace lumeira::ingest {

namespace {

// "data" and "data/" both give "data/x.dat"; an empty dir leaves the file name alone, so it stays
// relative.
std::string JoinPath(const std::string& dir, std::string_view file) {
  if (dir.empty() || dir.back() == '/') return dir + std::string(file);
  return dir + "/" + std::string(file);
}

// The steady clock keeps the duration right when the system time is changed during an import.
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Called from the check callbacks of WriteFileAtomic; the exception is what stops the new file
// from replacing the old one.
[[noreturn]] void CheckFailed(const std::string& path, const std::string& what) {
  throw LumeiraError("Check of " + path + " failed: " + what +
                     ". The file written is not usable and was not kept; please report this.");
}

// Counts line ends, so a last line without '\n' is not counted. Text in memory and text read back
// must both be counted this way to be comparable.
std::size_t LineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The kind of a module of a library ("" for the installed ones), or Other
// when there is no such module.
ModuleKind KindInLibrary(const std::string& library, const std::string& name) {
  std::unique_ptr<sword::SWMgr> manager =
      library.empty() ? std::make_unique<sword::SWMgr>() : OpenSwordLibrary(library);
  // The module belongs to the manager, so its kind has to be read before the manager goes out of
  // scope.
  sword::SWModule* module = FindSwordModule(*manager, name);
  return module == nullptr ? ModuleKind::Other : KindOfModule(*module);
}

// The one study module of a library folder when none is named.
std::string OnlyStudyModule(const std::string& library, ModuleKind expected) {
  const auto manager = OpenSwordLibrary(library);
  std::string names;
  std::string only;
  int count = 0;
  for (const ModuleInfo& info : ImportableModulesOf(*manager)) {
    // Bibles never compete here: a folder with one Bible and one commentary still resolves to the
    // commentary, even when either study kind will do.
    if (info.Kind == ModuleKind::Bible) continue;
    if (expected != ModuleKind::Other && info.Kind != expected) continue;
    names += (names.empty() ? "" : ", ") + info.Name;
    // Holds the last match, which is the answer only when count ends at 1; names collects all of
    // them for the error message.
    only = info.Name;
    ++count;
  }
  if (count == 1) return only;
  const char* what = expected == ModuleKind::Lexicon      ? "Strong's lexicon"
                     : expected == ModuleKind::Commentary ? "commentary"
                                                          : "lexicon or commentary";
  throw LumeiraError("The SWORD folder " + library +
                     (count == 0 ? std::string(" holds no ") + what + " module."
                                 : " holds several (" + names +
                                       "): choose the .conf file of one in its mods.d folder."));
}

void WriteLexicon(const std::string& library, const std::string& module, const std::string& appDir,
                  const std::string& from, std::ostream& out) {
  const auto start = std::chrono::steady_clock::now();
  LexiconSource source = ReadSwordLexicon(library, module);
  const std::string file(LexiconFileName(source.Language));
  const std::string path = JoinPath(ImportedEditionFolder(appDir), file);
  out << file << ": Strong's " << (source.Language == Lexicon::Hebrew ? "Hebrew" : "Greek")
      << " lexicon from SWORD module " << source.ModuleName << " (" << source.Description << ")"
      << from << "\n";
  // Taken before the entries are moved into LexiconFileBytes, since source.Entries can't be relied
  // on afterwards.
  const std::size_t entries = source.Entries.size();
  const std::string bytes = LexiconFileBytes(source.Description, std::move(source.Entries));
  const std::size_t lines = LineCount(bytes);
  CreateFolders(ImportedEditionFolder(appDir));
  // The check reads the file from disk under the name it is handed, not under path, which may
  // still hold the previous lexicon. Its line count must equal that of the bytes in memory.
  WriteFileAtomic(path, bytes, [&](const std::string& written) {
    const std::string back = ReadWholeFile(written);
    if (!back.starts_with(kLexiconFirstLine) || LineCount(back) != lines) {
      CheckFailed(path,
                  Grouped(LineCount(back)) + " lines read back, " + Grouped(lines) + " written");
    }
  });
  out << "  written: " << path << ", " << Grouped(bytes.size()) << " bytes, " << Grouped(lines - 2)
      << " entries";
  // Two lines of the file are not entries. With 100 entries read and 101 lines written, 99 are in
  // the file and 1 is reported as a repeated number.
  if (lines - 2 != entries) out << " (" << Grouped(entries - (lines - 2)) << " repeated numbers)";
  if (source.KeysWithoutNumber > 0) {
    out << "; " << Grouped(source.KeysWithoutNumber) << " entries without a number left out";
  }
  out << "; " << SecondsText(SecondsSince(start)) << "\n";
}

void WriteCommentary(const std::string& library, const std::string& module,
                     const std::string& appDir, const std::string& from, std::ostream& out) {
  const auto start = std::chrono::steady_clock::now();
  const CommentarySource source = ReadSwordCommentary(library, module);
  const std::string file = CommentaryFileName(source.ModuleName);
  const std::string path = JoinPath(ImportedEditionFolder(appDir), file);
  out << file << ": commentary from SWORD module " << source.ModuleName << " ("
      << source.Description << "), versification " << source.Versification << from << "\n";
  if (!source.DriverNote.empty()) out << "  note: " << source.DriverNote << "\n";
  const std::string bytes =
      CommentaryFileBytes(source.ModuleName, source.Description, source.Entries);
  CreateFolders(JoinPath(ImportedEditionFolder(appDir), kCommentaryFolder));
  WriteFileAtomic(path, bytes, [&](const std::string& written) {
    const std::string back = ReadWholeFile(written);
    const std::size_t lines = LineCount(back);
    // The expected count comes from the source's own counters, not from the bytes, so this also
    // tests CommentaryFileBytes: 3 entries with 10 paragraphs must give 2 + 3 + 10 = 15 lines. A
    // change to the file layout has to change this sum too.
    if (!back.starts_with(kCommentaryFirstLine) ||
        lines != 2 + source.Entries.size() + source.Paragraphs) {
      CheckFailed(path, Grouped(lines) + " lines read back, " +
                            Grouped(2 + source.Entries.size() + source.Paragraphs) + " written");
    }
  });
  out << "  written: " << path << ", " << Grouped(bytes.size()) << " bytes, "
      << Grouped(source.Entries.size()) << " entries, " << Grouped(source.Paragraphs)
      << " paragraphs, " << Grouped(source.References) << " references to passages\n";
  // Entries are placed by KJV numbering, so only a module with another versification needs the
  // mapping, and only then can the report name entries that found no place.
  if (source.Versification != "KJV") {
    out << "  placed by the King James versification (libsword's mapping from "
        << source.Versification << ")";
    if (source.Unmapped > 0) out << "; " << Grouped(source.Unmapped) << " entries with no place";
    out << "\n";
  }
  if (source.OutsideBooks > 0) {
    out << "  left out, not among the 66 books: " << Grouped(source.OutsideBooks) << " entries\n";
  }
  out << "  " << SecondsText(SecondsSince(start)) << "\n";
}

ModuleKind WriteStudyModule(const std::string& library, const std::string& module,
                            ModuleKind expected, const std::string& appDir, const std::string& from,
                            std::ostream& out) {
  ModuleKind kind = KindInLibrary(library, module);
  // Only an open request is refused here. When a lexicon or commentary was asked for, a Bible goes
  // on to that kind's reader.
  if (kind == ModuleKind::Bible && expected == ModuleKind::Other) {
    throw LumeiraError("SWORD module " + module +
                       " is a Bible: it becomes an edition (1, 2 or 3), chosen with --edition N.");
  }
  // A missing module, or one of the wrong kind, is named by the reader of the
  // kind asked for.
  if (kind != ModuleKind::Lexicon && kind != ModuleKind::Commentary) {
    // With nothing specific asked for, an unknown or missing module goes to the commentary reader.
    kind = expected == ModuleKind::Lexicon ? ModuleKind::Lexicon : ModuleKind::Commentary;
  } else if (expected != ModuleKind::Other) {
    // The kind asked for wins over the kind found: a lexicon given where a commentary is expected
    // is passed to ReadSwordCommentary.
    kind = expected;
  }
  if (kind == ModuleKind::Lexicon) {
    WriteLexicon(library, module, appDir, from, out);
  } else {
    WriteCommentary(library, module, appDir, from, out);
  }
  return kind;
}

}  // namespace

ModuleKind ImportStudyModuleFrom(const StudyImport& job, std::ostream& out,
                                 const RepositoryOptions& options) {
  try {
    if (!job.Repository.empty()) {
      const std::string modules = DownloadedModulesFolder(job.AppDir);
      CreateFolders(modules);
      // Owns the folder the module is read from, so it must stay alive through both
      // WriteStudyModule and KeepModuleIn.
      std::unique_ptr<ScratchFolder> downloaded =
          DownloadModule(job.Repository, job.Source, modules, options);
      // A cancel that arrives as the download finishes is caught here, before any data file is
      // touched; after this point the flag is not looked at again in this function.
      if (options.Cancel != nullptr && options.Cancel->load()) throw ImportCancelled();
      const ModuleKind kind =
          WriteStudyModule(downloaded->Path(), job.Source, job.Expected, job.AppDir,
                           ", downloaded from SWORD repository " + job.Repository, out);
      // Comes after the write, so a module that could not be read or written is not kept.
      KeepModuleIn(*downloaded, job.Source, modules);
      out << "  module " << job.Source << " kept in " << modules << "\n";
      return kind;
    }
    std::string module;
    // Declared outside the branch below so that the unpacked folder still exists when
    // WriteStudyModule reads from it.
    std::unique_ptr<ScratchFolder> unpacked;
    std::string library;
    std::string from;
    if (job.Source.ends_with(".zip")) {
      unpacked = std::make_unique<ScratchFolder>();
      UnpackArchive(job.Source, unpacked->Path());
      library = unpacked->Path();
      from = ", from " + job.Source;
    } else {
      // May also set module, when the source itself points to one. An empty result means the
      // source is no folder, and the text is then taken as the name of an installed module.
      library = LibraryOfSource(job.Source, module);
      if (!library.empty()) from = ", from " + library;
    }
    if (library.empty()) {
      module = job.Source;
    } else if (module.empty()) {
      // A folder or archive that names no module must hold exactly one of the expected kind,
      // otherwise this throws.
      module = OnlyStudyModule(library, job.Expected);
    }
    return WriteStudyModule(library, module, job.Expected, job.AppDir, from, out);
  } catch (const LumeiraError& e) {
    // The full stop is added first so that the sentences join properly: "Disk full" becomes "Disk
    // full. Nothing was written."
    std::string message = e.what();
    if (!message.ends_with('.')) message += '.';
    if (message.find("nothing was written") != std::string::npos ||
        message.find("Nothing was written") != std::string::npos) {
      // The message already says so, in either capitalisation; a bare throw passes on the original
      // exception with its own type.
      throw;
    }
    throw LumeiraError(message + " Nothing was written.");
  }
}

void ImportUsualStudyModules(const std::string& appDir, std::ostream& out) {
  for (const SwordModule& row : kSwordModules) {
    const std::string_view file(row.File);
    // The target file's name decides the kind: a "strong_" prefix means a lexicon, the commentary
    // folder a commentary. Other rows of the table are passed over.
    const bool lexicon = file.starts_with("strong_");
    const bool commentary = file.starts_with(kCommentaryFolder);
    if (!lexicon && !commentary) continue;
    if (!SwordModuleInstalled(row.Name)) {
      const std::string what = std::string("SWORD module ") + row.Name +
                               " is not installed (Debian package " + row.Package + ")";
      if (row.Required)
        throw LumeiraError(what + ". Install it with apt-get install and run again.");
      out << row.File << ": not written, " << what << "\n";
      continue;
    }
    // The empty library selects the installed modules, and the empty origin adds nothing to the
    // report's first line.
    WriteStudyModule({}, row.Name, lexicon ? ModuleKind::Lexicon : ModuleKind::Commentary, appDir,
                     {}, out);
  }
}

}  // namespace lumeira::ingest
