#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "i18n/language_lines.h"
#include "i18n/language_state.h"

namespace lumeira {

inline constexpr int kLanguageFileLines = lang_line::kAccessibleTextsLast;

// "Portugues.txt", "English.txt" or "Spanish.txt".
std::string LanguageFileName(InterfaceLanguage uiLanguage);

// The lines of a language file, exactly 198: lines missing at its end read as
// empty texts, lines after 198 are not read. Throws FileError, naming the file
// and why, when it cannot be read (a folder of that name, a line far too long).
std::vector<std::string> ReadLanguageFile(const std::string& path);

// The interface language of a first start (no lang.txt yet): the system's
// language for messages, as the C library takes it (the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; a null pointer is unset):
// "pt…" Portuguese, "en…" English, "es…" Spanish, anything else Portuguese.
InterfaceLanguage LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);
// The same, from this process's environment.
InterfaceLanguage SystemLanguage();

// The language a window starts in: the one lang.txt (in configDir) names,
// else the system's. Never throws: a lang.txt that cannot be read counts as 1,
// and the start-up says what is wrong with it when it reads it again.
InterfaceLanguage StartLanguage(const std::string& configDir);

// Makes the program's own messages (base/message_language.h) speak the
// interface language.
void SpeakMessagesIn(InterfaceLanguage language);

}  // namespace lumeira
