/*
 * Stands between the window and the ingest layer: a request goes down as calls that may throw, and
 * comes back as plain results with an ImportOutcome. Listings and imports all run under Guarded,
 * with OptionsFor carrying the cancel flag and the progress callback along. The list file and the
 * file of recent addresses are handled outside Guarded, so a FileError from them can reach the
 * caller. LanguagesOf and MatchesLanguage both go through BaseLanguage, so an entry made by the
 * first finds its modules again in the second.
 */
#include "importing/bible_import.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <set>
#include <sstream>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/small_file.h"
#include "importing/edition_import.h"
#include "importing/study_import.h"
#include "importing/sword_repository.h"

namespace lumeira {

namespace {

// The callback is copied into the lambda, so it stays valid when progress is gone. Cancel is only
// borrowed: the flag it points to must outlive the work.
ingest::RepositoryOptions OptionsFor(const ImportProgress& progress) {
  ingest::RepositoryOptions options;
  options.Cancel = progress.Cancel;
  if (progress.Report) {
    options.Progress = [report = progress.Report](double share, const std::string&) {
      report(share);
    };
  }
  return options;
}

// Runs work, turning what it throws into the outcome's error.
template <typename Work>
void Guarded(ImportOutcome& outcome, const Work& work) {
  try {
    work();
    // Reached only when work returns, so any exception leaves Done false.
    outcome.Done = true;
  } catch (const ingest::ImportCancelled&) {
    outcome.Cancelled = true;
  } catch (const std::bad_alloc&) {
    // bad_alloc derives from std::exception, so its handler has to come before the general one.
    outcome.Error = "out of memory";
  } catch (const std::exception& e) {
    // Core's messages are Windows-1252.
    outcome.Error = MessageToUtf8(e.what());
  }
}

// "pt-BR" and "pt_BR" both give "pt"; without a separator the search yields npos and substr keeps
// the whole text.
std::string BaseLanguage(const std::string& language) {
  return language.substr(0, language.find_first_of("-_"));
}

}  // namespace

std::vector<RepositoryEntry> ReadRepositoryList(const std::string& path) {
  std::vector<RepositoryEntry> entries;
  // A folder or a device of that name is there but is no list: the reader says so.
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::status(path, ec))) return entries;
  for (const std::string& line : ReadSmallFileLines(path)) {
    const auto bar = line.find('|');
    if (line.empty() || line.front() == '#' || bar == std::string::npos) continue;
    // Split at the first bar, so a later one stays in the address: "A|b|c" gives "A" and "b|c".
    entries.push_back({line.substr(0, bar), line.substr(bar + 1)});
  }
  return entries;
}

std::vector<std::string> ReadRecentRepositories(const std::string& path) {
  std::vector<std::string> urls;
  try {
    if (!FileExists(path)) return urls;
    for (const std::string& line : ReadSmallFileLines(path, {.MaxLines = kRecentRepositories})) {
      if (!line.empty()) urls.push_back(line);
    }
  } catch (const FileError&) {
  }
  // After a FileError the list is empty, since the lines are read in one call before the first is
  // added.
  return urls;
}

void RememberRepository(const std::string& path, const std::string& url) {
  // The file holds one address a line, so a line break inside an address would come back as two
  // entries.
  if (url.empty() || url.find_first_of("\r\n") != std::string::npos) return;
  std::vector<std::string> urls{url};
  for (const std::string& other : ReadRecentRepositories(path)) {
    // With A B C D E in the file, adding F gives F A B C D, and adding C gives C A B D E.
    if (other != url && urls.size() < kRecentRepositories) urls.push_back(other);
  }
  const std::size_t slash = path.rfind('/');
  if (slash != std::string::npos) CreateFolders(path.substr(0, slash));
  WriteFileAtomic(path, JoinLinesCrLf(urls));
}

std::vector<OfferedModule> ListOfferedBibles(const std::string& url, const ImportProgress& progress,
                                             ImportOutcome& outcome) {
  std::vector<OfferedModule> modules;
  Guarded(outcome, [&] {
    for (const auto& info : ingest::ListRepositoryBibles(url, OptionsFor(progress))) {
      modules.push_back({info.Name, info.Language, info.Description, info.Locked});
    }
  });
  return modules;
}

std::vector<OfferedModule> ListOfferedModules(const std::string& url,
                                              const ImportProgress& progress,
                                              ImportOutcome& outcome) {
  std::vector<OfferedModule> modules;
  Guarded(outcome, [&] {
    for (const auto& info : ingest::ListRepositoryModules(url, OptionsFor(progress))) {
      // Whatever is neither a lexicon nor a commentary is shown as a Bible.
      const OfferedKind kind = info.Kind == ingest::ModuleKind::Lexicon ? OfferedKind::Lexicon
                               : info.Kind == ingest::ModuleKind::Commentary
                                   ? OfferedKind::Commentary
                                   : OfferedKind::Bible;
      modules.push_back({info.Name, info.Language, info.Description, info.Locked, kind});
    }
  });
  // Sorts by the order of the OfferedKind enumerators, so reordering them reorders the window's
  // list. Being stable, it keeps the repository's order within a kind.
  std::stable_sort(modules.begin(), modules.end(),
                   [](const OfferedModule& a, const OfferedModule& b) { return a.Kind < b.Kind; });
  return modules;
}

ImportOutcome ImportStudyModule(const ImportRequest& request, const ImportProgress& progress) {
  ImportOutcome outcome;
  std::ostringstream report;
  Guarded(outcome, [&] {
    ingest::ImportStudyModuleFrom(
        {request.Source, request.Repository, request.AppDir, ingest::ModuleKind::Other}, report,
        OptionsFor(progress));
  });
  // Taken after Guarded has returned, so a cancelled or failed import still hands over the lines
  // written up to then.
  outcome.Report = report.str();
  return outcome;
}

ImportOutcome ImportBible(const ImportRequest& request, const ImportProgress& progress) {
  ImportOutcome outcome;
  std::ostringstream report;
  Guarded(outcome, [&] {
    ingest::ImportEditionFrom({request.Target, request.Source, request.Repository, request.AppDir},
                              report, OptionsFor(progress));
  });
  outcome.Report = report.str();
  return outcome;
}

std::vector<std::string> LanguagesOf(const std::vector<OfferedModule>& modules) {
  // The set sorts the languages and drops repeats; Portuguese stays out of it because it must lead
  // and because "pt" and "por" make one entry. Modules in "en", "pt-BR", "de" and "en-GB" give pt,
  // de, en.
  std::set<std::string> others;
  bool portuguese = false;
  for (const auto& module : modules) {
    const std::string base = BaseLanguage(module.Language);
    if (base == "pt" || base == "por") {
      portuguese = true;
    } else if (!base.empty()) {
      others.insert(base);
    }
  }
  std::vector<std::string> languages;
  if (portuguese) languages.push_back("pt");
  languages.insert(languages.end(), others.begin(), others.end());
  return languages;
}

bool MatchesLanguage(const OfferedModule& module, const std::string& filter) {
  if (filter.empty()) return true;
  const std::string base = BaseLanguage(module.Language);
  // LanguagesOf offers "por" modules as "pt", so the filter has to take both spellings.
  if (filter == "pt") return base == "pt" || base == "por";
  return base == filter;
}

}  // namespace lumeira
