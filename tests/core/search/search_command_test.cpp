/*
 * Follows a search from the text typed in the box to the finished list. ParseBoxRequest tidies the
 * box and tells searches from references, and RunSearch splits the query, scans the text and
 * leaves its rows in the SearchState. BuildSearchOutput then makes the list, title and results
 * text from that same state and the outcome, so an outcome goes with the state only until the next
 * search. The fixture's Search helper does the first two steps, and the tests call the third
 * themselves.
 */
#include "search/search_command.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "i18n/language_lines.h"
#include "i18n/language_state.h"
#include "scripture/scripture_state.h"
#include "search/search_state.h"
#include "support/fixture_bible.h"

namespace lumeira {
namespace {

// The parts of the program's state these tests work on.
struct TestState {
  ScriptureStore Scripture;
  SearchState Search;
  LanguageState Language;
};

using testing::FixtureBible;

// Runs of blanks shrink to one but the ends are not trimmed, so "  amor   de  Deus " keeps a blank
// on either side. The "#" is dropped from a reference. A box of two blanks shrinks to one
// character and is ignored just as "a" is.
TEST(ParseBoxRequest, CollapsesSpacesAndSendsReferencesToTheLookup) {
  struct Case {
    const char* box;
    BoxRequest::Kind kind;
    const char* text;
  };
  const Case cases[] = {
      {"", BoxRequest::Kind::Ignore, ""},
      {"#", BoxRequest::Kind::Ignore, ""},
      {"a", BoxRequest::Kind::Ignore, ""},
      {"#jo 3.16", BoxRequest::Kind::Reference, "jo 3.16"},
      {"#  jo   3.16", BoxRequest::Kind::Reference, " jo 3.16"},
      {"  amor   de  Deus ", BoxRequest::Kind::Search, " amor de Deus "},
      {"  ", BoxRequest::Kind::Ignore, ""},
  };
  for (const auto& c : cases) {
    const BoxRequest r = ParseBoxRequest(c.box);
    EXPECT_EQ(r.RequestKind, c.kind) << "'" << c.box << "'";
    EXPECT_EQ(r.Text, c.text) << "'" << c.box << "'";
  }
}

TEST(SplitQuery, ReadsUpToThreeWords) {
  using S = QueryWords::Status;
  struct Case {
    const char* query;
    S status;
    const char* w1;
    const char* w2;
    const char* w3;
  };
  // Blanks beside a slash stay in the words: "amor / fé" gives "amor " and " fé", which then match
  // only with those blanks. An empty part after the first ends the list, so "amor//fé" is the
  // single word "amor", while an empty first part is refused.
  const Case cases[] = {
      {"amor", S::Ok, "amor", "", ""},
      {"amor de Deus", S::Ok, "amor de Deus", "", ""},
      {"amor / fé", S::Ok, "amor ", " fé", ""},
      {"amor/fé/paz", S::Ok, "amor", "fé", "paz"},
      {"amor\\fé", S::Ok, "amor", "fé", ""},
      {"amor//fé", S::Ok, "amor", "", ""},
      {"/amor", S::TooManyWords, "", "", ""},
      {"amor/fé/paz/luz", S::TooManyWords, "", "", ""},
      {"amor/amor", S::SameWordTwice, "", "", ""},
      {"amor/fé/amor", S::SameWordTwice, "", "", ""},
      {"amor/f", S::WordTooShort, "", "", ""},
  };
  for (const auto& c : cases) {
    const QueryWords q = SplitQuery(W(c.query));
    EXPECT_EQ(q.QueryStatus, c.status) << c.query;
    // For a refused query only the status is checked; its words are not part of what the test
    // holds fixed.
    if (c.status != S::Ok) continue;
    EXPECT_EQ(q.Words[0], W(c.w1)) << c.query;
    EXPECT_EQ(q.Words[1], W(c.w2)) << c.query;
    EXPECT_EQ(q.Words[2], W(c.w3)) << c.query;
  }
}

class SearchCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FixtureBible bible;
    bible.Book("Salmos", 1, 12);
    // Every verse of the psalm first gets "graça" twice, then verses 3, 4 and 5 are given other
    // words. That leaves 9 verses with "graça", and "amor" 6 times in 4 verses: 1 + 1 + 3 in
    // Salmos and 1 in Mateus.
    for (int v = 1; v <= 12; ++v) bible.Verse("Salmos", 1, v, "graça sobre graça");
    bible.Verse("Salmos", 1, 3, "amor e fé e paz");
    bible.Verse("Salmos", 1, 4, "amor e fé");
    bible.Verse("Salmos", 1, 5, "Amor amor amor");
    bible.Book("Mateus", 1, 2).Verse("Mateus", 1, 2, "fé e amor");
    state.Scripture.ScriptureText = bible.Build();
    state.Scripture.Books = BookTablesFor(Edition::Portuguese);
    // The vector must be long enough for every line number used below; lines not filled in read as
    // empty text.
    state.Language.LanguageFile.assign(198, "");
    const std::pair<int, const char*> lines[] = {
        {lang_line::kTimeWord, "Tempo"},
        {lang_line::kSecondsWord, "segundos"},
        {lang_line::kSearchWord, "Busca"},
        {lang_line::kOldTestament, "Velho Testamento"},
        {lang_line::kNewTestament, "Novo Testamento"},
        {lang_line::kWholeBible, "Velho e Novo Testamento"},
        {lang_line::kExactWord, "Exata"},
        {lang_line::kWholeWordWord, "Palavra Inteira"},
    };
    for (const auto& [line, text] : lines)
      state.Language.LanguageFile[line - 1] = text;  // lines count from 1
  }

