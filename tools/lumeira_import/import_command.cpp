/*
 * Turns the command line of lumeira-import into one import run and an exit status.
 * ParseImportArguments fills ImportOptions and refuses combinations that make no sense, and
 * RunImport then chooses a single branch from those options: list a repository, import lexicons or
 * commentaries, import one repository module by its kind, import the usual set, or import one
 * edition. The branches rely on the checks made while parsing and do not repeat them, so a rule
 * loosened there has to be handled here as well.
 */
#include "lumeira_import/import_command.h"

#include <algorithm>
#include <chrono>
#include <ostream>

#include "base/command_line.h"
#include "base/cp1252.h"
#include "base/errors.h"
#include "base/parsing.h"
#include "base/program_paths.h"
#include "importing/edition_import.h"
#include "importing/study_import.h"
#include "importing/sword_modules.h"
#include "importing/sword_repository.h"

namespace lumeira::ingest {

namespace {

// The folder lumeira-import writes to: DIR of --appdir, else the reader's data
// folder (ImportedDataFolder), or the program folder when it is a portable one.
std::string ImportFolder(const ImportOptions& options) {
  // An empty AppDir means that no folder was named, so an empty --appdir value also falls through
  // to the default folder.
  if (!options.AppDir.empty()) return options.AppDir;
  return ImportedDataFolder(ResolveProgramPaths(ToolPathSources("", nullptr)));
}

// Any kind other than a lexicon or commentary is printed as "Bible", so a new ModuleKind needs its
// own case to be listed under another word.
const char* KindWord(ModuleKind kind) {
  switch (kind) {
    case ModuleKind::Lexicon:
      return "lexicon";
    case ModuleKind::Commentary:
      return "commentary";
    default:
      return "Bible";
  }
}

// The repository's modules as --list prints them: kind, name, language and
// description, one a line, the Bibles first, then the lexicons and the
// commentaries.
std::string ModuleListText(std::vector<ModuleInfo> modules) {
  // The order of the groups comes from the order of the ModuleKind values. The sort is stable, so
  // modules of one kind keep the order in which they were passed in.
  std::stable_sort(modules.begin(), modules.end(),
                   [](const ModuleInfo& a, const ModuleInfo& b) { return a.Kind < b.Kind; });
  // The widest name and language are measured first, because each column is padded to its longest
  // entry plus two blanks.
  std::size_t nameWidth = 0;
  std::size_t languageWidth = 0;
  for (const auto& module : modules) {
    nameWidth = std::max(nameWidth, module.Name.size());
    languageWidth = std::max(languageWidth, module.Language.size());
  }
  std::string text;
  for (const auto& module : modules) {
    const std::string kind = KindWord(module.Kind);
    // Pads the kind to 12 columns: "Bible" gets 7 blanks and "commentary" gets 2. The subtraction
    // is unsigned, so a kind word longer than 12 characters would wrap to a huge count; widen the
    // column before adding one.
    text += kind + std::string(12 - kind.size(), ' ');
    text += module.Name + std::string(nameWidth - module.Name.size() + 2, ' ');
    text += module.Language + std::string(languageWidth - module.Language.size() + 2, ' ');
    text += module.Description;
    if (module.Locked) text += "  [locked: needs a key]";
    text += "\n";
  }
  return text;
}

}  // namespace

// Goes to the normal output for --help and to the error stream after a bad command line. The usual
// module names are taken from their constants, so the text follows when those change.
std::string ImportUsage() {
  return "Usage:\n"
         "  lumeira-import [--appdir DIR]\n"
         "      writes biblia_ing.dat (edition 2, SWORD module " +
         std::string(kKjvModule) +
         ", with its Strong's numbers\n"
         "      in biblia_ing_strong.dat), biblia_es.dat (edition 3, " +
         std::string(kSpanishModule) + "), dic.dat\n      (dictionary, " +
         std::string(kDictionaryModule) +
         "), the Strong's lexicons and the commentaries of\n"
         "      sword_modules.txt that are installed (MHCC, Scofield, TDavid) into DIR\n"
         "  lumeira-import [--appdir DIR] --edition 1 SOURCE\n"
         "      writes biblia_c.dat (edition 1, Portuguese book names) from SOURCE\n"
         "  lumeira-import [--appdir DIR] --edition 2|3 [SOURCE]\n"
         "      writes that edition alone, from SOURCE or its usual module\n"
         "  lumeira-import [--appdir DIR] --edition N --repository URL MODULE\n"
         "      downloads MODULE from the SWORD repository at URL and writes edition N from it\n"
         "  lumeira-import [--appdir DIR] --lexicons [SOURCE...]\n"
         "      writes strong_hebrew.dat and strong_greek.dat (Strong's lexicons) from each\n"
         "      SOURCE, or from StrongsHebrew and StrongsGreek when none is given\n"
         "  lumeira-import [--appdir DIR] --commentary SOURCE...\n"
         "      writes Comentarios/NAME.dat from each commentary SOURCE\n"
         "  lumeira-import [--appdir DIR] --repository URL MODULE\n"
         "      downloads a lexicon or commentary MODULE and writes it where its kind belongs\n"
         "  lumeira-import --repository URL --list\n"
         "      lists the Bible, lexicon and commentary modules of the SWORD repository at URL\n"
         "  lumeira-import --help | --version\n"
         "SOURCE is an OSIS, USFX or Zefania XML file (known by its content, whatever its\n"
         "name), a SWORD module .zip or folder, or the name of an installed SWORD module;\n"
         "for lexicons and commentaries a SWORD module .zip, folder or installed name.\n"
         "DIR is created when it does not exist. Without --appdir (or LUMEIRA_APPDIR) the files "
         "go\n"
         "to your own data folder (~/.local/share/lumeira), where the program prefers them to the\n"
         "installed ones; run from a portable program folder, they go to that folder. The\n"
         "well-known repositories are listed in repositories.txt of the program's data.\n";
}

// Works through the modes in order and returns as soon as one is settled: help or version,
// lexicons or commentaries, list, repository, and last a plain edition or the usual set. Each
// later check may therefore assume that the earlier modes are ruled out. Lexicons and commentaries
// put their arguments in Sources, the other modes put their single one in Source.
ImportOptions ParseImportArguments(const std::vector<std::string>& args) {
  const CommandLine line = ParseCommandLine(args, {{"appdir", true},
                                                   {"edition", true},
                                                   {"repository", true},
                                                   {"list", false},
                                                   {"lexicons", false},
                                                   {"commentary", false},
                                                   {"help", false, "h"},
                                                   {"version", false}});
  ImportOptions options;
  options.Help = line.Has("help");
  options.Version = line.Has("version");
  options.AppDir = line.Value("appdir").value_or("");
  const bool editionGiven = line.Has("edition");
  if (editionGiven) {
    const std::string edition = *line.Value("edition");
    // Text that does not parse as a number is looked up as 0. The length test below also refuses
    // longer spellings of a valid number, so "2" passes and "02" does not.
    const std::optional<Edition> known = EditionFromNumber(ParseSmallInteger(edition).value_or(0));
    if (!known || edition.size() != 1) {
      throw UsageError("Unknown edition \"" + edition + "\": the editions are 1, 2 and 3.");
    }
    options.Target = known;
  }
  options.Lexicons = line.Has("lexicons");
  options.Commentary = line.Has("commentary");
  options.Repository = line.Value("repository").value_or("");
  options.List = line.Has("list");
  // Returns before the combination checks, so "--help --list" shows the help instead of
  // complaining about a missing URL.
  if (options.Help || options.Version) return options;
  if (options.Lexicons || options.Commentary) {
    const char* flag = options.Lexicons ? "--lexicons" : "--commentary";
    if (options.Lexicons && options.Commentary) {
      throw UsageError("--lexicons and --commentary cannot be given together.");
    }
    // Tests whether --repository was given, not whether its value is filled, so an empty URL is
    // refused here too. --appdir stays allowed, since these modes write files.
    if (editionGiven || line.Has("repository") || options.List) {
      throw UsageError(std::string(flag) +
                       " takes SOURCEs only (a module of a repository: --repository URL MODULE).");
    }
    if (options.Commentary && line.Positional.empty()) {
      throw UsageError(
          "--commentary needs the SOURCE of a commentary: an installed SWORD module (MHCC, "
          "Scofield, TDavid ...), a module folder or .zip.");
    }
    options.Sources = line.Positional;
    return options;
  }
  // The modes that take several sources have already returned, so a second positional argument is
  // an error from here on.
  if (line.Positional.size() > 1) {
    throw UsageError("Only one SOURCE can be given (" + line.Positional[0] + ", " +
                     line.Positional[1] + ").");
  }
  if (!line.Positional.empty()) options.Source = line.Positional[0];
  if (options.List) {
    if (options.Repository.empty()) throw UsageError("--list needs --repository URL.");
    // Listing prints to the output and writes no data file, so an edition, a source or a target
    // folder has no meaning with it.
    if (editionGiven || !options.Source.empty() || !options.AppDir.empty()) {
      throw UsageError("--list takes only --repository URL.");
    }
    return options;
  }
  // Asking for the option itself tells "--repository" with an empty URL, which is an error, from
  // no repository at all. Past this block, a filled Repository without --list comes with a filled
  // Source, the name of the module to download.
  if (line.Has("repository")) {
    if (options.Repository.empty()) throw UsageError("--repository needs a URL.");
    if (options.Source.empty()) {
      throw UsageError(
          "--repository URL needs the MODULE to download (with --edition N for a Bible), or "
          "--list to see the modules there.");
    }
    return options;
  }
  // Without an edition or a repository nothing says what a lone SOURCE should become, so it is
  // refused instead of being ignored in favour of the usual set.
  if (!editionGiven && !options.Source.empty()) {
    throw UsageError("A SOURCE (" + options.Source + ") needs --edition 1, 2 or 3 before it.");
  }
  // Editions 2 and 3 may leave Source empty and get their usual module in RunImport. Edition 1
  // must be stopped here, before that lookup is reached.
  if (options.Target == Edition::Portuguese && options.Source.empty()) {
    throw UsageError(
        "Edition 1 (Portuguese) needs a SOURCE: Debian has no Portuguese Bible module, so name "
        "a SWORD module you installed, an OSIS, USFX or Zefania XML file, or a module of a SWORD "
        "repository (--repository URL MODULE).");
  }
  return options;
}

// Parsing has its own try block so that a usage error prints the usage text and returns 2, while a
// LumeiraError during the work prints only its message and returns 1. Exceptions of other types
// are not caught here.
int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ImportOptions options;
  try {
    options = ParseImportArguments(args);
  } catch (const UsageError& e) {
    err << "lumeira-import: " << e.what() << "\n\n" << ImportUsage();
    return 2;
  }
  if (options.Help) {
    out << ImportUsage();
    return 0;
  }
  if (options.Version) {
    out << "lumeira-import " LUMEIRA_VERSION "\n";
    return 0;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    if (options.List) {
      // Handled before the target folder is worked out, because a listing does not need one. It
      // also returns without the closing "done in" line.
      out << ModuleListText(ListRepositoryModules(options.Repository));
      return 0;
    }
    const std::string appDir = ImportFolder(options);
    if (options.Lexicons || options.Commentary) {
      const ModuleKind kind = options.Lexicons ? ModuleKind::Lexicon : ModuleKind::Commentary;
      std::vector<std::string> sources = options.Sources;
      // Only --lexicons can arrive here with no sources, since parsing demands at least one for
      // --commentary. That is why the two lexicon modules are the right default whatever kind was
      // chosen above.
      if (sources.empty()) sources = {kHebrewLexiconModule, kGreekLexiconModule};
      for (const std::string& source : sources) {
        ImportStudyModuleFrom({source, {}, appDir, kind}, out);
      }
    } else if (!options.Target && !options.Repository.empty()) {
      // No edition was named, so the module must be a lexicon or commentary. ModuleKind::Other is
      // passed because the command line does not say which of the two it is.
      ImportStudyModuleFrom({options.Source, options.Repository, appDir, ModuleKind::Other}, out);
    } else if (!options.Target) {
      ImportUsualModules(appDir, out);
      ImportUsualStudyModules(appDir, out);
    } else {
      // The usual module is looked up only for an edition given without a SOURCE. With
      // --repository, Source is already filled and names the module to download.
      const std::string source =
          options.Source.empty() ? UsualModuleOf(*options.Target) : options.Source;
      ImportEditionFrom({*options.Target, source, options.Repository, appDir}, out);
    }
    out << "done in "
        << SecondsText(
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count())
        << "\n";
  } catch (const LumeiraError& e) {
    // Pushes out the report written so far, so that it appears before the error when both streams
    // go to the same terminal.
    out << std::flush;
    // Core's messages are Windows-1252; the terminal wants UTF-8.
    err << "lumeira-import: " << MessageToUtf8(e.what()) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace lumeira::ingest
