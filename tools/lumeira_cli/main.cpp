// lumeira-cli: the reading pane and the search from the command line.
//
//   lumeira-cli ref REF [--edition 1|2|3] [--appdir DIR]
//   (without --edition: the edition the window chose last, else the first
//   one installed)
//   lumeira-cli ref REF --edition E,E[,E] [--appdir DIR]   (editions side by side)
//   lumeira-cli search QUERY [--scope ot|nt|all] [--exact] [--whole] [--highlight]
//                            [--edition 1|2|3] [--appdir DIR]
//   lumeira-cli strong NUMBER [--scope ot|nt|all] [--edition 1|2|3] [--appdir DIR]
//   (the verses whose words carry a Strong's number, "H0430" or "G26"; a
//   search for a number does the same in an edition that has them)
//   lumeira-cli commentary REF [--module NAME] [--edition 1|2|3] [--appdir DIR]
//   (without --module: the commentary the window chose last, else the first
//   one installed)
//
// REF is what the search box takes after "#": a passage ("jo 3.16",
// "gn 1-3", "jo 3.16-4.2") or several separated by ";" ("jo 3.16; 4.2; sl 23").
//
// Files are Windows-1252; the terminal gets UTF-8 and the arguments are read as
// UTF-8. Exit status: 0 shown, 1 nothing to show (with the reason on standard
// error) or an error, 2 a bad command line.

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "base/choice_file.h"
#include "base/command_line.h"
#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/folding.h"
#include "base/parsing.h"
#include "base/program_paths.h"
#include "commentary/commentary_file.h"
#include "commentary/commentary_text.h"
#include "commentary/installed_commentaries.h"
#include "i18n/language_file.h"
#include "navigation/parallel_text.h"
#include "navigation/reference.h"
#include "navigation/reference_list.h"
#include "scripture/data_files.h"
#include "scripture/loader.h"
#include "search/search_command.h"
#include "strongs/strong_library.h"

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

// Output goes through stdio alone: the tool does without the iostreams and the
// locale they set up before main(), which a short run would pay for.
void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

void WriteLine(std::FILE* stream, std::string_view text) {
  Write(stream, text);
  std::fputc('\n', stream);
}

int Usage(std::FILE* out = stderr) {
  Write(out,
        "usage: lumeira-cli ref REF [--edition 1|2|3] [--appdir DIR]\n"
        "       lumeira-cli ref REF --edition E,E[,E] [--appdir DIR]"
        "   (two or three editions side by side)\n"
        "       lumeira-cli search QUERY [--scope ot|nt|all] [--exact] [--whole]"
        " [--highlight] [--edition 1|2|3] [--appdir DIR]\n"
        "       lumeira-cli strong NUMBER [--scope ot|nt|all] [--edition 1|2|3] [--appdir DIR]"
        "   (H0430, G26)\n"
        "       lumeira-cli commentary REF [--module NAME] [--edition 1|2|3] [--appdir DIR]\n"
        "       lumeira-cli --help | --version\n"
        "Options take their value after a blank or an \"=\"; each may be given once.\n");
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

// Bible text to standard output: CR LF line ends to LF and Windows-1252 to
// UTF-8 in one pass, through a buffer of fixed size, so that a large result
// costs no copies of itself.
void WriteForTerminal(std::string_view cp1252) {
  static const auto utf8 = [] {
    std::array<std::string, 256> table;
    for (int b = 0; b < 256; ++b) table[b] = Cp1252ToUtf8(std::string(1, static_cast<char>(b)));
    table['\r'] = "\n";
    return table;
  }();
  char buffer[1 << 14];
  std::size_t used = 0;
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    const auto byte = static_cast<unsigned char>(cp1252[i]);
    if (used + 4 > sizeof buffer) {
      std::fwrite(buffer, 1, used, stdout);
      used = 0;
    }
    if (byte < 0x80 && byte != '\r') {
      buffer[used++] = static_cast<char>(byte);
      continue;
    }
    const std::string& bytes = utf8[byte];
    std::memcpy(buffer + used, bytes.data(), bytes.size());
    used += bytes.size();
    if (byte == '\r' && i + 1 < cp1252.size() && cp1252[i + 1] == '\n') ++i;
  }
  std::fwrite(buffer, 1, used, stdout);
}

