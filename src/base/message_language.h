#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lumeira {

// The language of the program's own messages: the errors, questions and
// notices it writes itself, as opposed to the texts of the language files.
// Such a message is often made far from the interface's state (an error thrown
// deep in a file read), so the language is one for the whole process. The
// window sets it with its interface language; until then, and in the
// command-line tools unless they set it, it is Portuguese.
enum class MessageLanguage { Portuguese, English, Spanish };

void SetMessageLanguage(MessageLanguage language);
MessageLanguage CurrentMessageLanguage();

// One of the program's own texts, in the language of its messages, as
// Windows-1252 (the sources write the three in UTF-8, as for W()). "{1}",
// "{2}"… in the text stand for values, put in as they are: a path keeps the
// bytes the system gave it.
std::string Say(std::string_view portuguese, std::string_view english, std::string_view spanish,
                std::initializer_list<std::string_view> values = {});

// What is said of a failure that carries no message of its own.
std::string UnknownErrorMessage();

}  // namespace lumeira
