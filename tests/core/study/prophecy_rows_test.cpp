// Prophecy rows: how a row splits into its two references, and the pair the
// view shows, cut from a small text.

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "scripture/book_tables.h"
#include "study/prophecy_rows.h"
#include "support/fixture_bible.h"
#include "support/reading_state.h"

namespace lumeira {
namespace {

using testing::ReadingState;

// Blanks between the halves are not counted: whether one or ten separate them, the prophecy keeps
// a single trailing blank and the fulfilment starts at its book name. A row that ends after the
// first reference gives an empty fulfilment, and its own last blank, if it has one, stays.
TEST(ProphecyRows, SplitIntoTwoReferences) {
  struct Case {
    std::string row;
    std::string prophecy;
    std::string fulfilment;
  } cases[] = {
      {"Salmos 16.9          Mateus 27.57-60", "Salmos 16.9 ", "Mateus 27.57-60"},
      {"Psalms 16.9        Matthew 27.57-60", "Psalms 16.9 ", "Matthew 27.57-60"},
      // Row 7: a chapter without a verse.
      {"Salmos 41            Marcos 14.10-21", "Salmos 41 ", "Marcos 14.10-21"},
      // A numbered book keeps its numeral, in any case.
      {"I Samuel 2.1   Lucas 1.46", "I Samuel 2.1 ", "Lucas 1.46"},
      {"ii reis 2.11 Atos 1.9", "ii reis 2.11 ", "Atos 1.9"},
      {"III Joao 1.2  Judas 1", "III Joao 1.2 ", "Judas 1"},
      // No fulfilment, no blank at all.
      {"Salmos 22", "Salmos 22", ""},
      {"Salmos", "Salmos", ""},
      {"Salmos 22 ", "Salmos 22 ", ""},
  };
  for (const Case& c : cases) {
    const ProphecyReferences refs = SplitProphecyRow(c.row);
    EXPECT_EQ(refs.Prophecy, c.prophecy) << c.row;
    EXPECT_EQ(refs.Fulfilment, c.fulfilment) << c.row;
  }
}

TEST(ProphecyRows, EveryRowOfEveryEditionSplitsAtItsColumn) {
  for (int edition = 1; edition <= 3; ++edition) {
    for (int row = 1; row <= kProphecyRowCount; ++row) {
      const std::string& text = ProphecyRows(*EditionFromNumber(edition))[row - 1];
      const ProphecyReferences refs = SplitProphecyRow(text);
      // Columns count from 0. In "Salmos 16.9          Mateus 27.57-60" the first reference takes
      // 11 characters and ten blanks follow, so the fulfilment starts at 21.
      int column = edition == 1 ? 21 : edition == 3 ? 20 : 19;
      // Edition 2 changes its column: 19 for rows 1 to 18, 18 for row 19 alone, 20 from there on.
      if (edition == 2 && row == 19) column = 18;
      if (edition == 2 && row >= 20) column = 20;
      SCOPED_TRACE(Cp1252ToUtf8(text));
      // An empty fulfilment would be found at 0, so a row that did not split fails here as well.
      EXPECT_EQ(text.find(refs.Fulfilment), static_cast<std::size_t>(column));
      // Both halves name a book of the edition.
      const BookTables& books = BookTablesFor(*EditionFromNumber(edition));
      for (const std::string& ref : {refs.Prophecy, refs.Fulfilment}) {
        const std::string name = ref.substr(0, ref.find(' '));
        EXPECT_GE(BookIndexByName(books, name), 0) << Cp1252ToUtf8(name);
      }
    }
  }
}

TEST(ProphecyRows, PairShowsBothPassagesRawUnderTheirHeadings) {
  ReadingState state;
  state.Scripture.Books = BookTablesFor(Edition::Portuguese);
  // Chapter 41 is followed by chapter 42, and verse 58 by verses 59 and 60, so both cuts have to
  // find their own end instead of running into the end of the text.
  state.Scripture.ScriptureText =
      testing::FixtureBible().Book("Salmos", 42, 3).Book("Mateus", 27, 60).Build();
  const ProphecyPairTexts pair =
      ShowProphecyPair(state.Navigation, state.Scripture, state.Search,
                       "Salmos 41            Mateus 27.57-58", "Profecia", W("Cumprimento"));
  // The whole chapter with its heading, cut raw: through the CR of its last line.
  EXPECT_EQ(pair.ProphecyText,
            "Salmos 41 \r\n\r\nSalmos 41 \r\n1 verso 1 do capitulo 41\r\n"
            "2 verso 2 do capitulo 41\r\n3 verso 3 do capitulo 41\r");
  // A verse range includes both its ends and, unlike the whole chapter above, brings no chapter
  // heading from the text.
  EXPECT_EQ(pair.FulfilmentText,
            "Mateus 27.57-58\r\n\r\n57 verso 57 do capitulo 27\r\n58 verso 58 do capitulo 27\r");
  // The trailing blank comes from the split, which leaves it on the prophecy reference.
  EXPECT_EQ(pair.ProphecyHeading, "Profecia Salmos 41 ");
  EXPECT_EQ(pair.FulfilmentHeading, "Cumprimento Mateus 27.57-58");
  EXPECT_TRUE(pair.Messages.empty());
}

TEST(ProphecyRows, ReferenceNotFoundLeavesTheReferenceAndItsMessage) {
  ReadingState state;
  state.Scripture.Books = BookTablesFor(Edition::Portuguese);
  // The text holds no Mateus, so just the second lookup can fail.
  state.Scripture.ScriptureText = testing::FixtureBible().Book("Salmos", 2, 3).Build();
  const ProphecyPairTexts pair = ShowProphecyPair(state.Navigation, state.Scripture, state.Search,
                                                  "Salmos 2.1   Mateus 1.1", "P", "C");
  // The bare reference stands in for the passage, without the empty line that otherwise follows
  // it.
  EXPECT_EQ(pair.FulfilmentText, "Mateus 1.1");
  EXPECT_EQ(pair.FulfilmentHeading, "C Mateus 1.1");
  EXPECT_EQ(pair.Messages.size(), 1u);
  // The half that was found is still shown in full; a failure in one does not empty the other.
  EXPECT_EQ(pair.ProphecyText, "Salmos 2.1 \r\n\r\n1 verso 1 do capitulo 2\r");
}

TEST(ProphecyRows, BuiltInFirstPairIsPortugueseWhateverTheLanguage) {
  const ProphecyPairTexts pair = BuiltInFirstPair("Prophecy", "Fulfilment");
  // The labels are the caller's, while the references stay Portuguese; no blank trails here,
  // unlike in a heading made from a split row.
  EXPECT_EQ(pair.ProphecyHeading, "Prophecy Salmos 16.9");
  EXPECT_EQ(pair.FulfilmentHeading, "Fulfilment Mateus 27.57-60");
  EXPECT_TRUE(pair.ProphecyText.starts_with("Salmos 16.9\r\n\r\n9 Porquanto est\xE1 alegre"));
  EXPECT_TRUE(pair.FulfilmentText.ends_with("retirou-se.\r\n"));
  // Six line ends fit two after the reference, as in the prophecy text, and one for each of verses
  // 57 to 60.
  EXPECT_EQ(std::count(pair.FulfilmentText.begin(), pair.FulfilmentText.end(), '\n'), 6);
}

}  // namespace
}  // namespace lumeira
