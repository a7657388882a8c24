#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "scripture/edition.h"

namespace lumeira {

// What the window asks of the importer. Everything here may take long
// (downloads, a whole Bible read) and runs on a worker thread; texts are UTF-8.

// A repository of the list file (repositories.txt): its name and address.
struct RepositoryEntry {
  std::string Name;
  std::string Url;
};

// The lines "name|address" of the list file; comments (#) and blank lines are
// skipped. Empty when the file is missing; FileError, naming the file, when
// it cannot be read (read as every small file of the program is).
std::vector<RepositoryEntry> ReadRepositoryList(const std::string& path);

// The repository addresses the reader listed last, newest first: a typed
// address is offered again at the next start. A missing or unreadable file
// is no address.
inline constexpr std::size_t kRecentRepositories = 5;
std::vector<std::string> ReadRecentRepositories(const std::string& path);
// Puts the address first, once, keeping the newest kRecentRepositories.
// Throws FileError naming the file when it cannot be written.
void RememberRepository(const std::string& path, const std::string& url);

// What a module a repository offers becomes: an edition, a Strong's lexicon,
// or a commentary.
enum class OfferedKind { Bible, Lexicon, Commentary };

// A module a repository offers.
struct OfferedModule {
  std::string Name;
  std::string Language;  // "pt", "en", "pt-BR" ...
  std::string Description;
  bool Locked = false;  // readable only with a key from its publisher
  OfferedKind Kind = OfferedKind::Bible;
};

// How a long import reports and is stopped.
struct ImportProgress {
  // The share of a download done (0..1), or -1 while no share is known.
  std::function<void(double share)> Report;
  // Set from the window's thread; the work stops at its next check.
  const std::atomic<bool>* Cancel = nullptr;
};

// The result of a listing or an import: done, cancelled, or failed with a
// message; the report of an import (warnings included) in both other cases.
struct ImportOutcome {
  bool Done = false;
  bool Cancelled = false;
  std::string Report;
  std::string Error;
};

// The Bible modules of a repository. Outcome in `outcome`.
std::vector<OfferedModule> ListOfferedBibles(const std::string& url, const ImportProgress& progress,
                                             ImportOutcome& outcome);

// The Bible, Strong's lexicon and commentary modules of a repository, the
// Bibles first, then the lexicons, then the commentaries.
std::vector<OfferedModule> ListOfferedModules(const std::string& url,
                                              const ImportProgress& progress,
                                              ImportOutcome& outcome);

// A request to import one edition: from a file or folder (Source), or from a
// module (Source) of a repository (Repository).
struct ImportRequest {
  Edition Target = Edition::Portuguese;
  std::string Source;
  std::string Repository;
  std::string AppDir;
};

ImportOutcome ImportBible(const ImportRequest& request, const ImportProgress& progress);

// Imports a lexicon or commentary module of a repository (or from a file or
// folder) where its kind belongs; Target of the request is not used.
ImportOutcome ImportStudyModule(const ImportRequest& request, const ImportProgress& progress);

// The languages of the modules for the language filter: Portuguese ("pt",
// "pt-BR" ...) first, then the others in alphabetical order, each once.
std::vector<std::string> LanguagesOf(const std::vector<OfferedModule>& modules);

// Whether a module's language belongs under a filter entry ("pt" takes
// "pt-BR" too); an empty filter takes every module.
bool MatchesLanguage(const OfferedModule& module, const std::string& filter);

}  // namespace lumeira