// A message on standard error. Core's messages are Windows-1252 but may carry a
// path from outside in UTF-8.
void SayError(const std::string& message) {
  WriteLine(stderr, MessageToUtf8(UnixLineEnds(message)));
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
  std::string module;               // the commentary's; the stored one when empty
  std::optional<Edition> edition;   // the stored one when not given
  std::vector<Edition> sideBySide;  // two or three editions for a parallel ref
  Scope scope = Scope::WholeBible;
  bool exact = false;
  bool whole = false;
  bool highlight = false;
  bool help = false;
  bool version = false;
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
                                                                         {"module", true},
                                                                         {"help", false, "h"},
                                                                         {"version", false}});
  Options o;
  o.help = line.Has("help");
  o.version = line.Has("version");
  if (o.help || o.version) return o;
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
  o.module = line.Value("module").value_or("");
  if (line.Positional.size() != 2) throw UsageError("A command and its text are needed.");
  o.command = line.Positional[0];
  o.argument = line.Positional[1];
  if (o.command != "ref" && o.command != "search" && o.command != "strong" &&
      o.command != "commentary") {
    throw UsageError("Unknown command \"" + o.command + "\".");
  }
  if (!o.sideBySide.empty() && o.command != "ref") {
    throw UsageError("Several editions are shown side by side by ref only.");
  }
  if (o.command == "strong" && !ParseStrongNumber(o.argument)) {
    throw UsageError("\"" + o.argument +
                     "\" is no Strong's number: H or G and its number, as H0430 or G26.");
  }
  if (!o.module.empty() && o.command != "commentary") {
    throw UsageError("A module is chosen by commentary only.");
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
  WriteForTerminal(passages.DisplayText);
  return 0;
}

// The verses of one reference, looked up as the window looks it up; none
// when it finds nothing (the lookup's messages said on standard error).
std::optional<PassageSpan> LookUpSpan(CliState& state, const std::string& reference) {
  state.Navigation.ReferenceText = reference;
  state.Navigation.FreshReference = true;
  state.Navigation.ShowReference = true;
  const LookupOutcome outcome = LookupReference(state.Navigation, state.Scripture, state.Search);
  for (const auto& message : outcome.Messages) SayError(message);
  if (!outcome.Found) return std::nullopt;
  return SpanOfReference(state.Navigation.Reference, outcome.BookIndex);
}

// The passage found in the first edition, verse by verse in every edition.
int ShowSideBySide(CliState& state, const std::vector<Edition>& editions,
                   const std::string& reference) {
  const auto span = LookUpSpan(state, reference);
  if (!span) return 1;
  std::vector<ScriptureStore> stores(editions.size());
  std::vector<ParallelSource> columns;
  for (std::size_t i = 0; i < editions.size(); ++i) {
    ScriptureStore& store = stores[i];
    store.BibleEdition = editions[i];
    if (editions[i] == Edition::Portuguese) LoadAcfText(store, state.Paths);
    LoadEditionText(store, state.Paths, editions[i], EditionRead::Mapped);
    columns.push_back({store.ScriptureText.View(), &BookTablesFor(editions[i])});
  }
  const auto rows = AlignPassage(columns, *span);
  Write(stdout, Cp1252ToUtf8(ParallelPlainText(rows)));
  return 0;
}

