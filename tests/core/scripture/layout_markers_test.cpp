#include "scripture/layout_markers.h"

#include <gtest/gtest.h>

#include <string>

#include "scripture/book_tables.h"

namespace lumeira {
namespace {

TEST(NewTestamentScanStart, FindsTheHeadingWithinReachOfTheMarker) {
  struct Case {
    std::string Text;
    std::size_t Start;
  };
  const std::string far(kNewTestamentHeadingReach, ' ');
  const Case cases[] = {
      {">Salmos 1 \r\n1 a\r\n+\r\n>Mateus 1 \r\n", 20},  // as the importer writes it
      {"1 a\r\n+>Mateus 1 \r\n", 6},                     // the ">" right after the "+"
      {"1 a\r\n+" + far.substr(1) + ">M", 5 + kNewTestamentHeadingReach},  // just in reach
      {"1 a\r\n+" + far + ">M", 6},       // out of reach: the scan starts on the "+"
      {">Salmos 1 \r\n1 a\r\n>\r\n", 0},  // no New Testament: the whole text
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NewTestamentScanStart(c.Text), c.Start) << c.Text;
  }
}

TEST(OpensLikeEdition, TellsAnEditionFromOtherBytes) {
  struct Case {
    std::string Text;
    bool Edition;
  };
  const Case cases[] = {
      {">Gênesis 1 \r\n1 No princípio\r\n", true},
      {">I Samuel 12 \r\n", true},
      {"+\r\n>Mateus 1 \r\n1 Livro\r\n", true},  // the New Testament alone
      {">Salmos 1\r\n", false},                  // no closing space
      {">Salmos \r\n", false},                   // no chapter
      {"> 1 \r\n", false},                       // no name
      {">Salmos 1 ", false},                     // no line end
      {"Salmos 1 \r\n", false},
      {"\x8f\x3e\x01random bytes\r\n", false},
      {">" + std::string(200, 'x') + " 1 \r\n", false},  // no heading is that long
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(OpensLikeEdition(c.Text), c.Edition) << c.Text;
}

TEST(BookTable, NamedBooksAndTheBookListComeFromIt) {
  const BookTables& portuguese = BookTablesFor(Edition::Portuguese);
  EXPECT_EQ(portuguese.BookNames[kPsalmsIndex], "Salmos");
  EXPECT_EQ(BookTablesFor(Edition::KingJames).BookNames[kIsaiahIndex], "Isaiah");
  EXPECT_EQ(BookTablesFor(Edition::Spanish).BookNames[kJobIndex], "Job");
  EXPECT_EQ(kChapterCounts[kPsalmsIndex], 150);
  const auto entries = BookListEntries(portuguese, "Velho", "Novo");
  EXPECT_EQ(entries[BookListRow(kPsalmsIndex)], "Salmos");
  EXPECT_EQ(entries[BookListRow(kFirstNewTestamentBook - 1)], "Mateus");
  EXPECT_EQ(entries[BookListRow(kBookCount - 1)], "Apocalipse");
}

}  // namespace
}  // namespace lumeira