  SearchOutcome Search(const std::string& box) {
    const BoxRequest request = ParseBoxRequest(W(box));
    // The request's kind is not looked at here, so a box the window would ignore still reaches
    // RunSearch. The last argument is the box as typed, before blanks are collapsed.
    return RunSearch(state.Search, state.Scripture.ScriptureText, request.Text, W(box));
  }

  TestState state;
};

TEST_F(SearchCommandTest, ListsOneRowPerVerseWithCountsAndHeading) {
  const SearchOutcome outcome = Search("amor");
  ASSERT_EQ(outcome.SearchStatus, SearchOutcome::Status::Found);
  EXPECT_EQ(outcome.Hits, 6u);
  const SearchOutput out = BuildSearchOutput(state.Search, state.Language, outcome, 1);
  ASSERT_EQ(out.Rows.size(), 4u);
  EXPECT_EQ(out.Rows[0], "1-Salmos 1.3");
  // The bracket counts all hits in the verse and appears only from two on; rows 1 and 4 have one
  // hit and no bracket.
  EXPECT_EQ(out.Rows[2], "3-Salmos 1.5 [3]");
  EXPECT_EQ(out.Rows[3], "4-Mateus 1.2");
  // The width covers the row number and its hyphen: one digit and "-" make 2.
  EXPECT_EQ(out.ListPrefixWidth, 2);
  EXPECT_EQ(out.StatusText, " 6 Ocorr.. em 4 Vers..");
  // The two blanks at the end are where the two mode words would stand; both modes are off here.
  EXPECT_EQ(out.SearchTitle, "amor - Velho e Novo Testamento  ");
  EXPECT_EQ(out.ResultsText, W("Busca : amor - Tempo 1 segundos\r\n"
                               "Velho e Novo Testamento 6 ocorr.. em 4 Vers..\r\n"
                               "\r\n1-Salmos 1.3\r\n3 amor e fé e paz\r\n"
                               "\r\n2-Salmos 1.4\r\n4 amor e fé\r\n"
                               "\r\n3-Salmos 1.5 [3]\r\n5 Amor amor amor\r\n"
                               "\r\n4-Mateus 1.2\r\n2 fé e amor\r\n"));
}

TEST_F(SearchCommandTest, NumbersRowsWithLeadingZerosFromTenRowsOn) {
  SearchOutcome outcome = Search("graça");
  ASSERT_EQ(outcome.SearchStatus, SearchOutcome::Status::Found);
  SearchOutput out = BuildSearchOutput(state.Search, state.Language, outcome, 1);
  ASSERT_EQ(out.Rows.size(), 9u);
  EXPECT_EQ(out.Rows[0], W("1-Salmos 1.1 [2]"));
  EXPECT_EQ(out.ListPrefixWidth, 2);

  std::string text(state.Scripture.ScriptureText.View());
  // The offset skips "4 ", so the word goes in behind the verse number and verse 4 becomes the
  // tenth row. Nine rows need one digit, ten need two for every row, and the prefix grows from 2
  // to 3.
  text.insert(text.find("4 amor") + 2, W("graça "));
  state.Scripture.ScriptureText = text;
  outcome = Search("graça");
  out = BuildSearchOutput(state.Search, state.Language, outcome, 1);
  ASSERT_EQ(out.Rows.size(), 10u);
  EXPECT_EQ(out.Rows[0], "01-Salmos 1.1 [2]");
  EXPECT_EQ(out.Rows[9], "10-Salmos 1.12 [2]");
  EXPECT_EQ(out.ListPrefixWidth, 3);
}

