/*
 * Checks the side file that ties words of a Bible text to Strong numbers, and what is built on it.
 * StrongTags::Read joins the file to a text and its book tables; the tags then answer which
 * numbers a word has and where a number occurs. RunSearch and CountQuery use them when the query
 * is a number and the text is the tags' own. WordInPaneLine works out the verse and word under the
 * pointer, in the same counting that NumbersAt takes.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "search/live_count.h"
#include "search/search_command.h"
#include "search/search_state.h"
#include "strongs/pane_verse.h"
#include "strongs/strong_tags.h"
#include "support/fixture_bible.h"

namespace lumeira {
namespace {

// Two books of the King James names, with the verses the side file tags.
std::string KingJamesText() {
  return testing::FixtureBible()
      .Book("Genesis", 1, 3)
      .Verse("Genesis", 1, 1, "In the beginning God created the heaven and the earth.")
      .Verse("Genesis", 1, 2, "And God said, Let there be light: and God saw it.")
      .Book("John", 1, 2)
      .Verse("John", 1, 1, "In the beginning was the Word, and the Word was God.")
      .Build();
}

// Each line gives book, chapter and verse, then word places with their numbers. Words count from
// 1: in Genesis 1.1 word 4 is "God". "3-4:H559,H1961" ties both numbers to "said" and "Let"
// together. John is book 43 here although it is the fixture's second book, because the number
// comes from the edition's tables.
constexpr std::string_view kSideFile =
    "LUMEIRA STRONG 1\r\n"
    "1 1 1 3:H7225 4:H430 5:H1254 7:H8064 8:H853 10:H776\r\n"
    "1 1 2 2:H430 3-4:H559,H1961 9:H430\r\n"
    "43 1 1 11:G2316\r\n";

std::shared_ptr<const StrongTags> Tags(std::string_view file = kSideFile) {
  return StrongTags::Read(file, "biblia_ing_strong.dat", TextBuffer(KingJamesText()),
                          BookTablesFor(Edition::KingJames));
}

TEST(StrongTags, GivesTheNumbersOfAWordAndOfAnElementOfSeveralWords) {
  const auto tags = Tags();
  struct Case {
    VerseKey verse;
    int word;
    std::vector<StrongNumber> numbers;
  };
  const StrongNumber h430{Lexicon::Hebrew, 430};
  const Case cases[] = {
      {{1, 1, 1}, 4, {h430}},
      {{1, 1, 1}, 1, {}},  // "In" carries none
      {{1, 1, 2}, 3, {{Lexicon::Hebrew, 559}, {Lexicon::Hebrew, 1961}}},
      {{1, 1, 2}, 4, {{Lexicon::Hebrew, 559}, {Lexicon::Hebrew, 1961}}},
      {{43, 1, 1}, 11, {{Lexicon::Greek, 2316}}},
      {{1, 1, 3}, 1, {}},  // a verse without a line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tags->NumbersAt(c.verse, c.word), c.numbers) << c.verse.Verse << " " << c.word;
  }
  EXPECT_EQ(tags->TaggedVerseCount(), 3U);
}

TEST(StrongTags, FindsEveryTaggedWordInTextOrderWithinTheScope) {
  const auto tags = Tags();
  const std::string_view text = tags->TaggedText();
  auto words = [&](std::string_view query, Scope scope) {
    std::vector<std::string> found;
    for (const TagHit& hit : tags->FindTag(query, scope)) {
      // Position counts from 1 and substr from 0, hence the - 1.
      found.emplace_back(text.substr(hit.Position - 1, hit.Length));
    }
    return found;
  };
  using Words = std::vector<std::string>;
  EXPECT_EQ(words("H0430", Scope::WholeBible), (Words{"God", "God", "God"}));
  EXPECT_EQ(words("h430", Scope::NewTestament), Words{});
  // An element of several words is one hit, running from the start of its first word to the end of
  // its last, with the comma between them.
  EXPECT_EQ(words("H1961", Scope::WholeBible), (Words{"said, Let"}));
  EXPECT_EQ(words("G2316", Scope::WholeBible), (Words{"God"}));
  EXPECT_EQ(words("G2316", Scope::OldTestament), Words{});
  EXPECT_EQ(words("H9999", Scope::WholeBible), Words{});
  EXPECT_FALSE(tags->NamesTag("God"));
}

TEST(StrongTags, ASearchByNumberGivesTheRowsAndCountsOfAWordSearch) {
  SearchState search;
  search.Tags = Tags();
  const std::string_view text = search.Tags->TaggedText();
  // The view passed must be the one from TaggedText, or the query is taken as plain text.
  const SearchOutcome outcome = RunSearch(search, text, "H0430", "H0430");
  ASSERT_EQ(outcome.SearchStatus, SearchOutcome::Status::Found);
  EXPECT_EQ(outcome.Hits, 3U);
  EXPECT_EQ(search.Results.ResultRefs, (std::vector<std::string>{"Genesis 1.1", "Genesis 1.2"}));
  // These count the hits beyond the first in each verse: Genesis 1.1 has one hit, 1.2 has two.
  EXPECT_EQ(search.Results.ResultExtra, (std::vector<int>{0, 1}));
  // The words that carry the number stand out; "God" of "Let" does not.
  EXPECT_EQ(search.Results.ResultVerses[1], "2 And GOD said, Let there be light: and GOD saw it.");

  ScanResults scratch;
  const QueryWords words = SplitQuery("G26");
  // Three hits in two verses, the same figures as the search above.
  EXPECT_EQ(CountQuery(text, SplitQuery("H430"), search.Scan, scratch, search.Tags.get()),
            (QueryCount{3, 2}));
  EXPECT_EQ(CountQuery(text, words, search.Scan, scratch, search.Tags.get()), (QueryCount{0, 0}));

  // Another text than the tags' own is searched for the word as typed.
  const std::string other = KingJamesText();
  // This copy has the same verses, but it is not the tags' text, so the characters "H0430" are
  // looked for and none of the verses has them.
  EXPECT_EQ(RunSearch(search, other, "H0430", "H0430").SearchStatus,
            SearchOutcome::Status::NotFound);
}

TEST(StrongTags, ADamagedSideFileNamesItselfAndTheLine) {
  struct Case {
    std::string file;
    std::string line;
  };
  const Case cases[] = {
      {"", "1"},
      {"LUMEIRA STRONG 2\r\n1 1 1 1:H1\r\n", "1"},
      {"LUMEIRA STRONG 1\r\n1 1\r\n", "2"},
      {"LUMEIRA STRONG 1\r\n1 1 1 0:H1\r\n", "2"},
      {"LUMEIRA STRONG 1\r\n1 1 1 3-2:H1\r\n", "2"},
      {"LUMEIRA STRONG 1\r\n1 1 1 3:X1\r\n", "2"},
      {"LUMEIRA STRONG 1\r\n1 1 1 3:H1,\r\n", "2"},
      {"LUMEIRA STRONG 1\r\n1 1 1\r\n", "2"},
      {"LUMEIRA STRONG 1\r\n67 1 1 1:H1\r\n", "2"},
      {"LUMEIRA STRONG 1\r\n1 1 2 1:H1\r\n1 1 1 1:H1\r\n", "3"},
  };
  for (const Case& c : cases) {
    try {
      Tags(c.file);
      ADD_FAILURE() << c.file;
    } catch (const FileError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("biblia_ing_strong.dat"), std::string::npos) << message;
      EXPECT_NE(message.find("(linha " + c.line + ")"), std::string::npos) << message;
    }
  }
}

TEST(PaneVerse, FindsTheVerseAndWordUnderThePointerInEveryLayout) {
  const BookTables& books = BookTablesFor(Edition::KingJames);
  struct Case {
    std::vector<std::string> pane;  // the last line is the one under the pointer
    std::size_t offset;
    std::optional<PaneWord> word;
  };
  const std::string verse = "16 For God so loved the world";
  // The verse comes from the line's own number, the book and chapter from the nearest line above
  // that names them: "John 4 " wins over the heading's chapter 3. In the sample line offset 8 is
  // inside "God", which is word 2 because the verse number is not counted, and offset 6 is the
  // blank before it.
  const Case cases[] = {
      {{"John - jo 3.16", "", verse}, 8, PaneWord{{43, 3, 16}, 2}},
      {{"John - jo 3", "", "15 x", verse}, 3, PaneWord{{43, 3, 16}, 1}},
      {{"John - jo 3.36-4.2", "", "36 x", "", "John 4 ", verse}, 8, PaneWord{{43, 4, 16}, 2}},
      {{"Busca : God - Tempo 1 segundos", "", "12-John 3.16", verse}, 9, PaneWord{{43, 3, 16}, 2}},
      {{"I Samuel - 1sm 3", "", verse}, 8, PaneWord{{9, 3, 16}, 2}},
      {{"John - jo 3.16", "", verse}, 2, std::nullopt},  // on the verse number
      {{"John - jo 3.16", "", verse}, 6, std::nullopt},  // between two words
      {{"John - jo 3.16"}, 2, std::nullopt},             // the heading itself
      {{"", verse}, 8, std::nullopt},                    // nothing names the book
      {{"Nobody - nb 3", "", verse}, 8, std::nullopt},   // no book of the edition
  };
  for (const Case& c : cases) {
    const auto above = [&c](int k) -> std::optional<std::string> {
      // k counts upwards from the pointer's line, which is k = 0. The index is signed so that
      // going past the top gives a negative number, answered with an empty result, instead of
      // wrapping round.
      const int at = static_cast<int>(c.pane.size()) - 1 - k;
      if (at < 0) return std::nullopt;
      return c.pane[static_cast<std::size_t>(at)];
    };
    EXPECT_EQ(WordInPaneLine(c.pane.back(), c.offset, above, books), c.word)
        << c.pane.front() << " @" << c.offset;
  }
}

}  // namespace
}  // namespace lumeira
