// lumeira-cli: the reading pane and the search from the command line.
//
//   lumeira-cli ref REF [--edition 1|2|3] [--appdir DIR]
//   lumeira-cli ref REF --edition E,E[,E] [--appdir DIR]   (editions side by side)
//   lumeira-cli search QUERY [--scope ot|nt|all] [--exact] [--whole] [--highlight]
//                            [--edition 1|2|3] [--appdir DIR]
//
// REF is what the search box takes after "#": a passage ("jo 3.16",
// "gn 1-3", "jo 3.16-4.2") or several separated by ";" ("jo 3.16; 4.2; sl 23").
//
// Files are Windows-1252; the terminal gets UTF-8 and the arguments are read as
// UTF-8. Exit status: 0 shown, 1 nothing to show (with the reason on standard
// error) or an error, 2 a bad command line.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/parsing.h"
#include "base/program_paths.h"
#include "i18n/language_file.h"
#include "navigation/parallel_text.h"
#include "navigation/reference.h"
#include "navigation/reference_list.h"
#include "scripture/loader.h"
#include "search/search_command.h"

namespace {

using namespace lumeira;

// The parts of the program's state a lookup and a search need, without the
// window's (and without what the web and mail panels link).
struct CliState {
  ProgramPaths Paths;
  ScriptureStore Scripture;
  SearchState Search;
  NavigationState Navigation;
  LanguageState Language;
};

int Usage(std::ostream& out = std::cerr) {
  out << "usage: lumeira-cli ref REF [--edition 1|2|3] [--appdir DIR]\n"
         "       lumeira-cli ref REF --edition E,E[,E] [--appdir DIR]"
         "   (two or three editions side by side)\n"
         "       lumeira-cli search QUERY [--scope ot|nt|all] [--exact] [--whole]"
         " [--highlight] [--edition 1|2|3] [--appdir DIR]\n"
         "Options take their value after a blank or an \"=\"; each may be given once.\n";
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
  std::optional<Edition> edition;   // the stored one when not given
  std::vector<Edition> sideBySide;  // two or three editions for a parallel ref
  Scope scope = Scope::WholeBible;
  bool exact = false;
  bool whole = false;
  bool highlight = false;
  bool help = false;
};

// The command line by the rule of every Lumeira program (base/command_line.h).
// Throws UsageError.
Options ParseOptions(int argc, char** argv) {
  const CommandLine line =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), {{"appdir", true},
                                                                         {"edition", true},
                                                                         {"scope", true},
                                                                         {"exact", false},
                                                                         {"whole", false},
                                                                         {"highlight", false},
                                                                         {"help", false, "h"}});
  Options o;
  o.help = line.Has("help");
  if (o.help) return o;
  o.appDir = line.Value("appdir").value_or("");
  if (const auto edition = line.Value("edition")) {
    // "2,3": the editions side by side, in that order.
    std::string_view rest = *edition;
    while (true) {
      const std::size_t comma = rest.find(',');
      const std::string_view piece = rest.substr(0, comma);
      const auto one = EditionFromNumber(ParseSmallInteger(piece).value_or(0));
      if (!one) {
        throw UsageError("Unknown edition \"" + std::string(piece) +
                         "\": the editions are 1, 2 and 3.");
      }
      for (const Edition earlier : o.sideBySide) {
        if (earlier == *one) throw UsageError("Edition " + std::string(piece) + " given twice.");
      }
      o.sideBySide.push_back(*one);
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    o.edition = o.sideBySide.front();
    if (o.sideBySide.size() == 1) o.sideBySide.clear();
  }
  if (const auto scope = line.Value("scope")) {
    if (*scope == "ot") {
      o.scope = Scope::OldTestament;
    } else if (*scope == "nt") {
      o.scope = Scope::NewTestament;
    } else if (*scope != "all") {
      throw UsageError("Unknown scope \"" + *scope + "\": the scopes are ot, nt and all.");
    }
  }
  o.exact = line.Has("exact");
  o.whole = line.Has("whole");
  o.highlight = line.Has("highlight");
  if (line.Positional.size() != 2) throw UsageError("A command and its text are needed.");
  o.command = line.Positional[0];
  o.argument = line.Positional[1];
  if (o.command != "ref" && o.command != "search") {
    throw UsageError("Unknown command \"" + o.command + "\".");
  }
  if (!o.sideBySide.empty() && o.command != "ref") {
    throw UsageError("Several editions are shown side by side by ref only.");
  }
  return o;
}

