/*
 * Checks moving from chapter to chapter and opening what the reader picks from a list. A caption
 * such as "Salmos 23/150" is itself the source for a step: it is parsed into book part and
 * chapter, and the neighbours are built from these and a chapter count. StripForChapter makes the
 * same captions from a book index instead. PlanOpenEntry sorts a list entry into a book, a
 * reference, a prophecy or nothing, and PlanOpenBook prepares the first chapter of a book.
 */
#include "navigation/chapter_steps.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "base/errors.h"
#include "scripture/book_tables.h"

namespace lumeira {
namespace {

TEST(ChapterStepsTest, ReadsTheCaption) {
  const ChapterCaption psalms = ParseChapterCaption("Salmos 23/150");
  // The blank after the name belongs to BookPart, so a chapter number can be appended to it
  // directly. The blank inside "I Samuel " does not end the name.
  EXPECT_EQ(psalms.BookPart, "Salmos ");
  EXPECT_EQ(psalms.Chapter, 23);
  const ChapterCaption samuel = ParseChapterCaption("I Samuel 31/31");
  EXPECT_EQ(samuel.BookPart, "I Samuel ");
  EXPECT_EQ(samuel.Chapter, 31);
  EXPECT_EQ(CurrentChapterReference("II Reis 4/25"), "II Reis 4");
}

TEST(ChapterStepsTest, CaptionWithoutANumberIsAConversionError) {
  // A chapter needs digits alone between the last blank and the slash. "Salmos 1" fails for want
  // of the slash, and "12a" is refused instead of being read as 12.
  for (const char* caption : {"Salmos x/150", "Salmos /150", "Salmos 1", "", "Salmos 12a/150"}) {
    EXPECT_THROW(ParseChapterCaption(caption), ConversionError) << caption;
  }
}

TEST(ChapterStepsTest, StepsStayInsideTheBook) {
  // At either end of a book the step is an empty optional, not a move into the neighbouring book.
  EXPECT_FALSE(PreviousChapterStep("Salmos 1/150", 150));
  EXPECT_FALSE(NextChapterStep("Salmos 150/150", 150));
  EXPECT_FALSE(NextChapterStep("Rute 4/4", 4));

  const auto back = PreviousChapterStep("Salmos 2/150", 150);
  // Stops the test here when there is no step, since reading through an empty optional is
  // undefined.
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

TEST(ChapterStepsTest, StripForAChapterShownByAnyMeans) {
  struct Case {
    Edition Bible;
    int BookIndex;
    int Chapter;
    const char* Previous;
    const char* Current;
    const char* Next;
    bool Back;
    bool Forward;
    // The row of the book in the list, which is not its index. Up to Malachi it is the index plus
    // 1 (38 gives 39), and from Matthew on the index plus 3 (39 gives 42, 65 gives 68).
    int ListRow;
  };
  const Case cases[] = {
      {Edition::Portuguese, 39, 5, "Mateus 4", "Mateus 5/28", "Mateus 6", true, true, 42},
      {Edition::Portuguese, 0, 1, "Gênesis 1", "Gênesis 1/50", "Gênesis 2", false, true, 1},
      {Edition::KingJames, 38, 4, "Malachi 3", "Malachi 4/4", "Malachi 4", true, false, 39},
      {Edition::Spanish, 65, 22, "Apocalipsis 21", "Apocalipsis 22/22", "Apocalipsis 22", true,
       false, 68},
      {Edition::Portuguese, 30, 1, "Obadias 1", "Obadias 1/1", "Obadias 1", false, false, 31},
  };
  for (const Case& c : cases) {
    const ChapterStrip strip = StripForChapter(BookTablesFor(c.Bible), c.BookIndex, c.Chapter);
    EXPECT_EQ(strip.Captions.Previous, W(c.Previous)) << c.Current;
    EXPECT_EQ(strip.Captions.Current, W(c.Current)) << c.Current;
    EXPECT_EQ(strip.Captions.Next, W(c.Next)) << c.Current;
    EXPECT_EQ(strip.CanStepBack, c.Back) << c.Current;
    EXPECT_EQ(strip.CanStepForward, c.Forward) << c.Current;
    EXPECT_EQ(strip.BookListRow, c.ListRow) << c.Current;
    // The counts are indexed by book alone, so the same table serves every edition in these cases.
    EXPECT_EQ(strip.ChapterCount, kChapterCounts[c.BookIndex]) << c.Current;
  }
  // The buttons of a caption stepped to: what the caption and the count allow.
  EXPECT_FALSE(StepButtonsFor("Salmos 1/150", 150).CanStepBack);
  EXPECT_TRUE(StepButtonsFor("Salmos 1/150", 150).CanStepForward);
  EXPECT_TRUE(StepButtonsFor("Rute 4/4", 4).CanStepBack);
  EXPECT_FALSE(StepButtonsFor("Rute 4/4", 4).CanStepForward);
}

struct EntryCase {
  const char* Entry;  // UTF-8
  ViewId View;
  // The number of characters before the reference in a search-result row, dash included: 3 for
  // "07-", 4 for "123-", and 0 for an entry without a prefix.
  int PrefixWidth;
  EntryOpening::Kind Kind;
  const char* Text;
};

TEST(ChapterStepsTest, OpenEntryTellsBooksFromReferences) {
  using Kind = EntryOpening::Kind;
  // A blank in the entry does not by itself make a reference, since "I Samuel" and "iii João" are
  // whole book names. Search rows lose their prefix, the verse and the bracketed number, so
  // "07-Salmos 23.1 [2]" looks up "Salmos 23". A prophecy entry keeps its verse.
  const EntryCase cases[] = {
      {"Salmos", ViewId::Reading, 0, Kind::OpenBook, "Salmos"},
      {"I Samuel", ViewId::Reading, 0, Kind::OpenBook, "I Samuel"},
      {"II Reis", ViewId::Reading, 0, Kind::OpenBook, "II Reis"},
      {"iii João", ViewId::Reading, 0, Kind::OpenBook, "iii João"},
      {"Isaías 53", ViewId::Reading, 0, Kind::Lookup, "Isaías 53"},  // Isaiah starts with "I" too
      {"ISAÍAS 11.1-9", ViewId::Reading, 0, Kind::Lookup,
       "ISAÍAS 11.1-9"},  // as the reading lists write it
      {"Salmos 23", ViewId::Reading, 0, Kind::Lookup, "Salmos 23"},
      {"I Samuel 3", ViewId::Reading, 0, Kind::Lookup, "I Samuel 3"},
      {"GÊNESIS 2.4-3.24", ViewId::Reading, 0, Kind::Lookup, "GÊNESIS 2.4-3.24"},
      {"[Velho Testamento]", ViewId::Reading, 0, Kind::Nothing, ""},
      {"-------------", ViewId::Reading, 0, Kind::Nothing, ""},
      {"", ViewId::Reading, 0, Kind::Nothing, ""},
      // Search-result rows open the chapter of their verse.
      {"07-Salmos 23.1 [2]", ViewId::Reading, 3, Kind::Lookup, "Salmos 23"},
      {"123-I Samuel 3.4", ViewId::Reading, 4, Kind::Lookup, "I Samuel 3"},
      // Other views: prophecy rows go to the prophecy view, the rest opens nothing.
      {"Isaías 7.14", ViewId::Prophecy, 0, Kind::Prophecy, "Isaías 7.14"},
      {"Salmos", ViewId::Notes, 0, Kind::Nothing, ""},
      {"Salmos", ViewId::None, 0, Kind::Nothing, ""},
  };
  for (const auto& c : cases) {
    NavigationState navigation;
    navigation.ReferenceText = W(c.Entry);
    // Set beforehand so that the check below proves it was cleared. That has to happen for each
    // kind of entry, even one that opens nothing.
    navigation.FreshReference = true;
    const EntryOpening opening =
        PlanOpenEntry(navigation, BookTablesFor(Edition::Portuguese), c.View, c.PrefixWidth);
    EXPECT_EQ(opening.OpeningKind, c.Kind) << c.Entry;
    EXPECT_EQ(opening.Text, W(c.Text)) << c.Entry;
    EXPECT_FALSE(navigation.FreshReference) << c.Entry;  // entries from lists may span chapters
  }
}

TEST(ChapterStepsTest, IsaiahIsTheEditionsOwn) {
  NavigationState navigation;
  const BookTables& english = BookTablesFor(Edition::KingJames);
  navigation.ReferenceText = "Isaiah 53";
  EXPECT_EQ(PlanOpenEntry(navigation, english, ViewId::Reading, 0).OpeningKind,
            EntryOpening::Kind::Lookup);
  // The Portuguese name means nothing special in the English edition.
  navigation.ReferenceText = W("Isaías 53");
  EXPECT_EQ(PlanOpenEntry(navigation, english, ViewId::Reading, 0).OpeningKind,
            EntryOpening::Kind::OpenBook);
}

TEST(ChapterStepsTest, OpeningABookSetsItsChapterCount) {
  NavigationState navigation;
  const BookTables& books = BookTablesFor(Edition::Portuguese);
  // A count left from another book; the 31 expected next can only come from the tables.
  navigation.ChapterCount = 150;
  const BookOpening samuel = PlanOpenBook(navigation, books, "I Samuel");
  EXPECT_EQ(samuel.ChapterCount, 31);
  EXPECT_EQ(samuel.Current, "I Samuel 1/31");
  EXPECT_EQ(samuel.Previous, "I Samuel 1");
  EXPECT_EQ(samuel.Next, "I Samuel 2");
  EXPECT_EQ(samuel.Reference, "I Samuel 1");
  EXPECT_EQ(PlanOpenBook(navigation, books, W("Apocalipse")).ChapterCount, 22);

  // A name that is not one of the edition's books keeps the count it had.
  navigation.ChapterCount = 42;
  // "Psalms" is the English name, unknown to the Portuguese tables, so the 42 is the count already
  // held in the navigation state.
  EXPECT_EQ(PlanOpenBook(navigation, books, "Psalms").ChapterCount, 42);
  EXPECT_EQ(PlanOpenBook(navigation, books, "Psalms").Current, "Psalms 1/42");
}

}  // namespace
}  // namespace lumeira
