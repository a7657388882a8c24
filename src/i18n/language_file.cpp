/*
 * Settles the interface language, names and loads its text file, and serves the texts by line
 * number. StartLanguage consults the environment only when lang.txt does not exist;
 * LanguageFileName and SpeakMessagesIn turn a language into its file and into the language of the
 * program's messages. Portuguese is the fallback throughout.
 */
#include "i18n/language_file.h"

#include <cstdlib>
#include <filesystem>

#include "base/choice_file.h"
#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "base/parsing.h"
#include "base/small_file.h"
#include "i18n/language_state.h"

namespace lumeira {

const std::string& LanguageState::UiText(int line) const {
  static const std::string empty;
  if (line < 1 || line > static_cast<int>(LanguageFile.size())) return empty;
  return LanguageFile[static_cast<std::size_t>(line - 1)];
}

InterfaceLanguage LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  std::string_view locale;
  // The first value that is not empty decides, even if it names no known language: LC_ALL=C gives
  // Portuguese although LANG is en_US.
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  if (locale.starts_with("en")) return InterfaceLanguage::English;
  if (locale.starts_with("es")) return InterfaceLanguage::Spanish;
  return InterfaceLanguage::Portuguese;
}

InterfaceLanguage SystemLanguage() {
  return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

InterfaceLanguage StartLanguage(const std::string& configDir) {
  const std::string path = configDir + "lang.txt";
  std::error_code ec;
  // The error_code form of status reports a failed lookup without throwing, which matters because
  // this line stands outside the try.
  if (!std::filesystem::exists(std::filesystem::status(path, ec))) return SystemLanguage();
  try {
    // A number that names no language gives Portuguese, not the system's language.
    return LanguageFromNumber(ReadChoiceFile(path)).value_or(InterfaceLanguage::Portuguese);
  } catch (const std::exception&) {
    return InterfaceLanguage::Portuguese;
  }
}

void SpeakMessagesIn(InterfaceLanguage language) {
  switch (language) {
    case InterfaceLanguage::English:
      SetMessageLanguage(MessageLanguage::English);
      return;
    case InterfaceLanguage::Spanish:
      SetMessageLanguage(MessageLanguage::Spanish);
      return;
    case InterfaceLanguage::Portuguese:
      break;
  }
  SetMessageLanguage(MessageLanguage::Portuguese);
}

std::string LanguageFileName(InterfaceLanguage uiLanguage) {
  switch (uiLanguage) {
    case InterfaceLanguage::English:
      return "English.txt";
    case InterfaceLanguage::Spanish:
      return "Spanish.txt";
    case InterfaceLanguage::Portuguese:
      break;
  }
  return "Portugues.txt";
}

std::vector<std::string> ReadLanguageFile(const std::string& path) {
  std::vector<std::string> lines =
      ReadSmallFileLines(path, {.MaxLines = static_cast<std::size_t>(kLanguageFileLines)});
  lines.resize(kLanguageFileLines);
  return lines;
}

}  // namespace lumeira
