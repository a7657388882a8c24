/*
 * Checks showing a passage in several editions side by side. AlignPassage takes one text with its
 * book names per column and a span of chapters and verses, and returns rows with one cell per
 * column, matched by verse number. SpanOfReference makes such a span from a typed reference, and
 * ParallelPlainText turns the rows into tab-separated text. The last test covers the reader's
 * choice of columns, which is changed under rules and kept in a small file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/file_io.h"
#include "navigation/parallel_choice.h"
#include "navigation/parallel_text.h"
#include "navigation/reference.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

// Lines in the layout, joined with CR LF.
std::string Layout(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += W(line) + "\r\n";
  return text;
}

// Handed out by reference because a ParallelSource holds a pointer to its tables, which must
// outlive the column.
const BookTables& Pt() {
  return BookTablesFor(Edition::Portuguese);
}
const BookTables& En() {
  return BookTablesFor(Edition::KingJames);
}

// Each row as "N|cell|cell", a missing cell as "-", a title row "T|...", a
// heading row "H|...".
std::vector<std::string> Rows(const std::vector<ParallelRow>& rows) {
  std::vector<std::string> out;
  for (const ParallelRow& row : rows) {
    // The verse number is printed for verse rows alone; headings and titles are told apart by
    // their kind.
    std::string line = row.RowKind == ParallelRow::Kind::ChapterHeading ? "H"
                       : row.RowKind == ParallelRow::Kind::Title        ? "T"
                                                                        : std::to_string(row.Verse);
    // A cell is optional: "-" stands for an edition that lacks the verse, which is not the same as
    // a cell with empty text.
    for (const auto& cell : row.Cells) line += "|" + (cell ? Cp1252ToUtf8(*cell) : "-");
    out.push_back(line);
  }
  return out;
}

// A line with ">" and a name opens a chapter, and a bare ">" closes the text. A line without a
// number before verse 1 is the psalm's title.
const std::string kPortuguese = Layout({
    ">Salmos 2 ",
    "1 Por que se amotinam os gentios",
    "2 Os reis da terra se levantam",
    ">Salmos 3 ",
    "Salmo de Davi, quando fugiu de Absalão.",
    "1 SENHOR, como se têm multiplicado",
    "2 Muitos dizem da minha alma",
    "3 Porém tu, SENHOR, és um escudo",
    ">Salmos 30 ",
    "1 Exaltar-te-ei",
    "+",
    ">Mateus 1 ",
    "1 Livro da geração",
    ">",
});
// Differs from the Portuguese text on purpose: Psalm 2 has a third verse, Psalm 3 has neither
// title nor verse 2, and Psalm 30 is absent. Matching by line position would put verse 3 of Psalm
// 3 beside the wrong verse.
const std::string kEnglish = Layout({
    ">Psalms 2 ",
    "1 Why do the heathen rage",
    "2 The kings of the earth set themselves",
    "3 Let us break their bands asunder",
    ">Psalms 3 ",
    "1 LORD, how are they increased",
    "3 But thou, O LORD, art a shield",
    ">",
});

TEST(ParallelText, RowsFollowVerseNumbersNotLines) {
  const std::vector<ParallelSource> columns = {{kPortuguese, &Pt()}, {kEnglish, &En()}};
  const struct {
    const char* name;
    // Book, first chapter and verse, last chapter and verse. So {kPsalmsIndex, 2, 2, 3, 1} runs
    // from Psalm 2 verse 2 through the end of that psalm to Psalm 3 verse 1, and takes in the
    // title of Psalm 3 because that chapter is entered at its start.
    PassageSpan span;
    std::vector<std::string> rows;
  } cases[] = {
      // Psalm 2 is a verse longer in the English text.
      {"chapter longer in one edition",
       ChapterSpan(kPsalmsIndex, 2),
       {"H|Salmos 2|Psalms 2", "1|Por que se amotinam os gentios|Why do the heathen rage",
        "2|Os reis da terra se levantam|The kings of the earth set themselves",
        "3|-|Let us break their bands asunder"}},
      // The title stands on a row of its own; verse 2, missing in English,
      // leaves its cell empty and verse 3 stays beside verse 3.
      {"psalm title and a verse in one edition only",
       ChapterSpan(kPsalmsIndex, 3),
       {"H|Salmos 3|Psalms 3", "T|Salmo de Davi, quando fugiu de Absalão.|-",
        "1|SENHOR, como se têm multiplicado|LORD, how are they increased",
        "2|Muitos dizem da minha alma|-",
        "3|Porém tu, SENHOR, és um escudo|But thou, O LORD, art a shield"}},
      // A range from verse 2 leaves the title out.
      {"verse range",
       {kPsalmsIndex, 3, 2, 3, 3},
       {"H|Salmos 3|Psalms 3", "2|Muitos dizem da minha alma|-",
        "3|Porém tu, SENHOR, és um escudo|But thou, O LORD, art a shield"}},
      // "Salmos 3" is not the start of "Salmos 30"; the English text has no
      // Psalm 30 at all.
      {"chapter missing in one edition",
       ChapterSpan(kPsalmsIndex, 30),
       {"H|Salmos 30|-", "1|Exaltar-te-ei|-"}},
      // The chapter ends at the New-Testament "+".
      {"across chapters",
       {kPsalmsIndex, 2, 2, 3, 1},
       {"H|Salmos 2|Psalms 2",
        "2|Os reis da terra se levantam|The kings of the earth set themselves",
        "3|-|Let us break their bands asunder", "H|Salmos 3|Psalms 3",
        "T|Salmo de Davi, quando fugiu de Absalão.|-",
        "1|SENHOR, como se têm multiplicado|LORD, how are they increased"}},
  };
  for (const auto& c : cases) {
    // The columns keep the order they were given in, and the row labels come from the verse
    // numbers of all columns together.
    EXPECT_EQ(Rows(AlignPassage(columns, c.span)), c.rows) << c.name;
  }
}

TEST(ParallelText, VerseZeroIsATitleAndUnnumberedLinesContinueTheVerse) {
  // "0" marks a title as a missing number does, so both titles share a row. "are they increased"
  // comes after verse 1 and is joined to it with a space, although in the other text a line
  // without a number before verse 1 is a title.
  const std::string titled = Layout({">Psalms 3 ", "0 A Psalm of David.", "1 LORD, how",
                                     "are they increased", "2 Many there be", ">"});
  const std::vector<ParallelSource> columns = {{kPortuguese, &Pt()}, {titled, &En()}};
  EXPECT_EQ(
      Rows(AlignPassage(columns, ChapterSpan(kPsalmsIndex, 3))),
      (std::vector<std::string>{
          "H|Salmos 3|Psalms 3", "T|Salmo de Davi, quando fugiu de Absalão.|A Psalm of David.",
          "1|SENHOR, como se têm multiplicado|LORD, how are they increased",
          "2|Muitos dizem da minha alma|Many there be", "3|Porém tu, SENHOR, és um escudo|-"}));
}

TEST(ParallelText, SpanOfTheLookupsReference) {
  const struct {
    const char* reference;
    PassageSpan span;
  } cases[] = {
      {"sl 23", {kPsalmsIndex, 23, 0, 23, 0}},     {"sl 23.4", {kPsalmsIndex, 23, 4, 23, 4}},
      {"sl 23.2-5", {kPsalmsIndex, 23, 2, 23, 5}}, {"sl 23.4-24.2", {kPsalmsIndex, 23, 4, 24, 2}},
      {"sl 23-24", {kPsalmsIndex, 23, 0, 24, 0}},
  };
  // A verse of 0 means that none was given. What follows the hyphen depends on what came before:
  // in "sl 23.2-5" the 5 is a verse of chapter 23, while in "sl 23-24" the 24 is a chapter.
  for (const auto& c : cases) {
    const PassageSpan span = SpanOfReference(SplitReference(c.reference), kPsalmsIndex);
    EXPECT_EQ(span.FirstChapter, c.span.FirstChapter) << c.reference;
    EXPECT_EQ(span.FirstVerse, c.span.FirstVerse) << c.reference;
    EXPECT_EQ(span.LastChapter, c.span.LastChapter) << c.reference;
    EXPECT_EQ(span.LastVerse, c.span.LastVerse) << c.reference;
  }
}

TEST(ParallelText, PlainTextIsOneLinePerVerseTabSeparated) {
  const std::vector<ParallelSource> columns = {{kEnglish, &En()}, {kPortuguese, &Pt()}};
  // The first field is the verse number, empty for headings and titles, so the title line starts
  // with two tabs: no number and no English cell. The title appears because the span starts at
  // verse 1. Lines end in a bare LF here, unlike the CR LF of the source text.
  EXPECT_EQ(Cp1252ToUtf8(ParallelPlainText(AlignPassage(columns, {kPsalmsIndex, 3, 1, 3, 2}))),
            "\tPsalms 3\tSalmos 3\n"
            "\t\tSalmo de Davi, quando fugiu de Absalão.\n"
            "1\tLORD, how are they increased\tSENHOR, como se têm multiplicado\n"
            "2\t\tMuitos dizem da minha alma\n");
}

TEST(ParallelChoice, KeptAcrossRunsAndReadWithCare) {
  testing::TempDir dir;
  const std::string config = dir.Dir();
  EXPECT_FALSE(ReadParallelChoice(config).Shown);  // no file yet

  ParallelChoice choice;
  choice.Shown = true;
  // The default is 1, 2, 3. Taking 1 out leaves 2, 3; putting it back gives 2, 3, 1; moving it one
  // place left gives 2, 1, 3. A refused change returns false. The ASSERTs matter because the later
  // steps build on the earlier ones.
  ASSERT_TRUE(ToggleColumn(choice, Edition::Portuguese));  // off: 2, 3 left
  EXPECT_FALSE(ToggleColumn(choice, Edition::KingJames));  // two columns stay
  ASSERT_TRUE(ToggleColumn(choice, Edition::Portuguese));  // back, as the last column
  ASSERT_TRUE(MoveColumn(choice, Edition::Portuguese, -1));
  EXPECT_FALSE(MoveColumn(choice, Edition::KingJames, -1));  // already first
  WriteParallelChoice(config, choice);
  // The first line says whether the columns are shown; the editions follow, one to a line, in
  // display order.
  EXPECT_EQ(ReadFileBytes(dir.File(kParallelChoiceFile)), "1\r\n2\r\n1\r\n3\r\n");
  const ParallelChoice read = ReadParallelChoice(config);
  EXPECT_TRUE(read.Shown);
  EXPECT_EQ(read.Columns,
            (std::vector<Edition>{Edition::KingJames, Edition::Portuguese, Edition::Spanish}));

  // Damaged lines are left out; fewer than two editions give the default.
  dir.Write(kParallelChoiceFile, "1\r\n3\r\nx\r\n3\r\n9\r\n2\r\n");
  // Of the lines after the first, "x" is no number, the second 3 is a repeat and 9 is no edition,
  // which leaves 3 and 2 in the order written.
  EXPECT_EQ(ReadParallelChoice(config).Columns,
            (std::vector<Edition>{Edition::Spanish, Edition::KingJames}));
  dir.Write(kParallelChoiceFile, "0\r\n3\r\n3\r\n");
  // The repeated 3 counts once, so a single edition is left and all three columns come back.
  EXPECT_EQ(ReadParallelChoice(config).Columns.size(), 3u);
  // Portuguese is among the chosen columns but not in the list passed here, so it is left out of
  // what is shown.
  EXPECT_EQ(ShownColumns(read, {Edition::KingJames, Edition::Spanish}),
            (std::vector<Edition>{Edition::KingJames, Edition::Spanish}));
}

}  // namespace
}  // namespace lumeira
