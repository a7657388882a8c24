#pragma once

#include <string_view>

#include "scripture/data_files.h"

namespace lumeira::ingest {

// A SWORD module the build imports: the data file it becomes, the Debian
// package that installs it, and whether the build needs it or goes on
// without it, saying so.
struct SwordModule {
  const char* File;
  const char* Name;
  const char* Package;
  bool Required;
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
// The usual Strong's lexicons.
inline constexpr const char* kHebrewLexiconModule = ModuleOf("strong_hebrew.dat");
inline constexpr const char* kGreekLexiconModule = ModuleOf("strong_greek.dat");

}  // namespace lumeira::ingest
