#pragma once

#include <iosfwd>
#include <string>

#include "importing/sword_repository.h"
#include "importing/sword_source.h"

namespace lumeira::ingest {

// A Strong's lexicon or a commentary written from a SWORD module, whole or
// not at all: what lumeira-import and the window's import dialog both run.
// A lexicon becomes strong_hebrew.dat or strong_greek.dat of the imported-data
// folder, a commentary Comentarios/<name>.dat there.

struct StudyImport {
  // The module's name (installed), a SWORD library folder or a module's .conf
  // in one, or a module .zip; with Repository, the module to download.
  std::string Source;
  std::string Repository;
  std::string AppDir;  // the imported-data folder
  // What the source must be: Lexicon, Commentary, or Other for either.
  ModuleKind Expected = ModuleKind::Other;
};

// Reads the module, writes its file under a temporary name, checks it and
// renames it over the old one; the report goes to out (UTF-8). Returns the
// kind written. A module downloaded from a repository is kept in the
// program's sword folder once its file is written. Throws LumeiraError
// (nothing written) or ImportCancelled.
ModuleKind ImportStudyModuleFrom(const StudyImport& job, std::ostream& out,
                                 const RepositoryOptions& options = {});

// The lexicons and commentaries of sword_modules.txt from the installed
// modules. An optional module that is missing is a note in the report; a
// required one throws LumeiraError before anything is written.
void ImportUsualStudyModules(const std::string& appDir, std::ostream& out);

}  // namespace lumeira::ingest