TEST_F(SearchCommandTest, ModesAppearInTheHeadingAndTitleInTheirOwnOrders) {
  state.Search.Scan.ExactMode = true;
  state.Search.Scan.WholeWordMode = true;
  state.Search.Scan.SearchScope = Scope::OldTestament;
  const SearchOutcome outcome = Search("amor");
  ASSERT_EQ(outcome.SearchStatus, SearchOutcome::Status::Found);
  const SearchOutput out = BuildSearchOutput(state.Search, state.Language, outcome, 7);
  // The title puts the exact mode before the whole-word mode, and the results heading below puts
  // them the other way round.
  EXPECT_EQ(out.SearchTitle, "amor - Velho Testamento Exata Palavra Inteira");
  // Cutting at the first blank line leaves the heading without the rows. Exact mode passes over
  // the capital "Amor" of verse 5, so the count is 1 + 1 + 2 = 4 in 3 verses, with Mateus outside
  // the scope.
  EXPECT_EQ(out.ResultsText.substr(0, out.ResultsText.find("\r\n\r\n")),
            "Busca : amor - Tempo 7 segundos\r\n"
            "Velho Testamento 4 ocorr.. em 3 Vers..\r\n"
            " Palavra Inteira Exata");
}

TEST_F(SearchCommandTest, SeveralWordsKeepTheVersesWhereAllOccur) {
  state.Search.Scan.HighlightMode = true;
  SearchOutcome outcome = Search("amor/fé");
  ASSERT_EQ(outcome.SearchStatus, SearchOutcome::Status::Found);
  // With several words a hit is a verse that has them all, not an occurrence: Salmos 1.3, 1.4 and
  // Mateus 1.2 make 3.
  EXPECT_EQ(outcome.Hits, 3u);
  EXPECT_EQ(outcome.QueryShown, W("amor/fé"));
  SearchOutput out = BuildSearchOutput(state.Search, state.Language, outcome, 1);
  ASSERT_EQ(out.Rows.size(), 3u);
  EXPECT_EQ(out.Rows[0], "1-Salmos 1.3");  // no occurrence marks on combined rows
  // Each word's own first match is raised.
  EXPECT_EQ(state.Search.Results.ResultVerses[0], W("3 AMOR e FÉ e paz"));
  EXPECT_EQ(state.Search.Results.ResultVerses[2], W("2 FÉ e AMOR"));
  EXPECT_EQ(out.StatusText, " 3 Ocorr.. em 3 Vers..");

  outcome = Search("amor / fé / paz");
  ASSERT_EQ(outcome.SearchStatus, SearchOutcome::Status::Found);
  // Verse 4 has "amor" and "fé" but no "paz", so the third word drops it.
  EXPECT_EQ(state.Search.Results.ResultRefs, std::vector<std::string>{"Salmos 1.3"});

  EXPECT_EQ(Search("amor/fé/luz").SearchStatus, SearchOutcome::Status::NotFound);
  EXPECT_EQ(Search("amor/luz").SearchStatus, SearchOutcome::Status::NotFound);
  // Both words occur in the text, but "paz" stands only in verse 3, which has no "graça".
  EXPECT_EQ(Search("paz/graça").SearchStatus, SearchOutcome::Status::NotFound);
}

TEST_F(SearchCommandTest, EndsWithTheRightMessageOrSilently) {
  struct Case {
    const char* box;
    SearchOutcome::Status status;
    const char* message;
  };
  // "12" finds nothing although the psalm has a verse 12, since verse numbers are no hits for it.
  // A repeated word and a one-letter part end without a message, while a query refused as too many
  // words shows one.
  const Case cases[] = {
      {"luz", SearchOutcome::Status::NotFound, "Não encontrado; Not found."},
      {"12", SearchOutcome::Status::NotFound, "Não encontrado; Not found."},
      {"/amor", SearchOutcome::Status::TooManyWords, " Escolha 3 palavras.Choice 3 words."},
      {"amor/amor", SearchOutcome::Status::Silent, ""},
      {"a/fé", SearchOutcome::Status::Silent, ""},
  };
  for (const auto& c : cases) {
    const SearchOutcome outcome = Search(c.box);
    EXPECT_EQ(outcome.SearchStatus, c.status) << c.box;
    EXPECT_EQ(outcome.Message, W(c.message)) << c.box;
  }
}

// The result is the whole seconds of the span plus one: 999 ms gives 0 + 1 and 75 s gives 75 + 1,
// with no wrap at the minute.
TEST(ElapsedSeconds, WholeSecondsOfTheSpanAndNeverZero) {
  using namespace std::chrono_literals;
  EXPECT_EQ(ElapsedSeconds(0ms), 1);
  EXPECT_EQ(ElapsedSeconds(999ms), 1);
  EXPECT_EQ(ElapsedSeconds(2s), 3);
  EXPECT_EQ(ElapsedSeconds(75s), 76);  // past a minute
}

}  // namespace
}  // namespace lumeira
