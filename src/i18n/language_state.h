#pragma once

#include <string>
#include <vector>

#include <optional>

namespace lumeira {

// The three interface languages. The numbers are what lang.txt holds; the code
// itself uses the names.
enum class InterfaceLanguage { Portuguese = 1, English = 2, Spanish = 3 };

// The language a stored number stands for; empty for any other number.
constexpr std::optional<InterfaceLanguage> LanguageFromNumber(int number) {
  if (number < 1 || number > 3) return std::nullopt;
  return static_cast<InterfaceLanguage>(number);
}

constexpr int LanguageNumber(InterfaceLanguage language) {
  return static_cast<int>(language);
}

// The interface language and the lines of its language file.
struct LanguageState {
  InterfaceLanguage UiLanguage = InterfaceLanguage::Portuguese;
  std::vector<std::string> LanguageFile;  // lines 1..198 at index 0..197

  // Line n (1-based) of the language file; empty when absent.
  const std::string& UiText(int line) const;
};

}  // namespace lumeira
