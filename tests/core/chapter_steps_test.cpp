#include "navigation/chapter_steps.h"

#include <gtest/gtest.h>

#include "app/errors.h"
#include "scripture/book_tables.h"
#include "scripture/cp1252.h"

namespace lumeira {
namespace {

TEST(ChapterStepsTest, ReadsTheCaption) {
  const ChapterCaption psalms = ParseChapterCaption("Salmos 23/150");
  EXPECT_EQ(psalms.BookPart, "Salmos ");
  EXPECT_EQ(psalms.Chapter, 23);
  const ChapterCaption samuel = ParseChapterCaption("I Samuel 31/31");
  EXPECT_EQ(samuel.BookPart, "I Samuel ");
  EXPECT_EQ(samuel.Chapter, 31);
  EXPECT_EQ(CurrentChapterReference("II Reis 4/25"), "II Reis 4");
}

TEST(ChapterStepsTest, CaptionWithoutANumberIsAConversionError) {
  for (const char* caption : {"Salmos x/150", "Salmos /150", "Salmos 1", "", "Salmos 12a/150"}) {
    EXPECT_THROW(ParseChapterCaption(caption), ConversionError) << caption;
  }
}

TEST(ChapterStepsTest, StepsStayInsideTheBook) {
  EXPECT_FALSE(PreviousChapterStep("Salmos 1/150", 150));
  EXPECT_FALSE(NextChapterStep("Salmos 150/150", 150));
  EXPECT_FALSE(NextChapterStep("Rute 4/4", 4));

  const auto back = PreviousChapterStep("Salmos 2/150", 150);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Reference, "Salmos 1");
  EXPECT_EQ(back->Current, "Salmos 1/150");
  EXPECT_EQ(back->Previous, "Salmos 1");  // chapter 1 names itself
  EXPECT_EQ(back->Next, "Salmos 2");

  const auto last = NextChapterStep("Rute 3/4", 4);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->Reference, "Rute 4");
  EXPECT_EQ(last->Current, "Rute 4/4");
  EXPECT_EQ(last->Previous, "Rute 3");
  EXPECT_EQ(last->Next, "Rute 4");  // the last chapter names itself

  // The count comes from ChapterCount, not from the caption.
  EXPECT_EQ(NextChapterStep("Salmos 5/150", 40)->Current, "Salmos 6/40");
}

struct EntryCase {
  const char* Entry;  // UTF-8
  int View;
  int PrefixWidth;
  EntryOpening::Kind Kind;
  const char* Text;
};

TEST(ChapterStepsTest, OpenEntryTellsBooksFromReferences) {
  using Kind = EntryOpening::Kind;
  const EntryCase cases[] = {
      {"Salmos", 1, 0, Kind::OpenBook, "Salmos"},
      {"I Samuel", 1, 0, Kind::OpenBook, "I Samuel"},
      {"II Reis", 1, 0, Kind::OpenBook, "II Reis"},
      {"iii João", 1, 0, Kind::OpenBook, "iii João"},
      {"Isaías 53", 1, 0, Kind::Lookup, "Isaías 53"},          // Isaiah starts with "I" too
      {"ISAÍAS 11.1-9", 1, 0, Kind::Lookup, "ISAÍAS 11.1-9"},  // as the reading lists write it
      {"Salmos 23", 1, 0, Kind::Lookup, "Salmos 23"},
      {"I Samuel 3", 1, 0, Kind::Lookup, "I Samuel 3"},
      {"GÊNESIS 2.4-3.24", 1, 0, Kind::Lookup, "GÊNESIS 2.4-3.24"},
      {"[Velho Testamento]", 1, 0, Kind::Nothing, ""},
      {"-------------", 1, 0, Kind::Nothing, ""},
      {"", 1, 0, Kind::Nothing, ""},
      // Search-result rows open the chapter of their verse.
      {"07-Salmos 23.1 [2]", 1, 3, Kind::Lookup, "Salmos 23"},
      {"123-I Samuel 3.4", 1, 4, Kind::Lookup, "I Samuel 3"},
      // Other views: prophecy rows go to the prophecy view, the rest opens nothing.
      {"Isaías 7.14", 2, 0, Kind::Prophecy, "Isaías 7.14"},
      {"Salmos", 3, 0, Kind::Nothing, ""},
      {"Salmos", 0, 0, Kind::Nothing, ""},
  };
  for (const auto& c : cases) {
    AppState state;
    state.Books = BookTablesFor(1);
    state.CurrentView = c.View;
    state.ListPrefixWidth = c.PrefixWidth;
    state.ReferenceText = W(c.Entry);
    state.FreshReference = true;
    const EntryOpening opening = PlanOpenEntry(state);
    EXPECT_EQ(opening.OpeningKind, c.Kind) << c.Entry;
    EXPECT_EQ(opening.Text, W(c.Text)) << c.Entry;
    EXPECT_FALSE(state.FreshReference) << c.Entry;  // entries from lists may span chapters
  }
}

TEST(ChapterStepsTest, IsaiahIsTheEditionsOwn) {
  AppState state;
  state.Books = BookTablesFor(2);
  state.CurrentView = 1;
  state.ReferenceText = "Isaiah 53";
  EXPECT_EQ(PlanOpenEntry(state).OpeningKind, EntryOpening::Kind::Lookup);
  // The Portuguese name means nothing special in the English edition.
  state.ReferenceText = W("Isaías 53");
  EXPECT_EQ(PlanOpenEntry(state).OpeningKind, EntryOpening::Kind::OpenBook);
}

TEST(ChapterStepsTest, OpeningABookSetsItsChapterCount) {
  AppState state;
  state.Books = BookTablesFor(1);
  state.ChapterCount = 150;
  const BookOpening samuel = PlanOpenBook(state, "I Samuel");
  EXPECT_EQ(samuel.ChapterCount, 31);
  EXPECT_EQ(samuel.Current, "I Samuel 1/31");
  EXPECT_EQ(samuel.Previous, "I Samuel 1");
  EXPECT_EQ(samuel.Next, "I Samuel 2");
  EXPECT_EQ(samuel.Reference, "I Samuel 1");
  EXPECT_EQ(PlanOpenBook(state, W("Apocalipse")).ChapterCount, 22);

  // A name that is not one of the edition's books keeps the count it had.
  state.ChapterCount = 42;
  EXPECT_EQ(PlanOpenBook(state, "Psalms").ChapterCount, 42);
  EXPECT_EQ(PlanOpenBook(state, "Psalms").Current, "Psalms 1/42");
}

}  // namespace
}  // namespace lumeira
