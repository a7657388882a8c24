/*
 * Turns the text typed in the search box into result rows, and those rows into the status line,
 * results text, title and list. SplitQuery cuts the query into at most three words; RunSearch then
 * takes one of three paths: a tag lookup, a scan for one word, or a scan per word whose verses are
 * intersected. The rows stay in search.Results, where BuildSearchOutput reads them beside the
 * outcome RunSearch returned. CleanUpSearch empties those results, so it has to come after the
 * output is built.
 */
#include "search/search_command.h"

#include <algorithm>
#include <unordered_set>

#include "base/cp1252.h"
#include "base/folding.h"
#include "i18n/language_lines.h"
#include "search/highlight.h"

namespace lumeira {

namespace {

// A "/" anywhere wins over a "\" that stands before it: "ab\cd/ef" is cut at index 5, and the "\"
// left in the first piece later makes SplitQuery answer TooManyWords.
std::size_t FirstSeparator(std::string_view text) {
  std::size_t p = text.find('/');
  if (p == std::string_view::npos) p = text.find('\\');
  return p;  // 0-based, npos when none
}

// Zero counts as one digit, so the width is at least 1.
int DigitCount(std::size_t value) {
  int digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

std::string ScopeText(const SearchState& search, const LanguageState& language) {
  switch (search.Scan.SearchScope) {
    case Scope::OldTestament:
      return language.UiText(lang_line::kOldTestament);
    case Scope::NewTestament:
      return language.UiText(lang_line::kNewTestament);
    case Scope::WholeBible:
      break;
  }
  return language.UiText(lang_line::kWholeBible);
}

// The verse texts of a tag search's rows show the words that carry the tag
// raised, as a highlighted word search shows its word: the reader does not know
// beforehand which words of the translation those are. Row k holds the hits
// from first to first + 1 + its further hits.
void RaiseTaggedWords(std::string_view text, ScanResults& results,
                      const std::vector<TagHit>& hits) {
  // Index of the current row's first hit. Rows and hits advance in step, which needs hits in the
  // very order the rows were built from.
  std::size_t first = 0;
  for (std::size_t k = 0; k < results.ResultVerses.size() && first < hits.size(); ++k) {
    const std::size_t count = 1 + static_cast<std::size_t>(results.ResultExtra[k]);
    std::string& verse = results.ResultVerses[k];
    // Position is 1-based, so one is taken off before looking back for the LF that ends the
    // previous line; on the text's first line there is none and the verse starts at 0.
    const std::size_t lineStart = text.rfind('\n', hits[first].Position - 1);
    const std::size_t verseStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    // The row's text is the line from its verse number on.
    if (text.substr(verseStart, verse.size()) == verse) {
      for (std::size_t h = first; h < first + count && h < hits.size(); ++h) {
        const std::size_t at = hits[h].Position - 1 - verseStart;
        // A hit reaching past the end of the row's text is left as it is.
        if (at + hits[h].Length > verse.size()) continue;
        const std::string raised = RaiseText(std::string_view(verse).substr(at, hits[h].Length));
        // Overwrites exactly as many bytes as the raised text has, so the verse keeps its length
        // and the offsets of the row's later hits stay valid.
        verse.replace(at, raised.size(), raised);
      }
    }
    // Advances even when the row's text did not match its line, or every later row would be paired
    // with the wrong hits.
    first += count;
  }
}

// Does for a tag what a scan does for a word. It reads search.Tags without a null check, so it may
// be called only once SearchesTag has accepted the query.
SearchOutcome SearchTag(SearchState& search, ScanText text, std::string_view tag,
                        ScanProgress* progress) {
  SearchOutcome outcome;
  ScanResults& results = search.Results;
  results.Clear();
  const std::vector<TagHit> hits = search.Tags->FindTag(tag, search.Scan.SearchScope);
  // Leaves the position at the text's end, as ScanScripture does.
  search.ScanPos = text.Text.size();
  outcome.QueryShown = std::string(tag);
  outcome.Hits = hits.size();
  if (hits.empty()) {
    outcome.SearchStatus = SearchOutcome::Status::NotFound;
    outcome.Message = NotFoundMessage();
    return outcome;
  }
  results.HitPositions.reserve(hits.size());
  for (const TagHit& hit : hits) results.HitPositions.push_back(hit.Position);
  BuildHitRows(text, search.Scan, results, progress);
  // BuildHitRows switches highlighting off for its rows, so the raising is done here, and only
  // now, since it needs the finished verses and their further-hit counts.
  RaiseTaggedWords(text.Text, results, hits);
  outcome.SearchStatus = SearchOutcome::Status::Found;
  return outcome;
}

}  // namespace

std::string TooManyWordsMessage() {
  return " Escolha 3 palavras.Choice 3 words.";
}
std::string NotFoundMessage() {
  return W("Não encontrado; Not found.");
}

// A text under two characters gives the default request. Runs of spaces shrink to one before the
// length is tested again, so two spaces alone also end as the default. A reference needs "#" as
// the very first character; a space before it makes the text a search.
BoxRequest ParseBoxRequest(std::string_view boxText) {
  BoxRequest request;
  if (boxText.size() < 2) return request;
  std::string text;
  text.reserve(boxText.size());
  for (char c : boxText) {
    if (c == ' ' && !text.empty() && text.back() == ' ') continue;
    text += c;
  }
  if (text[0] == '#') {
    request.RequestKind = BoxRequest::Kind::Reference;
    request.Text = text.substr(1);
    return request;
  }
  if (text.size() < 2) return request;
  request.RequestKind = BoxRequest::Kind::Search;
  request.Text = std::move(text);
  return request;
}

// "paz/amor/luz" is cut at 3 and the rest "amor/luz" at 4, giving three words; "paz/amor" has no
// second separator, so the whole rest becomes the second word. Words not given stay empty. The
// checks run in a fixed order, too short, repeated, too many, and the first that applies is the
// status returned.
QueryWords SplitQuery(std::string_view query) {
  QueryWords result;
  auto& w = result.Words;
  w[0] = std::string(query);
  std::string_view rest = query;
  const std::size_t p = FirstSeparator(query);  // 0-based
  if (p != std::string_view::npos && p > 0) {
    w[0] = std::string(query.substr(0, p));
    rest = query.substr(p + 1);
  }
  const std::size_t q = FirstSeparator(rest);
  if (q != std::string_view::npos && q > 0) {
    w[1] = std::string(rest.substr(0, q));
    w[2] = std::string(rest.substr(q + 1));
  } else if (p != std::string_view::npos && q == std::string_view::npos) {
    w[1] = std::string(rest);
  }
  for (const auto& word : w) {
    if (!word.empty() && word.size() < 2) {
      result.QueryStatus = QueryWords::Status::WordTooShort;
      return result;
    }
  }
  // Compares the words as typed, so "Paz" and "paz" count as different here. An absent third word
  // is empty and cannot equal either of the other two, which are non-empty at this point.
  if (!w[0].empty() && !w[1].empty() && (w[0] == w[1] || w[0] == w[2] || w[1] == w[2])) {
    result.QueryStatus = QueryWords::Status::SameWordTwice;
    return result;
  }
  // A separator still inside a word means more than three pieces, as the "cc/dd" left from
  // "aa/bb/cc/dd", or a query that begins with one.
  for (const auto& word : w) {
    if (word.find('/') != std::string::npos || word.find('\\') != std::string::npos) {
      result.QueryStatus = QueryWords::Status::TooManyWords;
      return result;
    }
  }
  return result;
}

// Queries turned away by SplitQuery return before search.Results is touched; of these, only
// TooManyWords also sets a message. For several words MultiWordMode is still on at return, until
// CleanUpSearch or the next call resets it.
SearchOutcome RunSearch(SearchState& search, ScanText text, std::string_view query,
                        std::string_view boxText, ScanProgress* progress) {
  SearchOutcome outcome;
  search.Scan.MultiWordMode = false;
  const QueryWords words = SplitQuery(query);
  outcome.WordsStatus = words.QueryStatus;
  if (words.QueryStatus == QueryWords::Status::WordTooShort ||
      words.QueryStatus == QueryWords::Status::SameWordTwice) {
    return outcome;
  }
  if (words.QueryStatus == QueryWords::Status::TooManyWords) {
    outcome.SearchStatus = SearchOutcome::Status::TooManyWords;
    outcome.Message = TooManyWordsMessage();
    return outcome;
  }

  // A third word is only ever set beside a non-empty second one, so an empty second word is enough
  // to tell a one-word query.
  if (words.Words[1].empty() && SearchesTag(search.Tags.get(), text.Text, words.Words[0])) {
    return SearchTag(search, text, words.Words[0], progress);
  }

  ScanResults& results = search.Results;
  auto notFound = [&]() {
    outcome.SearchStatus = SearchOutcome::Status::NotFound;
    outcome.Message = NotFoundMessage();
    return outcome;
  };

  if (words.Words[1].empty()) {
    ScanScripture(text, search.ScanPos, words.Words[0], search.Scan, results, 1, progress);
    outcome.QueryShown = words.Words[0];
    outcome.Hits = results.HitPositions.size();
    if (outcome.Hits == 0) return notFound();
    outcome.SearchStatus = SearchOutcome::Status::Found;
    return outcome;
  }

  // Several words: every word must hit the same verse; only the first word's
  // scan takes verse texts.
  search.Scan.MultiWordMode = true;
  outcome.QueryShown = std::string(boxText);
  ScanScripture(text, search.ScanPos, words.Words[0], search.Scan, results, 1, progress);
  if (results.HitPositions.empty()) return notFound();
  // The next scan begins by clearing results, so the first word's references and verses are moved
  // out and its matched form copied before it runs.
  std::vector<std::string> refs1 = std::move(results.ResultRefs);
  std::vector<std::string> verses1 = std::move(results.ResultVerses);
  std::array<std::pair<std::string, std::string>, 3> pairs;
  pairs[0] = {results.MatchedForm, results.MatchedUpper};

  ScanScripture(text, search.ScanPos, words.Words[1], search.Scan, results, 2, progress);
  if (results.HitPositions.empty()) return notFound();
  // Only membership matters for the later words, so their references go into sets; row order and
  // verse text come from the first word.
  const std::unordered_set<std::string> refs2(results.ResultRefs.begin(), results.ResultRefs.end());
  pairs[1] = {results.MatchedForm, results.MatchedUpper};

  const bool third = !words.Words[2].empty();
  std::unordered_set<std::string> refs3;
  // Stays true when there is no third word, so the final test then depends on the combined rows
  // alone.
  bool thirdHit = true;
  if (third) {
    ScanScripture(text, search.ScanPos, words.Words[2], search.Scan, results, 3, progress);
    thirdHit = !results.HitPositions.empty();
    refs3.insert(results.ResultRefs.begin(), results.ResultRefs.end());
    pairs[2] = {results.MatchedForm, results.MatchedUpper};
  }

  // Drops the last scan's rows so that only the combined ones remain. If the first word is in
  // verses A, B and C, the second in B and C and the third in C, the single row is C.
  results.Clear();
  for (std::size_t i = 0; i < refs1.size(); ++i) {
    if (!refs2.count(refs1[i])) continue;
    if (third && !refs3.count(refs1[i])) continue;
    std::string verse = std::move(verses1[i]);
    if (search.Scan.HighlightMode) {
      for (const auto& [form, upper] : pairs) HighlightForm(verse, form, upper);
    }
    results.ResultRefs.push_back(std::move(refs1[i]));
    results.ResultVerses.push_back(std::move(verse));
    results.ResultExtra.push_back(0);  // combined rows carry no occurrence marks
  }
  if (results.ResultRefs.empty() || !thirdHit) return notFound();
  // Counts verses here, not occurrences as in a one-word search, so the status line shows the same
  // number twice.
  outcome.Hits = results.ResultRefs.size();
  outcome.SearchStatus = SearchOutcome::Status::Found;
  return outcome;
}

// Relies on ResultRefs, ResultVerses and ResultExtra having one element each per row, since all
// three are read with the same index.
SearchOutput BuildSearchOutput(const SearchState& search, const LanguageState& language,
                               const SearchOutcome& outcome, int elapsedSeconds,
                               ScanProgress* progress) {
  SearchOutput out;
  const ScanResults& results = search.Results;
  const std::size_t count = results.ResultRefs.size();
  const std::string hits = std::to_string(outcome.Hits);
  const std::string verses = std::to_string(count);
  const bool exact = search.Scan.ExactMode;
  const bool whole = search.Scan.WholeWordMode;
  const std::string scope = ScopeText(search, language);

  out.StatusText = " " + hits + " Ocorr.. em " + verses + " Vers..";

  std::string& text = out.ResultsText;
  // Only a reservation: a longer text still comes out right, at the price of growing the buffer.
  std::size_t estimate = 256;
  for (std::size_t k = 0; k < count; ++k) {
    estimate += results.ResultRefs[k].size() + results.ResultVerses[k].size() + 24;
  }
  text.reserve(estimate);
  text += language.UiText(lang_line::kSearchWord) + " : " + outcome.QueryShown + " - " +
          language.UiText(lang_line::kTimeWord) + " " + std::to_string(elapsedSeconds) + " " +
          language.UiText(lang_line::kSecondsWord) + "\r\n";
  text += scope + " " + hits + " ocorr.. em " + verses + " Vers..\r\n";
  if (exact || whole) {
    text += " " + (whole ? language.UiText(lang_line::kWholeWordWord) : std::string()) + " " +
            (exact ? language.UiText(lang_line::kExactWord) : std::string()) + "\r\n";
  }
  out.SearchTitle = outcome.QueryShown + " - " + scope + " " +
                    (exact ? language.UiText(lang_line::kExactWord) : std::string()) + " " +
                    (whole ? language.UiText(lang_line::kWholeWordWord) : std::string());

  // With 120 rows the numbers take 3 digits, so row 7 starts "007-" and the prefix width is 4, the
  // dash included.
  const int digits = DigitCount(count);
  out.ListPrefixWidth = digits + 1;
  if (progress) progress->Show(3, count);
  out.Rows.reserve(count);
  for (std::size_t k = 1; k <= count; ++k) {
    if (progress) progress->Move(3, k);
    const std::string number = std::to_string(k);
    std::string row;
    row.reserve(static_cast<std::size_t>(digits) + 1 + results.ResultRefs[k - 1].size() + 8);
    // The row number never exceeds count, so it has at most that many digits and the subtraction
    // cannot wrap.
    row.append(static_cast<std::size_t>(digits) - number.size(), '0');
    row += number;
    row += '-';
    row += results.ResultRefs[k - 1];
    // ResultExtra holds the hits after the first, so 2 further hits read "[3]"; a verse with one
    // hit gets no mark.
    if (results.ResultExtra[k - 1] > 0) {
      row += " [" + std::to_string(results.ResultExtra[k - 1] + 1) + "]";
    }
    text += "\r\n";
    text += row;
    text += "\r\n";
    text += results.ResultVerses[k - 1];
    text += "\r\n";
    // The row is moved away here, so it must already have been appended to the results text.
    out.Rows.push_back(std::move(row));
  }
  return out;
}

// Whole seconds plus one, so a search never shows 0: 0.4 s gives 1 and 2.7 s gives 3. The cap
// keeps the sum within an int, and a negative duration gives 1.
int ElapsedSeconds(std::chrono::steady_clock::duration elapsed) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
  return seconds < 0 ? 1 : static_cast<int>(std::min<long long>(seconds, 1'000'000'000)) + 1;
}

// Frees the search state for the next query; the scope and the other scan modes keep their values.
// Without progress bars only the state is reset.
void CleanUpSearch(SearchState& search, ScanProgress* progress) {
  if (progress) {
    progress->Hide(1);
    progress->Hide(2);
    progress->Hide(3);
  }
  search.Results.Clear();
  search.Scan.MultiWordMode = false;
}

}  // namespace lumeira
