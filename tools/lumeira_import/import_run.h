#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "base/errors.h"
#include "scripture/edition.h"
#include "sword_modules.h"
#include "sword_repository.h"

namespace lumeira::import {

// The command line of lumeira-import:
//   lumeira-import --appdir DIR                    editions 2 and 3 and the dictionary
//                                                  from the installed SWORD modules
//   lumeira-import --appdir DIR --edition N SOURCE edition N (1, 2 or 3) from SOURCE
//   lumeira-import --appdir DIR --edition N --repository URL MODULE
//                                                  edition N from a module of a
//                                                  SWORD repository
//   lumeira-import --repository URL --list         the Bible modules there
// SOURCE is an OSIS, USFX or Zefania XML file, a SWORD module .zip or folder,
// or the name of an installed SWORD module; for editions 2 and 3 it may be
// left out to use their usual modules.

struct ImportOptions {
  std::string AppDir;
  int Edition = 0;  // 0: the usual set (editions 2 and 3 and the dictionary)
  std::string Source;
  std::string Repository;
  bool List = false;
  bool Help = false;
  bool Version = false;
};

// Where an imported edition is written and where the program keeps the SWORD
// modules it downloads (its "sword" folder): the program directory.
std::string ImportedEditionFolder(const std::string& appDir);

// The folder lumeira-import writes to: DIR of --appdir, else the reader's data
// folder (ImportedDataFolder), or the program folder when it is a portable one.
std::string ImportFolder(const ImportOptions& options);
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

// The repository's Bible modules as lumeira-import --list prints them: name,
// language and description, one a line.
std::string ModuleListText(const std::vector<ModuleInfo>& modules);

// The arguments after the program name, by the rule of every Lumeira command
// line (base/command_line.h). Throws UsageError.
ImportOptions ParseImportArguments(const std::vector<std::string>& args);

std::string ImportUsage();

// Runs lumeira-import: the report goes to out, errors to err. Returns the exit
// status: 0 done, 1 a source could not be read or written, 2 a bad command line.
int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lumeira::import
