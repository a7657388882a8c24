#pragma once

#include <iosfwd>
#include <string>

#include "importing/sword_repository.h"
#include "scripture/edition.h"

namespace lumeira::ingest {

// One edition or the dictionary written from a source, whole or not at all:
// what lumeira-import and the window's import dialog both run.

// Where an imported edition is written and where the program keeps the SWORD
// modules it downloads (its "sword" folder): the program directory.
std::string ImportedEditionFolder(const std::string& appDir);
std::string DownloadedModulesFolder(const std::string& appDir);

// One edition from one source, as the window and the command line run it.
struct EditionImport {
  Edition Target = Edition::Portuguese;
  std::string Source;      // a file, a folder, or a module name
  std::string Repository;  // when set, Source is a module of this SWORD repository
  std::string AppDir;
};

// Reads the source (downloading it first from a repository), writes the
// edition file whole under a temporary name and renames it over the old one,
// and writes the report to out (UTF-8). A module downloaded from a repository
// is kept in DownloadedModulesFolder once the edition is written. Throws
// LumeiraError (nothing written, nothing kept) or ImportCancelled.
void ImportEditionFrom(const EditionImport& job, std::ostream& out,
                       const RepositoryOptions& options = {});

// Editions 2 and 3 and the dictionary from their usual installed SWORD
// modules. Every module missing is named at once, before anything is written
// (LumeiraError).
void ImportUsualModules(const std::string& appDir, std::ostream& out);

// The installed module an edition other than the Portuguese one is made from
// when no source is named.
const char* UsualModuleOf(Edition edition);

// "1.5 s", as the report times its steps.
std::string SecondsText(double seconds);

}  // namespace lumeira::ingest