// The commentary's entries on the passage found: each under its title, its
// headings and paragraphs one a line, references by their labels.
int ShowCommentary(CliState& state, const std::string& reference, const std::string& module) {
  const auto installed = InstalledCommentaries(state.Paths);
  if (installed.empty()) {
    SayError(
        "lumeira-cli: no commentary is installed; lumeira-import makes one from a SWORD "
        "commentary module (see lumeira-import --help).");
    return 1;
  }
  std::optional<std::size_t> chosen;
  if (module.empty()) {
    chosen = ChosenCommentary(installed, ReadCommentaryChoice(state.Paths.ConfigDir).Module);
  } else {
    for (std::size_t i = 0; i < installed.size() && !chosen; ++i) {
      if (LowerAscii(installed[i].Name) == LowerAscii(module)) chosen = i;
    }
    if (!chosen) {
      std::string names;
      for (const auto& commentary : installed) names += " " + commentary.Name;
      SayError("lumeira-cli: no commentary \"" + module + "\" is installed; there are:" + names);
      return 1;
    }
  }
  const InstalledCommentary& commentary = installed[*chosen];
  if (!commentary.Problem.empty()) throw FileError(commentary.Path, commentary.Problem);
  CommentaryFile file(commentary.Path);

  const auto span = LookUpSpan(state, reference);
  if (!span) return 1;
  const auto entries = file.EntriesFor({span->BookIndex + 1, span->FirstChapter, span->FirstVerse,
                                        span->LastChapter, span->LastVerse});
  if (entries.empty()) {
    SayError("lumeira-cli: " + file.Name() + " says nothing on " + Cp1252ToUtf8(reference) + ".");
    return 1;
  }
  const auto& names = state.Scripture.Books.BookNames;
  bool first = true;
  for (const CommentaryEntry& entry : entries) {
    if (!first) std::fputc('\n', stdout);
    first = false;
    const std::string& bookName = names[static_cast<std::size_t>(entry.Verses.Book - 1)];
    WriteLine(stdout, Cp1252ToUtf8(EntryTitle(entry.Verses, bookName)));
    for (const std::string& paragraph : entry.Paragraphs) {
      WriteLine(stdout, CommentaryPlainText(ParseCommentaryParagraph(paragraph)));
    }
  }
  return 0;
}

// The monotonic clock the search's elapsed time is counted on.
// LUMEIRA_FIXED_SECOND (set to anything) holds it still, so that a test can
// compare the whole output.
std::chrono::steady_clock::time_point SearchClock() {
  if (std::getenv("LUMEIRA_FIXED_SECOND") != nullptr) return {};
  return std::chrono::steady_clock::now();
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
  const auto start = SearchClock();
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
                                                ElapsedSeconds(SearchClock() - start));
  WriteForTerminal(output.ResultsText);
  WriteForTerminal(output.StatusText);
  std::fputc('\n', stdout);
  CleanUpSearch(state.Search);
  return 0;
}

// Whatever went to standard output must have reached it: a full disk or a
// closed pipe is an error, not a success.
int CheckOutput(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    const int error = errno;
    WriteLine(stderr, std::string("lumeira-cli: cannot write the output: ") + std::strerror(error));
    return 1;
  }
  return status;
}

// Without --edition, the edition the window opens: the one it last chose
// (langb.txt) when its text is at hand, else the first one that is. With none
// at hand the chosen one is asked for, and its message says how to make it.
Edition StartEdition(CliState& state) {
  const Edition stored = *EditionFromNumber(ReadChoiceFile(state.Paths.ConfigDir + "langb.txt"));
  const auto available = [&state](Edition edition) {
    if (edition == Edition::Portuguese) return LoadAcfText(state.Scripture, state.Paths);
    return EditionAvailable(state.Scripture, state.Paths, edition);
  };
  if (available(stored)) return stored;
  for (const Edition edition : kEditions) {
    if (edition != stored && available(edition)) return edition;
  }
  return stored;
}

// For a number search without --edition: the start edition when its words carry
// numbers, else the first edition at hand whose words do.
Edition EditionWithNumbers(CliState& state, Edition start) {
  const auto hasNumbers = [&state](Edition edition) {
    return FileExists(
        DataFilePath(state.Paths, StrongTags::SideFileName(EditionFileName(edition))));
  };
  if (hasNumbers(start)) return start;
  for (const Edition edition : kEditions) {
    if (edition != Edition::Portuguese && hasNumbers(edition) &&
        EditionAvailable(state.Scripture, state.Paths, edition)) {
      return edition;
    }
  }
  return start;
}

