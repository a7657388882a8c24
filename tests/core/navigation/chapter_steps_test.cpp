/*
 * Checks moving from chapter to chapter and opening entries, where the current place is held as a
 * caption such as "Salmos 23/150". The caption is parsed into book and chapter, the step functions
 * work out the neighbouring chapter from the edition's book tables, and the result carries new
 * captions for the strip. The later tests cover the other ways in: a book and chapter given by
 * index, an entry picked from a list, and a book opened by name. The results are plain values, so
 * no window is needed.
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
  // The book part keeps its trailing space, so a chapter number can be appended to it directly.
  // The number is what stands between that space and the slash, which also works for a name with a
  // space in it, such as "I Samuel ".
  EXPECT_EQ(psalms.BookPart, "Salmos ");
  EXPECT_EQ(psalms.Chapter, 23);
  const ChapterCaption samuel = ParseChapterCaption("I Samuel 31/31");
  EXPECT_EQ(samuel.BookPart, "I Samuel ");
  EXPECT_EQ(samuel.Chapter, 31);
  EXPECT_EQ(CurrentChapterReference("II Reis 4/25"), "II Reis 4");
}

TEST(ChapterStepsTest, CaptionWithoutANumberIsAConversionError) {
  // In turn: letters for the number, no number, no slash, nothing at all, and digits followed by a
  // letter. The last shows that the whole part before the slash must be a number, not just its
  // start.
  for (const char* caption : {"Salmos x/150", "Salmos /150", "Salmos 1", "", "Salmos 12a/150"}) {
    EXPECT_THROW(ParseChapterCaption(caption), ConversionError) << caption;
  }
}

// A step from a caption: where it goes and what the strip then reads.
struct StepCase {
  // Chooses the book names and their order; a caption in another edition's names finds no book.
  Edition Bible;
  const char* From;  // livro_atual before the step (UTF-8)
  // Passed to the step beside the caption, as the caller holds it separately from the text.
  int ChapterCount;
  bool Forward;    // seta2, else seta1
  const char* To;  // livro_atual after it; nullptr: the button does nothing
  // The strip's neighbours after the step, not before it; unused when To is null.
  const char* Previous;
  const char* Next;
};

TEST(ChapterStepsTest, StepsWithinABookAndAcrossBooks) {
  // For example, from "Rute 4/4" with a count of 4 a step forward leaves the book: the current
  // caption becomes "I Samuel 1/31", with "Rute 4" behind and "I Samuel 2" ahead. A step back into
  // a book lands on its last chapter, as from Salmos 1 to Jó 42.
  const StepCase cases[] = {
      // Inside a book.
      {Edition::Portuguese, "Salmos 2/150", 150, false, "Salmos 1/150", "Jó 42", "Salmos 2"},
      {Edition::Portuguese, "Rute 3/4", 4, true, "Rute 4/4", "Rute 3", "I Samuel 1"},
      // ChapterCount, not the caption, says where the book ends.
      {Edition::Portuguese, "Salmos 5/150", 40, true, "Salmos 6/40", "Salmos 5", "Salmos 7"},
      // Across books, both ways, into books of one chapter and out of them.
      {Edition::Portuguese, "Salmos 1/150", 150, false, "Jó 42/42", "Jó 41", "Salmos 1"},
      {Edition::Portuguese, "Rute 4/4", 4, true, "I Samuel 1/31", "Rute 4", "I Samuel 2"},
      {Edition::Portuguese, "Malaquias 4/4", 4, true, "Mateus 1/28", "Malaquias 4", "Mateus 2"},
      {Edition::Portuguese, "Mateus 1/28", 28, false, "Malaquias 4/4", "Malaquias 3", "Mateus 1"},
      {Edition::Portuguese, "Amós 9/9", 9, true, "Obadias 1/1", "Amós 9", "Jonas 1"},
      {Edition::Portuguese, "Jonas 1/4", 4, false, "Obadias 1/1", "Amós 9", "Jonas 1"},
      {Edition::KingJames, "Song 8/8", 8, true, "Isaiah 1/66", "Song 8", "Isaiah 2"},
      {Edition::Spanish, "Judas 1/1", 1, true, "Apocalipsis 1/22", "Judas 1", "Apocalipsis 2"},
      {Edition::Spanish, "III Juan 1/1", 1, false, "II Juan 1/1", "I Juan 5", "III Juan 1"},
      // The ends of the Bible, and a caption naming no book of the edition.
      {Edition::Portuguese, "Gênesis 1/50", 50, false, nullptr, nullptr, nullptr},
      {Edition::Portuguese, "Apocalipse 22/22", 22, true, nullptr, nullptr, nullptr},
      {Edition::KingJames, "Revelation 22/22", 22, true, nullptr, nullptr, nullptr},
      {Edition::KingJames, "Salmos 1/150", 150, false, nullptr, nullptr, nullptr},
  };
  for (const StepCase& c : cases) {
    const BookTables& books = BookTablesFor(c.Bible);
    const auto step = c.Forward ? NextChapterStep(books, W(c.From), c.ChapterCount)
                                : PreviousChapterStep(books, W(c.From), c.ChapterCount);
    // The rows without a target also have null neighbours, so the loop must go on before any of
    // them is converted to text.
    if (c.To == nullptr) {
      EXPECT_FALSE(step) << c.From;
      continue;
    }
    // An ASSERT, because the lines below dereference the step.
    ASSERT_TRUE(step) << c.From;
    EXPECT_EQ(step->Current, W(c.To)) << c.From;
    // The reference is the caption up to the slash: "Salmos 1/150" gives "Salmos 1".
    EXPECT_EQ(step->Reference, W(c.To).substr(0, W(c.To).find('/'))) << c.From;
    EXPECT_EQ(step->Previous, W(c.Previous)) << c.From;
    EXPECT_EQ(step->Next, W(c.Next)) << c.From;
    // The count returned must agree with the number after the slash. After crossing into another
    // book it is the new book's count, 31 for I Samuel.
    EXPECT_EQ(std::to_string(step->ChapterCount), W(c.To).substr(W(c.To).find('/') + 1)) << c.From;
  }
}

TEST(ChapterStepsTest, StripForAChapterShownByAnyMeans) {
  struct Case {
    Edition Bible;
    // Counts from zero through the whole Bible: 38 is Malachi, 39 Matthew, 65 Revelation.
    int BookIndex;
    int Chapter;
    const char* Previous;
    const char* Current;
    const char* Next;
    // Whether the buttons are enabled. Where one is not, its caption repeats the current chapter,
    // as "Gênesis 1" does before Gênesis 1.
    bool Back;
    bool Forward;
    // The row in the list of books, which also holds rows that are no books. Up to Malachi it is
    // the index plus 1 (38 gives 39); from Matthew on it is the index plus 3 (39 gives 42).
    int ListRow;
  };
  const Case cases[] = {
      {Edition::Portuguese, 39, 5, "Mateus 4", "Mateus 5/28", "Mateus 6", true, true, 42},
      {Edition::Portuguese, 0, 1, "Gênesis 1", "Gênesis 1/50", "Gênesis 2", false, true, 1},
      {Edition::KingJames, 38, 4, "Malachi 3", "Malachi 4/4", "Matthew 1", true, true, 39},
      {Edition::Spanish, 65, 22, "Apocalipsis 21", "Apocalipsis 22/22", "Apocalipsis 22", true,
       false, 68},
      {Edition::Portuguese, 30, 1, "Amós 9", "Obadias 1/1", "Jonas 1", true, true, 31},
  };
  for (const Case& c : cases) {
    const ChapterStrip strip = StripForChapter(BookTablesFor(c.Bible), c.BookIndex, c.Chapter);
    EXPECT_EQ(strip.Captions.Previous, W(c.Previous)) << c.Current;
    EXPECT_EQ(strip.Captions.Current, W(c.Current)) << c.Current;
    EXPECT_EQ(strip.Captions.Next, W(c.Next)) << c.Current;
    EXPECT_EQ(strip.CanStepBack, c.Back) << c.Current;
    EXPECT_EQ(strip.CanStepForward, c.Forward) << c.Current;
    EXPECT_EQ(strip.BookListRow, c.ListRow) << c.Current;
    // The counts come from one table indexed by book and used for all the editions here.
    EXPECT_EQ(strip.ChapterCount, kChapterCounts[c.BookIndex]) << c.Current;
  }
  // The buttons of a caption: disabled only at the ends of the Bible.
  const BookTables& portuguese = BookTablesFor(Edition::Portuguese);
  // Here the place comes from the caption text and a count, not from indexes, yet the neighbours
  // follow the same rules. Psalm 1 can step back, since the first chapter of a book is not the
  // start of the Bible.
  const StepButtons psalm = StepButtonsFor(portuguese, "Salmos 1/150", 150);
  EXPECT_TRUE(psalm.CanStepBack);
  EXPECT_EQ(psalm.Previous, W("Jó 42"));
  const StepButtons genesis = StepButtonsFor(portuguese, W("Gênesis 1/50"), 50);
  EXPECT_FALSE(genesis.CanStepBack);
  EXPECT_EQ(genesis.Previous, W("Gênesis 1"));  // names itself
  EXPECT_TRUE(genesis.CanStepForward);
  const StepButtons revelation = StepButtonsFor(portuguese, "Apocalipse 22/22", 22);
  EXPECT_TRUE(revelation.CanStepBack);
  EXPECT_FALSE(revelation.CanStepForward);
  EXPECT_EQ(revelation.Next, "Apocalipse 22");
}

struct EntryCase {
  const char* Entry;  // UTF-8
  ViewId View;
  // How many characters to drop from the front of a search-result row. For "07-Salmos 23.1 [2]" a
  // width of 3 removes "07-", and the verse and the bracketed number are then cut off, leaving
  // "Salmos 23".
  int PrefixWidth;
  EntryOpening::Kind Kind;
  const char* Text;
};

TEST(ChapterStepsTest, OpenEntryTellsBooksFromReferences) {
  using Kind = EntryOpening::Kind;
  // In the reading view a bare book name opens the book and a name with numbers goes to the
  // lookup. Numbered books make this less simple: the space in "I Samuel" must not be taken for
  // the one before a chapter. Headings and separators of the list open nothing and give an empty
  // text.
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
    // Set beforehand so that the last check proves the call cleared it, which it does even for
    // entries that open nothing.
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
  // The name before the number is matched with the edition's own name for Isaiah, so the English
  // one is a lookup here.
  EXPECT_EQ(PlanOpenEntry(navigation, english, ViewId::Reading, 0).OpeningKind,
            EntryOpening::Kind::Lookup);
  // The Portuguese name means nothing special in the English edition.
  navigation.ReferenceText = W("Isaías 53");
  // The same text was a lookup under the Portuguese tables; here it is taken as the name of a
  // book, number and all.
  EXPECT_EQ(PlanOpenEntry(navigation, english, ViewId::Reading, 0).OpeningKind,
            EntryOpening::Kind::OpenBook);
}

TEST(ChapterStepsTest, OpeningABookSetsItsChapterCount) {
  NavigationState navigation;
  const BookTables& books = BookTablesFor(Edition::Portuguese);
  // Left over from another book, so the 31 below can only come from the table and not from this
  // state.
  navigation.ChapterCount = 150;
  const BookOpening samuel = PlanOpenBook(navigation, books, "I Samuel");
  EXPECT_EQ(samuel.ChapterCount, 31);
  // A book opens at its first chapter, and the captions are built for that place, with the
  // previous one reaching into the book before.
  EXPECT_EQ(samuel.Current, "I Samuel 1/31");
  EXPECT_EQ(samuel.Previous, "Rute 4");  // the book before
  EXPECT_EQ(samuel.Next, "I Samuel 2");
  EXPECT_EQ(samuel.Reference, "I Samuel 1");
  EXPECT_EQ(PlanOpenBook(navigation, books, W("Apocalipse")).ChapterCount, 22);

  // A name that is not one of the edition's books keeps the count it had.
  navigation.ChapterCount = 42;
  EXPECT_EQ(PlanOpenBook(navigation, books, "Psalms").ChapterCount, 42);
  // The caption is still built from the unknown name and the old count; opening such a name is no
  // error.
  EXPECT_EQ(PlanOpenBook(navigation, books, "Psalms").Current, "Psalms 1/42");
}

}  // namespace
}  // namespace lumeira
