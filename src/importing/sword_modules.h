#pragma once

#include <string_view>

#include "scripture/data_files.h"

namespace lumeira::ingest {

// A SWORD module the build imports: the data file it becomes and the Debian
// package that installs it.
struct SwordModule {
  const char* File;
  const char* Name;
  const char* Package;
};

// The rows of src/importing/sword_modules.txt, the one list of them.
inline constexpr SwordModule kSwordModules[] = {
#include "sword_modules.inc"
};

// The module that becomes a data file.
consteval const char* ModuleOf(std::string_view file) {
  for (const SwordModule& module : kSwordModules) {
    if (std::string_view(module.File) == file) return module.Name;
  }
  throw "sword_modules.txt names no module for this file";
}

// The usual modules of editions 2 and 3 and of the dictionary.
inline constexpr const char* kKjvModule = ModuleOf(kKjvFile);
inline constexpr const char* kSpanishModule = ModuleOf(kSpanishFile);
inline constexpr const char* kDictionaryModule = ModuleOf(kDictionaryFile);

}  // namespace lumeira::ingest
