#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "base/errors.h"

namespace lumeira::import {

// The command line of lumeira-import:
//   lumeira-import --appdir DIR                    editions 2 and 3 and the dictionary
//                                                  from the installed SWORD modules
//   lumeira-import --appdir DIR --edition N SOURCE edition N (1, 2 or 3) from SOURCE
// SOURCE is a SWORD module name or an .osis.xml or .usfx.xml file; for editions
// 2 and 3 it may be left out to use their usual modules.

struct ImportOptions {
  std::string AppDir;
  int Edition = 0;  // 0: the usual set (editions 2 and 3 and the dictionary)
  std::string Source;
  bool Help = false;
};

// A command line that cannot be run; the message says why.
class UsageError : public LumeiraError {
 public:
  using LumeiraError::LumeiraError;
};

// The arguments after the program name. Throws UsageError.
ImportOptions ParseImportArguments(const std::vector<std::string>& args);

std::string ImportUsage();

// The usual modules of editions 2 and 3 and of the dictionary.
inline constexpr const char* kKjvModule = "engKJV2006eb";
inline constexpr const char* kSpanishModule = "spaRV1909eb";
inline constexpr const char* kDictionaryModule = "Nave";

// Runs lumeira-import: the report goes to out, errors to err. Returns the exit
// status: 0 done, 1 a source could not be read or written, 2 a bad command line.
int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lumeira::import
