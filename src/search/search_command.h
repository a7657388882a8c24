#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language_state.h"
#include "search/scanner.h"
#include "search/search_state.h"

namespace lumeira {

// What the search box asks for.
struct BoxRequest {
  enum class Kind { Ignore, Reference, Search };
  Kind RequestKind = Kind::Ignore;
  std::string Text;  // the reference after "#", or the query with its space runs collapsed
};

// Reads the box text (BUSCAR or Enter): shorter than 2 bytes is ignored; runs of
// spaces become one; a leading "#" makes a reference of the rest.
BoxRequest ParseBoxRequest(std::string_view boxText);

// Up to three words of a query, separated by "/" or "\". A word shorter than 2
// bytes or the same word twice ends the search silently in the window; the
// status says which, for the command line.
struct QueryWords {
  enum class Status { Ok, WordTooShort, SameWordTwice, TooManyWords };
  Status QueryStatus = Status::Ok;
  std::array<std::string, 3> Words;
};
QueryWords SplitQuery(std::string_view query);

std::string TooManyWordsMessage();
std::string NotFoundMessage();

// How a search ended, and what the output needs from it.
struct SearchOutcome {
  enum class Status { Silent, TooManyWords, NotFound, Found };
  Status SearchStatus = Status::Silent;
  QueryWords::Status WordsStatus = QueryWords::Status::Ok;  // why a search was silent
  std::string QueryShown;
  std::size_t Hits = 0;
  // The message to show, if any (too many words, not found).
  std::string Message;
};

// Scans the text for the words of the query and leaves the final rows in
// search.Results (several words: the rows of word 1 whose verse the other words
// hit too). boxText is the search box as typed, shown as the query of a
// several-word search.
SearchOutcome RunSearch(SearchState& search, ScanText text, std::string_view query,
                        std::string_view boxText, ScanProgress* progress = nullptr);

// What a successful search shows.
struct SearchOutput {
  std::vector<std::string> Rows;  // the list rows: "07-Book 3.16 [2]"
  std::string ResultsText;        // for the reading pane
  std::string StatusText;         // third status panel
  std::string SearchTitle;
  int ListPrefixWidth = 0;
};

// Builds the rows, results text, status text and title of a found search from
// search.Results; the interface texts come from lines 66..73 of the language
// file.
SearchOutput BuildSearchOutput(const SearchState& search, const LanguageState& language,
                               const SearchOutcome& outcome, int elapsedSeconds,
                               ScanProgress* progress = nullptr);

// The search time the results show: the whole seconds of a span read on a
// monotonic clock, plus 1 (never zero). A wall clock set back or forward
// during the search does not change it.
int ElapsedSeconds(std::chrono::steady_clock::duration elapsed);

// After every search that reached the scanning: bars hidden, tables emptied.
void CleanUpSearch(SearchState& search, ScanProgress* progress = nullptr);

}  // namespace lumeira
