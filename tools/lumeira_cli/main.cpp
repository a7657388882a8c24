// lumeira-cli: the reading pane and the search from the command line.
//
//   lumeira-cli ref REF [--edition 1|2|3] [--appdir DIR]
//   lumeira-cli search QUERY [--scope ot|nt|all] [--exact] [--whole] [--highlight]
//                            [--edition 1|2|3] [--appdir DIR]
//
// Files are Windows-1252; the terminal gets UTF-8 and the arguments are read as
// UTF-8. Exit status: 0 shown, 1 nothing to show (with the reason on standard
// error) or an error, 2 a bad command line.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/program_directory.h"
#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "i18n/language_file.h"
#include "navigation/reference.h"
#include "scripture/loader.h"
#include "search/search_command.h"

namespace {

using namespace lumeira;

int Usage() {
  std::cerr << "usage: lumeira-cli ref REF [--edition 1|2|3] [--appdir DIR]\n"
               "       lumeira-cli search QUERY [--scope ot|nt|all] [--exact] [--whole]"
               " [--highlight] [--edition 1|2|3] [--appdir DIR]\n";
  return 2;
}

// CR LF line ends to LF.
std::string UnixLineEnds(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Bible text: Windows-1252 to UTF-8.
std::string ForTerminal(const std::string& cp1252) {
  return Cp1252ToUtf8(UnixLineEnds(cp1252));
}

// A message on standard error. Core's messages are Windows-1252 but may carry a
// path from outside in UTF-8.
void SayError(const std::string& message) {
  std::cerr << MessageToUtf8(UnixLineEnds(message)) << "\n";
}

// The window stays silent when there is nothing to search; here a line says why.
std::string NothingSearchedReason(QueryWords::Status status) {
  switch (status) {
    case QueryWords::Status::WordTooShort:
      return "lumeira-cli: nothing searched: every word needs 2 or more characters.";
    case QueryWords::Status::SameWordTwice:
      return "lumeira-cli: nothing searched: the same word is given twice.";
    default:
      return "lumeira-cli: nothing searched.";
  }
}

struct Options {
  std::string command;
  std::string argument;
  std::string appDir;
  int edition = 0;
  int scope = 3;
  bool exact = false;
  bool whole = false;
  bool highlight = false;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--appdir") {
      const char* v = value();
      if (!v) return false;
      o.appDir = v;
    } else if (a == "--edition") {
      const char* v = value();
      if (!v) return false;
      const std::string e = v;
      if (e != "1" && e != "2" && e != "3") return false;
      o.edition = std::stoi(e);
    } else if (a == "--scope") {
      const char* v = value();
      if (!v) return false;
      const std::string s = v;
      if (s == "ot") {
        o.scope = 1;
      } else if (s == "nt") {
        o.scope = 2;
      } else if (s == "all") {
        o.scope = 3;
      } else {
        return false;
      }
    } else if (a == "--exact") {
      o.exact = true;
    } else if (a == "--whole") {
      o.whole = true;
    } else if (a == "--highlight") {
      o.highlight = true;
    } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      return false;
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() != 2) return false;
  o.command = positional[0];
  o.argument = positional[1];
  return o.command == "ref" || o.command == "search";
}

int ShowReference(AppState& state, const std::string& reference) {
  state.Navigation.ReferenceText = reference;
  state.Navigation.FreshReference = true;
  state.Navigation.ShowReference = true;
  const LookupOutcome outcome = LookupReference(state.Navigation, state.Scripture, state.Search);
  for (const auto& message : outcome.Messages) SayError(message);
  if (!outcome.Found) return 1;
  std::cout << ForTerminal(PassageDisplayText(state.Navigation, state.Scripture.ScriptureText,
                                              state.Navigation.ReferenceText));
  return 0;
}

int CurrentSecond() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(now).count() % 60);
}

int Search(AppState& state, const std::string& query) {
  const BoxRequest request = ParseBoxRequest(query);
  if (request.RequestKind == BoxRequest::Kind::Ignore) {
    SayError(
        "lumeira-cli: nothing searched: the text needs 2 or more characters (a run of spaces "
        "counts as one).");
    return 1;
  }
  if (request.RequestKind == BoxRequest::Kind::Reference) return ShowReference(state, request.Text);
  const int start = CurrentSecond();
  const SearchOutcome outcome =
      RunSearch(state.Search, state.Scripture.ScriptureText, request.Text, query);
  if (outcome.SearchStatus == SearchOutcome::Status::Silent) {
    SayError(NothingSearchedReason(outcome.WordsStatus));
    return 1;
  }
  if (outcome.SearchStatus != SearchOutcome::Status::Found) {
    SayError(outcome.Message);
    return 1;
  }
  const SearchOutput output = BuildSearchOutput(state.Search, state.Language, outcome,
                                                ElapsedSeconds(start, CurrentSecond()));
  std::cout << ForTerminal(output.ResultsText) << ForTerminal(output.StatusText) << "\n";
  CleanUpSearch(state.Search);
  return 0;
}

// Whatever went to standard output must have reached it: a full disk or a
// closed pipe is an error, not a success.
int CheckOutput(int status) {
  std::cout.flush();
  if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout) {
    const int error = errno;
    std::cerr << "lumeira-cli: cannot write the output: " << std::strerror(error) << "\n";
    return 1;
  }
  return status;
}

int Run(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return Usage();
  try {
    AppState state;
    const char* environment = std::getenv("LUMEIRA_APPDIR");
    state.AppDir = ResolveProgramDirectory(options.appDir, environment ? environment : "",
                                           ProgramFolder(argv[0]));
    state.Language.UiLanguage = ReadChoiceFile(state.AppDir + "lang.txt");
    state.Scripture.BibleEdition =
        options.edition ? options.edition : ReadChoiceFile(state.AppDir + "langb.txt");
    const std::string languagePath = state.AppDir + LanguageFileName(state.Language.UiLanguage);
    if (FileExists(languagePath)) state.Language.LanguageFile = ReadLanguageFile(languagePath);
    if (state.Scripture.BibleEdition == 1) LoadAcfText(state.Scripture, state.AppDir);
    LoadEditionText(state.Scripture, state.AppDir, state.Scripture.BibleEdition,
                    EditionRead::Mapped);
    state.Scripture.Books = BookTablesFor(state.Scripture.BibleEdition);

    state.Search.Scan.SearchScope = options.scope;
    state.Search.Scan.ExactMode = options.exact ? 1 : 0;
    state.Search.Scan.WholeWordMode = options.whole ? 1 : 0;
    state.Search.Scan.HighlightMode = options.highlight ? 1 : 0;
    const std::string argument = Utf8ToCp1252(options.argument);
    return options.command == "ref" ? ShowReference(state, argument) : Search(state, argument);
  } catch (const LumeiraError& e) {
    SayError(e.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return CheckOutput(Run(argc, argv));
}