int ShowReference(CliState& state, const std::string& reference) {
  state.Navigation.ReferenceText = reference;
  state.Navigation.FreshReference = true;
  state.Navigation.ShowReference = true;
  const PassageListLookup passages =
      LookupReferenceList(state.Navigation, state.Scripture, state.Search);
  for (const auto& message : passages.Outcome.Messages) SayError(message);
  if (!passages.Outcome.Found) return 1;
  std::cout << ForTerminal(passages.DisplayText);
  return 0;
}

// The passage found in the first edition, verse by verse in every edition.
int ShowSideBySide(CliState& state, const std::vector<Edition>& editions,
                   const std::string& reference) {
  state.Navigation.ReferenceText = reference;
  state.Navigation.FreshReference = true;
  state.Navigation.ShowReference = true;
  const LookupOutcome outcome = LookupReference(state.Navigation, state.Scripture, state.Search);
  for (const auto& message : outcome.Messages) SayError(message);
  if (!outcome.Found) return 1;
  std::vector<ScriptureStore> stores(editions.size());
  std::vector<ParallelSource> columns;
  for (std::size_t i = 0; i < editions.size(); ++i) {
    ScriptureStore& store = stores[i];
    store.BibleEdition = editions[i];
    if (editions[i] == Edition::Portuguese) LoadAcfText(store, state.Paths);
    LoadEditionText(store, state.Paths, editions[i], EditionRead::Mapped);
    columns.push_back({store.ScriptureText.View(), &BookTablesFor(editions[i])});
  }
  const auto rows =
      AlignPassage(columns, SpanOfReference(state.Navigation.Reference, outcome.BookIndex));
  std::cout << Cp1252ToUtf8(ParallelPlainText(rows));
  return 0;
}

// The seconds field of the wall clock, which the search's elapsed time is
// counted from. LUMEIRA_FIXED_SECOND (0..59) holds it still, so that a test
// can compare the whole output.
int CurrentSecond() {
  if (const char* fixed = std::getenv("LUMEIRA_FIXED_SECOND")) {
    if (const auto second = ParseSmallInteger(fixed); second && *second < 60) return *second;
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(now).count() % 60);
}

int Search(CliState& state, const std::string& query) {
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
  try {
    options = ParseOptions(argc, argv);
  } catch (const UsageError& e) {
    std::cerr << "lumeira-cli: " << e.what() << "\n";
    return Usage();
  }
  if (options.help) {
    Usage(std::cout);
    return 0;
  }
  CliState state;
  state.Paths = ResolveProgramPaths(ToolPathSources(options.appDir, argv[0]));
  state.Language.UiLanguage =
      *LanguageFromNumber(ReadChoiceFile(state.Paths.ConfigDir + "lang.txt"));
  state.Scripture.BibleEdition = options.edition.value_or(
      *EditionFromNumber(ReadChoiceFile(state.Paths.ConfigDir + "langb.txt")));
  const std::string languagePath =
      state.Paths.DataDir + LanguageFileName(state.Language.UiLanguage);
  if (FileExists(languagePath)) state.Language.LanguageFile = ReadLanguageFile(languagePath);
  if (state.Scripture.BibleEdition == Edition::Portuguese) {
    LoadAcfText(state.Scripture, state.Paths);
  }
  LoadEditionText(state.Scripture, state.Paths, state.Scripture.BibleEdition, EditionRead::Mapped);
  state.Scripture.Books = BookTablesFor(state.Scripture.BibleEdition);

  state.Search.Scan.SearchScope = options.scope;
  state.Search.Scan.ExactMode = options.exact;
  state.Search.Scan.WholeWordMode = options.whole;
  state.Search.Scan.HighlightMode = options.highlight;
  const std::string argument = Utf8ToCp1252(options.argument);
  if (!options.sideBySide.empty()) return ShowSideBySide(state, options.sideBySide, argument);
  return options.command == "ref" ? ShowReference(state, argument) : Search(state, argument);
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing may end the tool with an abort: every failure is a line on standard
  // error and status 1.
  try {
    return CheckOutput(Run(argc, argv));
  } catch (const LumeiraError& e) {
    SayError(e.what());
  } catch (const std::bad_alloc&) {
    std::cerr << "lumeira-cli: out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << "lumeira-cli: " << MessageToUtf8(e.what()) << "\n";
  } catch (...) {
    std::cerr << "lumeira-cli: unexpected error\n";
  }
  return 1;
}