int Run(int argc, char** argv) {
  Options options;
  try {
    options = ParseOptions(argc, argv);
  } catch (const UsageError& e) {
    WriteLine(stderr, std::string("lumeira-cli: ") + e.what());
    return Usage();
  }
  if (options.help) {
    Usage(stdout);
    return 0;
  }
  if (options.version) {
    Write(stdout, "lumeira-cli " LUMEIRA_VERSION "\n");
    return 0;
  }
  CliState state;
  state.Paths = ResolveProgramPaths(ToolPathSources(options.appDir, argv[0]));
  state.Language.UiLanguage =
      *LanguageFromNumber(ReadChoiceFile(state.Paths.ConfigDir + "lang.txt"));
  state.Scripture.BibleEdition = options.edition ? *options.edition : StartEdition(state);
  if (options.command == "strong" && !options.edition) {
    state.Scripture.BibleEdition = EditionWithNumbers(state, state.Scripture.BibleEdition);
  }
  const std::string languagePath =
      state.Paths.DataDir + LanguageFileName(state.Language.UiLanguage);
  if (FileExists(languagePath)) state.Language.LanguageFile = ReadLanguageFile(languagePath);
  if (state.Scripture.BibleEdition == Edition::Portuguese) {
    LoadAcfText(state.Scripture, state.Paths);
  }
  LoadEditionText(state.Scripture, state.Paths, state.Scripture.BibleEdition, EditionRead::Mapped);
  state.Scripture.Books = BookTablesFor(state.Scripture.BibleEdition);
  const std::string argument = Utf8ToCp1252(options.argument);
  // The side file is read only for a query that names a number: a word search
  // pays nothing for it.
  if (options.command == "strong" || (options.command == "search" && ParseStrongNumber(argument))) {
    StrongLibrary library(state.Paths);
    state.Search.Tags = library.TagsOf(state.Scripture.BibleEdition, state.Scripture.ScriptureText);
    if (!state.Search.Tags && options.command == "strong") {
      SayError("lumeira-cli: edition " +
               std::to_string(EditionNumber(state.Scripture.BibleEdition)) +
               " has no Strong's numbers: import it from a module whose words carry them "
               "(lumeira-import --edition 2 engKJV2006eb), or choose another with --edition.");
      return 1;
    }
  }

  state.Search.Scan.SearchScope = options.scope;
  state.Search.Scan.ExactMode = options.exact;
  state.Search.Scan.WholeWordMode = options.whole;
  state.Search.Scan.HighlightMode = options.highlight;
  if (!options.sideBySide.empty()) return ShowSideBySide(state, options.sideBySide, argument);
  if (options.command == "commentary") return ShowCommentary(state, argument, options.module);
  return options.command == "ref" ? ShowReference(state, argument) : Search(state, argument);
}

// A short run's heap is touched page by page, and every first touch is a page
// fault; on a virtual machine each costs tens of microseconds, more than the
// search itself. The first megabyte of heap is therefore laid in with one
// call, kept by malloc after it is freed, and the run's allocations find it
// ready. Where the call is not known the heap simply grows as usual.
void PrepareHeap() {
#if defined(MADV_POPULATE_WRITE) && defined(M_TRIM_THRESHOLD)
  constexpr std::size_t kHeapBytes = std::size_t{1} << 20;
  mallopt(M_MMAP_THRESHOLD, 4 * kHeapBytes);  // from the heap, not a mapping of its own
  mallopt(M_TRIM_THRESHOLD, 8 * kHeapBytes);  // kept when freed
  void* block = std::malloc(kHeapBytes);
  if (!block) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto from = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(block) + kHeapBytes) & ~(page - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
  std::free(block);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  PrepareHeap();
  // A damaged or missing file is told in the terminal's language.
  SpeakMessagesIn(SystemLanguage());
  // Nothing may end the tool with an abort: every failure is a line on standard
  // error and status 1.
  try {
    return CheckOutput(Run(argc, argv));
  } catch (const LumeiraError& e) {
    SayError(e.what());
  } catch (const std::bad_alloc&) {
    Write(stderr, "lumeira-cli: out of memory\n");
  } catch (const std::exception& e) {
    WriteLine(stderr, "lumeira-cli: " + MessageToUtf8(e.what()));
  } catch (...) {
    Write(stderr, "lumeira-cli: unexpected error\n");
  }
  return 1;
}
