#pragma once

#include <string>
#include <vector>

namespace lumeira {

// The interface language and the lines of its language file.
struct LanguageState {
  int UiLanguage = 1;
  std::vector<std::string> LanguageFile;  // lines 1..198 at index 0..197

  // Line n (1-based) of the language file; empty when absent.
  const std::string& UiText(int line) const;
};

}  // namespace lumeira
