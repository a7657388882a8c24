#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "base/errors.h"
#include "sword_modules.h"

namespace lumeira::import {

// The command line of lumeira-import:
//   lumeira-import [--appdir DIR]                    editions 2 and 3 and the dictionary
//                                                    from the installed SWORD modules
//   lumeira-import [--appdir DIR] --edition N SOURCE edition N (1, 2 or 3) from SOURCE
// SOURCE is a SWORD module name or an .osis.xml or .usfx.xml file; for editions
// 2 and 3 it may be left out to use their usual modules. Without --appdir the
// files go where the program looks for the reader's own (ImportFolder).

struct ImportOptions {
  std::string AppDir;
  int Edition = 0;  // 0: the usual set (editions 2 and 3 and the dictionary)
  std::string Source;
  bool Help = false;
};

// The arguments after the program name, by the rule of every Lumeira command
// line (base/command_line.h). Throws UsageError.
ImportOptions ParseImportArguments(const std::vector<std::string>& args);

std::string ImportUsage();

// The folder the files are written to: DIR of --appdir, else the reader's data
// folder (ImportedDataFolder), or the program folder when it is a portable one.
std::string ImportFolder(const ImportOptions& options);

// Runs lumeira-import: the report goes to out, errors to err. Returns the exit
// status: 0 done, 1 a source could not be read or written, 2 a bad command line.
int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lumeira::import
