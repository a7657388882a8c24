/*
 * Holds the live count shown while a query is typed to the figures the real search reports. The
 * query text goes through ReadLiveQuery, which either yields words to count or the reason there is
 * nothing to count; CountQuery then counts those words under given settings, and RunSearch on the
 * same text and settings serves as the reference. The status line built from such counts is
 * checked on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/cp1252.h"
#include "search/live_count.h"
#include "search/search_command.h"
#include "support/fixture_bible.h"

namespace lumeira {
namespace {

// Love and amor in both Testaments, several times in one verse, inside longer
// words, with accents and capitals, and a verse of the first word only.
std::string CountFixture() {
  testing::FixtureBible b = testing::PortugueseFixture();
  b.Verse("Gênesis", 1, 1, "No princípio o amor; amor, AMOR e amoroso Senhor.")
      .Verse("Gênesis", 1, 2, "E a fé e o amor andavam juntos.")
      .Verse("Rute", 1, 1, "Amor de Rute, fé de Noemi, paz.")
      .Verse("Salmos", 1, 2, "Antes tem o seu prazer na lei do SENHOR; amor.")
      .Verse("Mateus", 1, 1, "Livro do amor e da fé; amor é paz.")
      .Verse("João", 3, 17, "Porque Deus enviou o seu Filho, por amôr ao mundo.");
  return b.Build();
}

// What the search itself reports for the query: occurrences and verses.
QueryCount SearchCount(std::string_view text, const std::string& query, ScanSettings settings) {
  // A new state for each call keeps one query's results out of the next query's verse count.
  SearchState search;
  search.Scan = settings;
  const SearchOutcome outcome = RunSearch(search, text, query, query);
  // A search that finds nothing maps to a zero count, which is what CountQuery has to return for
  // "zebra".
  if (outcome.SearchStatus != SearchOutcome::Status::Found) return {};
  return {outcome.Hits, search.Results.ResultRefs.size()};
}

TEST(LiveCount, AgreesWithTheSearchForEveryModeAndScope) {
  const std::string text = CountFixture();
  const char* queries[] = {"amor",   "Amor",       "amor/fé",    "fé/amor/paz", "senhor",
                           "o amor", "amor/zebra", "zebra",      "am",          "AMOR",
                           "amôr",   "fé/paz",     "Senhor/amor"};
  const Scope scopes[] = {Scope::WholeBible, Scope::OldTestament, Scope::NewTestament};
  // One scratch object serves all 312 counts (13 queries, 3 scopes, 8 mode mixes), so a count that
  // depended on leftovers of the one before would disagree with the search.
  ScanResults scratch;
  int nonZero = 0;
  for (const char* utf8 : queries) {
    const std::string query = W(utf8);
    const LiveQuery live = ReadLiveQuery(query);
    ASSERT_EQ(live.QueryKind, LiveQuery::Kind::Count) << utf8;
    for (const Scope scope : scopes) {
      // The three bits of modes switch exact, whole-word and highlight: 5, for example, is exact
      // with highlight.
      for (int modes = 0; modes < 8; ++modes) {
        ScanSettings settings;
        settings.SearchScope = scope;
        settings.ExactMode = modes & 1;
        settings.WholeWordMode = modes & 2;
        settings.HighlightMode = modes & 4;
        const QueryCount live_count = CountQuery(text, live.Words, settings, scratch);
        EXPECT_EQ(live_count, SearchCount(text, query, settings))
            << utf8 << " scope " << static_cast<int>(scope) << " modes " << modes;
        if (live_count.Hits > 0) ++nonZero;
      }
    }
  }
  EXPECT_GT(nonZero, 100);  // the table is not all zeros
}

TEST(LiveCount, SaysWhyTheSearchWouldRefuse) {
  // The order of the checks shows in "a/b/c/d": it has four words, yet the short word is what gets
  // reported. A lone "a" yields Nothing, while the same letter beside a valid word yields
  // WordTooShort.
  const struct {
    const char* box;
    LiveQuery::Kind kind;
  } cases[] = {
      {"a", LiveQuery::Kind::Nothing},
      {"#jo 3", LiveQuery::Kind::Nothing},
      {"amor/a", LiveQuery::Kind::WordTooShort},
      {"amor/amor", LiveQuery::Kind::SameWordTwice},
      {"a/b/c/d", LiveQuery::Kind::WordTooShort},
      {"ab/cd/ef/gh", LiveQuery::Kind::TooManyWords},
      {"amor  fé", LiveQuery::Kind::Count},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadLiveQuery(W(c.box)).QueryKind, c.kind) << c.box;
}

TEST(LiveCount, StatusLineNamesEachEdition) {
  // Hits come before verses, editions keep the order given, and one without hits is still listed.
  // The line is built in the program's one-byte encoding, hence the conversion before comparing.
  EXPECT_EQ(Cp1252ToUtf8(LiveCountText({{"PT", {12, 10}}, {"EN", {645, 546}}, {"ES", {0, 0}}})),
            "PT: 12 / 10 · EN: 645 / 546 · ES: 0 / 0");
}

}  // namespace
}  // namespace lumeira
