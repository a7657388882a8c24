#include "navigation/text_layout.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"
#include "scripture/edition_writer.h"
#include "support/fixture_bible.h"

namespace lumeira {
namespace {

using testing::PortugueseFixture;

// 1-based position of the first occurrence, as the program counts.
std::size_t PositionOf(const std::string& text, const std::string& what) {
  return text.find(what) + 1;
}

TEST(FindBookStart, StartsUpToFiftyBytesBeforeTheBook) {
  const std::string text = PortugueseFixture().Build();
  std::size_t pos = 99;
  FindBookStart(text, W("Gênesis"), pos);
  EXPECT_EQ(pos, 0u);  // the text begins with it
  FindBookStart(text, "Salmos", pos);
  EXPECT_EQ(pos, PositionOf(text, ">Salmos") - 50);
  FindBookStart(text, "Tobias", pos);
  EXPECT_EQ(pos, 0u);  // absent: the chapter search starts at the beginning
}

TEST(FindChapterHeading, FindsTheHeadingAndNotALongerChapterNumber) {
  const std::string text = PortugueseFixture().Build();
  ScanResults results;
  std::size_t pos = 0, start = 0;

  // A text that begins with the heading: found at position 1.
  ASSERT_TRUE(FindChapterHeading(text, W("Gênesis"), 1, pos, start, results));
  EXPECT_EQ(text.substr(start - 1, pos - start + 1), W("Gênesis 1"));
  EXPECT_EQ(start, 2u);

  // Chapter 1 of a book of twelve chapters is its own heading, not chapter 10.
  FindBookStart(text, "Salmos", pos);
  ASSERT_TRUE(FindChapterHeading(text, "Salmos", 1, pos, start, results));
  EXPECT_EQ(start, PositionOf(text, ">Salmos 1 ") + 1);
  FindBookStart(text, "Salmos", pos);
  ASSERT_TRUE(FindChapterHeading(text, "salmos", 10, pos, start, results));
  EXPECT_EQ(start, PositionOf(text, ">Salmos 10 ") + 1);
  EXPECT_EQ(text[pos - 1], '0');  // on the last byte of the heading text

  FindBookStart(text, "Salmos", pos);
  EXPECT_FALSE(FindChapterHeading(text, "Salmos", 13, pos, start, results));
}

// Every attempt starts at a heading: a verse that names the book and chapter
// is never taken for one, and a missing chapter runs the walk to the end.
TEST(FindChapterHeading, MatchesHeadingsOnly) {
  const std::string text = testing::FixtureBible()
                               .Book("Mateus", 1, 1)
                               .Verse("Mateus", 1, 1, "Mateus 2 no texto")
                               .Build();
  ScanResults results;
  std::size_t pos = 0, start = 0;
  ASSERT_TRUE(FindChapterHeading(text, "mateus", 1, pos, start, results));
  EXPECT_EQ(text.substr(pos - 8, 8), "Mateus 1");
  EXPECT_EQ(results.HitPositions, std::vector<std::size_t>{start});
  pos = 0;
  EXPECT_FALSE(FindChapterHeading(text, "Mateus", 2, pos, start, results));
  EXPECT_EQ(pos, text.size());
  EXPECT_TRUE(results.HitPositions.empty());
}

TEST(FindVerse, StopsAtTheNextHeading) {
  const std::string text = PortugueseFixture().Build();
  ScanResults results;
  std::size_t pos = 0, start = 0;
  FindBookStart(text, "Salmos", pos);
  ASSERT_TRUE(FindChapterHeading(text, "Salmos", 1, pos, start, results));
  std::size_t verse = pos;
  ASSERT_TRUE(FindVerse(text, 6, verse));
  EXPECT_EQ(text.substr(verse - 1, 8), "6 verso ");
  verse = pos;
  EXPECT_FALSE(FindVerse(text, 7, verse));
  EXPECT_EQ(text[verse - 1], '>');
}

TEST(LineAndHeadingEnds, StopAtTheirMarkerOrPastTheEnd) {
  const std::string text = "1 a\r\n>B 2 \r\n";
  std::size_t pos = 0;
  FindLineEnd(text, pos);
  EXPECT_EQ(pos, 4u);
  FindNextHeading(text, pos);
  EXPECT_EQ(pos, 6u);
  pos = 10;
  FindNextHeading(text, pos);  // none left: one past the end
  EXPECT_EQ(pos, text.size() + 1);
}

TEST(CutPassage, TakesOneByteBeyondTheEnd) {
  const std::string text = "abcdef";
  EXPECT_EQ(CutPassage(text, 2, 3), "bcd");
  EXPECT_EQ(CutPassage(text, 5, 9), "ef");  // clipped to the text
  EXPECT_EQ(CutPassage(text, 0, 3), "");
}

TEST(CleanForDisplay, TurnsHeadingsIntoLineBreaksAndDropsTheMarker) {
  EXPECT_EQ(CleanForDisplay("Mal 2\r\n\r\n3 fim\r\n+\r\n>Mateus 1 \r\n1 a\r"),
            "Mal 2\r\n\r\n3 fim\r\n\r\n\r\nMateus 1 \r\n1 a\r");
  // A marker on the first byte is left, as are the ones after it.
  EXPECT_EQ(CleanForDisplay(">a>b"), ">a>b");
}

// The importer's writer and the lookup agree on the layout: a chapter written
// is found by the lookup, verse by verse.
TEST(TextLayout, FindsWhatTheEditionWriterWrote) {
  // Every chapter of the 66 books with one verse each.
  SourceBible bible;
  for (int book = 1; book <= kBookCount; ++book) {
    SourceBook& b = bible.Books.emplace_back();
    b.Number = book;
    for (int chapter = 1; chapter <= kChapterCounts[book - 1]; ++chapter) {
      b.Chapters.push_back({chapter, {{1, "v"}}});
    }
  }
  bible.Books[18].Chapters[22].Verses = {{1, "O SENHOR é o meu pastor"}, {2, "verdes pastos"}};
  EditionReport report;
  const std::string text = EditionFileBytes(bible, Edition::Portuguese, report);
  std::string plain = text;
  Descramble(plain);

  std::size_t pos = 0, start = 0;
  ScanResults results;
  FindBookStart(plain, "Salmos", pos);
  ASSERT_TRUE(FindChapterHeading(plain, "Salmos", 23, pos, start, results));
  ASSERT_TRUE(FindVerse(plain, 2, pos));
  EXPECT_EQ(plain.substr(pos - 1, 15), "2 verdes pastos");
  EXPECT_FALSE(FindVerse(plain, 3, pos));
}

}  // namespace
}  // namespace lumeira
