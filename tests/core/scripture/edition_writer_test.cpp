/*
 * Checks the writing of edition and dictionary files from parsed source text. Verses are cleaned
 * one at a time, laid out under headings with their numbers in step, and scrambled for edition 1;
 * reports passed along collect what was changed, filled or dropped. The results are then read back
 * with the layout counter, the unscrambler and the dictionary loader's functions, so writer and
 * reader are held to the same format.
 */
#include "scripture/edition_writer.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"

namespace lumeira {
namespace {

SourceChapter Chapter(int number, std::vector<SourceVerse> verses) {
  return {number, std::move(verses)};
}

// Four books across the Testament line: Genesis and Malachi, Matthew and
// Revelation, with markup-free UTF-8 text as a reader hands it over.
SourceBible SmallBible() {
  // The gaps are deliberate: Malachi 4 starts at verse 6, Revelation 22 lacks verse 2, and its
  // verse 4 is present but empty.
  SourceBible bible;
  bible.Books.push_back({1,
                         {Chapter(1, {{1, "In the beginning"}, {2, "  And\r\n the\tearth  "}}),
                          Chapter(2, {{1, "Thus"}})}});
  bible.Books.push_back({39, {Chapter(4, {{6, "a curse."}})}});
  bible.Books.push_back({40, {Chapter(1, {{1, "a > b + c"}})}});
  bible.Books.push_back({66, {Chapter(22, {{1, "river"}, {3, "no more curse"}, {4, ""}})}});
  return bible;
}

// Every chapter of the 66 books with one verse each.
SourceBible CompleteBible() {
  // One verse per chapter makes the number of verse lines equal the number of headings, which
  // keeps the expected totals simple.
  SourceBible bible;
  for (int book = 1; book <= kBookCount; ++book) {
    SourceBook& b = bible.Books.emplace_back();
    b.Number = book;
    for (int chapter = 1; chapter <= kChapterCounts[book - 1]; ++chapter) {
      b.Chapters.push_back(Chapter(chapter, {{1, "v"}}));
    }
  }
  return bible;
}

TEST(LayOutEdition, WritesTheExactLayout) {
  EditionReport report;
  const std::string text =
      LayOutEdition(SmallBible(), BookTablesFor(Edition::KingJames).BookNames, report);
  // The ">" and "+" inside Matthew's verse must come out as other bytes, because the layout uses
  // those two characters as its own markers.
  const std::string expected =
      ">Genesis 1 \r\n"
      "1 In the beginning\r\n"
      "2 And the earth\r\n"
      ">Genesis 2 \r\n"
      "1 Thus\r\n"
      ">Malachi 4 \r\n"
      "1 \r\n"  // verses 1..5 are missing in the source: empty lines keep the count
      "2 \r\n"
      "3 \r\n"
      "4 \r\n"
      "5 \r\n"
      "6 a curse.\r\n"
      "+\r\n"
      ">Matthew 1 \r\n"
      "1 a \x9B b \x86 c\r\n"
      ">Revelation 22 \r\n"
      "1 river\r\n"
      "2 \r\n"
      "3 no more curse\r\n"
      "4 \r\n"
      ">\r\n";
  EXPECT_EQ(text, expected);

  EXPECT_EQ(report.Books, 4);
  // The closing ">" is not counted as a heading.
  EXPECT_EQ(report.Headings, 5);
  EXPECT_EQ(report.VerseLines, 14);
  // Seven empty lines are the six filled gaps, five in Malachi 4 and one in Revelation 22, plus
  // the verse that was empty in the source.
  EXPECT_EQ(report.EmptyVerses, 7);
  EXPECT_EQ(report.FilledGaps, 6);
  // Only characters replaced in verse text count, not the markers the layout itself adds.
  EXPECT_EQ(report.GreaterReplaced, 1u);
  EXPECT_EQ(report.PlusReplaced, 1u);
}

TEST(LayOutEdition, VersesThatDoNotRiseAreCountedNotWritten) {
  SourceBible bible;
  // After verse 2, neither the second 2 nor the 1 is higher than the last number written, so both
  // are dropped and the first text of verse 2 stays.
  bible.Books.push_back({1, {Chapter(1, {{1, "one"}, {2, "two"}, {2, "again"}, {1, "back"}})}});
  EditionReport report;
  const std::string text =
      LayOutEdition(bible, BookTablesFor(Edition::KingJames).BookNames, report);
  EXPECT_EQ(text, ">Genesis 1 \r\n1 one\r\n2 two\r\n>\r\n");
  EXPECT_EQ(report.DroppedVerses, 2);
}

TEST(VerseLineText, CleansOneVerse) {
  struct Case {
    const char* utf8;
    const char* cp1252Text;  // as UTF-8 for readability
    std::size_t greater;
    std::size_t plus;
    std::size_t mapped;
  };
  // The no-break space becomes a plain blank without counting as mapped, while the zero-width
  // space vanishes and does count. In "Ă → b" two characters are mapped, and the ">" that the
  // arrow brings along is then replaced too, so it counts once under greater.
  const Case cases[] = {
      {"", "", 0, 0, 0},
      {" \t\r\n ", "", 0, 0, 0},
      {"  Deus\r\n  amou\t o\u00A0mundo ", "Deus amou o mundo", 0, 0, 0},
      // Control bytes split words (NUL, which would end the text for the
      // loader, has a test of its own).
      {"a\x01"
       "b\x7F"
       "c",
       "a b c", 0, 0, 0},
      {"¶ Coração, señor", "¶ Coração, señor", 0, 0, 0},
      {"1 > 2 + 3 >> ++", "1 › 2 † 3 ›› ††", 3, 3, 0},
      // A nearest form may itself bring a marker with it.
      {"Ă → b", "A -› b", 1, 0, 2},
      {"Let\u200Bters", "Letters", 0, 0, 1},
  };
  for (const auto& c : cases) {
    // A fresh report for each case keeps its counts apart from those of the others.
    EditionReport report;
    EXPECT_EQ(VerseLineText(c.utf8, report), W(c.cp1252Text)) << c.utf8;
    EXPECT_EQ(report.GreaterReplaced, c.greater) << c.utf8;
    EXPECT_EQ(report.PlusReplaced, c.plus) << c.utf8;
    EXPECT_EQ(report.Mapping.Total(), c.mapped) << c.utf8;
  }
}

TEST(VerseLineText, EmbeddedNulIsABlank) {
  EditionReport report;
  // The explicit length keeps the zero byte inside the view; without it the view would end after
  // "a".
  EXPECT_EQ(VerseLineText(std::string_view("a\0b", 3), report), "a b");
}

TEST(EditionFileBytes, CompleteBibleHasEveryMarkerOnce) {
  EditionReport report;
  const std::string text = EditionFileBytes(CompleteBible(), Edition::KingJames, report);
  EXPECT_EQ(report.Books, 66);
  EXPECT_EQ(report.Headings, 1189);
  EXPECT_EQ(report.VerseLines, 1189);

  const LayoutCounts counts = CountLayout(text);
  EXPECT_TRUE(counts.CrLfOnly);
  EXPECT_EQ(counts.Headings, 1189);
  EXPECT_EQ(counts.VerseLines, 1189);
  // One ">" opens each of the 1189 headings and one more closes the text.
  EXPECT_EQ(counts.GreaterBytes, 1190u);
  EXPECT_EQ(counts.PlusBytes, 1u);
  EXPECT_EQ(counts.NewTestamentMarkers, 1);
  EXPECT_EQ(counts.ClosingMarkers, 1);
  EXPECT_EQ(counts.OtherLines, 0);
  EXPECT_EQ(counts.VersesOutOfStep, 0);

  // The "+" follows Malachi's last verse and the Matthew heading lies within
  // the 20 bytes the scanner allows.
  const std::size_t plus = text.find('+');
  // The 5 bytes before the "+" are Malachi's last line, "1 v" with its line end; the other 26 run
  // from the "+" into the second Matthew heading.
  EXPECT_EQ(text.substr(plus - 5, 31), "1 v\r\n+\r\n>Matthew 1 \r\n1 v\r\n>Matt");
  EXPECT_EQ(text.rfind(">Malachi 4 \r\n1 v\r\n", plus), plus - 18);
  EXPECT_LE(text.find('>', plus) - plus, 20u);
  EXPECT_TRUE(text.ends_with("\r\n>Revelation 22 \r\n1 v\r\n>\r\n"));
}

TEST(EditionFileBytes, EditionOneIsScrambledWithPortugueseNames) {
  const SourceBible bible = SmallBible();
  EditionReport scrambledReport, plainReport;
  // This copy is not const because Descramble works in place.
  std::string scrambled = EditionFileBytes(bible, Edition::Portuguese, scrambledReport);
  const std::string plain =
      LayOutEdition(bible, BookTablesFor(Edition::Portuguese).BookNames, plainReport);
  EXPECT_NE(scrambled, plain);
  Descramble(scrambled);
  EXPECT_EQ(scrambled, plain);
  EXPECT_TRUE(plain.starts_with(W(">Gênesis 1 \r\n1 In the beginning\r\n")));
  EXPECT_NE(plain.find(W("\r\n+\r\n>Mateus 1 \r\n")), std::string::npos);

  // Editions 2 and 3 are stored plain, each with its own names.
  EditionReport report;
  EXPECT_TRUE(EditionFileBytes(bible, Edition::Spanish, report).starts_with(W(">Génesis 1 \r\n")));
  EXPECT_TRUE(EditionFileBytes(bible, Edition::KingJames, report).starts_with(">Genesis 1 \r\n"));
}

TEST(FindMissingParts, NamesMissingBooksAndChapters) {
  EXPECT_TRUE(FindMissingParts(CompleteBible()).empty());
  EXPECT_TRUE(FindExtraChapters(CompleteBible()).empty());

  SourceBible bible = CompleteBible();
  // The edits by index come before Exodus is erased, since that erase moves every later book down
  // by one place. Index 7 is book 8, and the element at offset 2 is chapter 3.
  bible.Books[7].Chapters.erase(bible.Books[7].Chapters.begin() + 2);  // Ruth 3
  bible.Books[64].Chapters.push_back(Chapter(2, {{1, "x"}}));          // Jude 2
  bible.Books[65].Chapters.clear();                                    // Revelation, empty
  bible.Books.erase(bible.Books.begin() + 1);                          // Exodus
  const auto missing = FindMissingParts(bible);
  ASSERT_EQ(missing.size(), 3u);
  EXPECT_EQ(missing[0].Book, 2);
  // Chapter 0 means the whole book is missing. Revelation, present but without chapters, is
  // reported in the same way as Exodus, which is absent.
  EXPECT_EQ(missing[0].Chapter, 0);
  EXPECT_EQ(missing[1].Book, 8);
  EXPECT_EQ(missing[1].Chapter, 3);
  EXPECT_EQ(missing[2].Book, 66);
  EXPECT_EQ(missing[2].Chapter, 0);

  const auto extra = FindExtraChapters(bible);
  ASSERT_EQ(extra.size(), 1u);
  EXPECT_EQ(extra[0].Book, 65);
  EXPECT_EQ(extra[0].Chapter, 2);
}

TEST(CountLayout, FindsWhatBreaksTheLayout) {
  struct Case {
    const char* text;
    bool crLfOnly;
    int otherLines;
    int outOfStep;
  };
  // A bare line feed and a missing final line end both break the CR LF rule. Verse numbers must
  // start at 1 after each heading and rise by one: in the fifth case only the "2" is out of step,
  // because the next heading starts the count again. In the last case "text", "1a" and the empty
  // line are the three other lines.
  const Case cases[] = {
      {">Genesis 1 \r\n1 a\r\n2 b\r\n>\r\n", true, 0, 0},
      {">Genesis 1 \n1 a\r\n>\r\n", false, 0, 0},
      {">Genesis 1 \r\n1 a\r\n>", false, 0, 0},
      {">Genesis 1 \r\n1 a\r\n3 c\r\n>\r\n", true, 0, 1},
      {">Genesis 1 \r\n2 b\r\n>Genesis 2 \r\n1 a\r\n>\r\n", true, 0, 1},
      {">Genesis 1 \r\n1 a\r\ntext\r\n1a\r\n\r\n>\r\n", true, 3, 0},
  };
  for (const auto& c : cases) {
    const LayoutCounts counts = CountLayout(c.text);
    EXPECT_EQ(counts.CrLfOnly, c.crLfOnly) << c.text;
    EXPECT_EQ(counts.OtherLines, c.otherLines) << c.text;
    EXPECT_EQ(counts.VersesOutOfStep, c.outOfStep) << c.text;
  }
}

TEST(DictionaryFileBytes, RoundTripsThroughTheLoader) {
  const std::vector<SourceEntry> entries = {
      {"AARON", "  -> Lineage of\r\n Ex 6:16-20;\n\n  Jos 21:4 "},
      {"JERUSALÉM", "a cidade"},
      {"A=B", "equals inside the headword"},
      {" \r\n ", "no headword: left out"},
      {"FIRST WORD", "x = y keeps its equals"},
      {"X", ""},  // the shortest line the loader keeps: "X =" CR LF
  };
  DictionaryReport report;
  std::string bytes = DictionaryFileBytes(entries, report);
  // Six entries go in, and the one whose headword is only blanks is left out and counted apart.
  EXPECT_EQ(report.Entries, 5u);
  EXPECT_EQ(report.SkippedEmptyHeadwords, 1u);
  EXPECT_EQ(report.EqualsReplaced, 1u);
  EXPECT_EQ(bytes.find("AARON"), std::string::npos) << "stored scrambled";

  Descramble(bytes);
  // An "=" in a headword becomes "-" because the loader ends the headword at the first "="; those
  // in the definition can stay. Line breaks and runs of blanks shrink to one blank, since each
  // entry must fit on one line.
  EXPECT_EQ(bytes, W("AARON =-> Lineage of Ex 6:16-20; Jos 21:4\r\n"
                     "JERUSALÉM =a cidade\r\n"
                     "A-B =equals inside the headword\r\n"
                     "FIRST WORD =x = y keeps its equals\r\n"
                     "X =\r\n"));

  const std::vector<std::string> lines = SplitDictionary(bytes);
  ASSERT_EQ(lines.size(), 5u);
  const char* headwords[] = {"aaron", "jerusalem", "a-b", "first word", "x"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The loader drops the byte before "=", so the blank the writer puts there is what keeps the
    // headword whole.
    EXPECT_EQ(DictionaryHeadword(lines[i]), headwords[i]) << lines[i];
  }
}

TEST(DictionaryFileBytes, CountsCharactersMappedToANearestForm) {
  DictionaryReport report;
  std::string bytes = DictionaryFileBytes({{"ŁÓDŹ", "→ a → b"}}, report);
  Descramble(bytes);
  EXPECT_EQ(bytes, W("LÓDZ =-> a -> b\r\n"));
  // The four are Ł, Ź and the arrow twice; Ó exists in Windows-1252 and stays as it is. Unlike in
  // verse text, the ">" of "->" is kept here.
  EXPECT_EQ(report.Mapping.Total(), 4u);
  EXPECT_EQ(report.Mapping.Replaced.at(U'\u2192'), 2u);
}

}  // namespace
}  // namespace lumeira
