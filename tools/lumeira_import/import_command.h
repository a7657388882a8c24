#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "scripture/edition.h"

namespace lumeira::ingest {

// The command line of lumeira-import:
//   lumeira-import --appdir DIR                    editions 2 and 3 and the dictionary
//                                                  from the installed SWORD modules
//   lumeira-import --appdir DIR --edition N SOURCE edition N (1, 2 or 3) from SOURCE
//   lumeira-import --appdir DIR --edition N --repository URL MODULE
//                                                  edition N from a module of a
//                                                  SWORD repository
//   lumeira-import --appdir DIR --lexicons [SOURCE...]
//                                                  the Strong's lexicons (the usual
//                                                  ones when no SOURCE is given)
//   lumeira-import --appdir DIR --commentary SOURCE...
//                                                  commentaries
//   lumeira-import --appdir DIR --repository URL MODULE
//                                                  a lexicon or commentary of a
//                                                  SWORD repository, by its kind
//   lumeira-import --repository URL --list         the modules there, by kind
// SOURCE is an OSIS, USFX or Zefania XML file, a SWORD module .zip or folder,
// or the name of an installed SWORD module; for editions 2 and 3 it may be
// left out to use their usual modules.

struct ImportOptions {
  std::string AppDir;
  std::optional<Edition> Target;  // none: the usual set (editions 2 and 3 and the dictionary)
  std::string Source;
  std::vector<std::string> Sources;  // --lexicons and --commentary take several
  bool Lexicons = false;
  bool Commentary = false;
  std::string Repository;
  bool List = false;
  bool Help = false;
  bool Version = false;
};

// The arguments after the program name, by the rule of every Lumeira command
// line (base/command_line.h). Throws UsageError.
ImportOptions ParseImportArguments(const std::vector<std::string>& args);

std::string ImportUsage();

// Runs lumeira-import: the report goes to out, errors to err. Returns the exit
// status: 0 done, 1 a source could not be read or written, 2 a bad command line.
int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lumeira::ingest
