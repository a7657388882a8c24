/*
 * Checks the reader of commentary files and the markup inside them. Such a file has a signature
 * line, a line with name and description parted by a TAB, and then entries, each a header "@book
 * chapter first last" followed by its paragraphs, one to a line. Opening the file checks its form,
 * and a damaged one throws FileError. EntriesFor picks the entries that meet a passage and gives
 * their paragraphs as raw text, which ParseCommentaryParagraph splits into plain pieces and
 * references.
 */
#include "commentary/commentary_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/errors.h"
#include "base/message_language.h"
#include "commentary/commentary_text.h"
#include "support/fixture_commentary.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::FixtureCommentary;
using testing::SampleCommentary;
using testing::TempDir;

// Leaves out the paragraphs, so that a comparison covers only which entries were found and in what
// order.
std::vector<CommentaryVerses> VersesOf(const std::vector<CommentaryEntry>& entries) {
  std::vector<CommentaryVerses> verses;
  for (const CommentaryEntry& entry : entries) verses.push_back(entry.Verses);
  return verses;
}

TEST(CommentaryFile, ShowsTheEntriesThatMeetThePassage) {
  TempDir dir;
  CommentaryFile file(SampleCommentary().WriteInto(dir.Dir()));
  EXPECT_EQ(file.Name(), "Sample");
  EXPECT_EQ(file.Description(), "A Sample Commentary");
  EXPECT_EQ(file.EntryCount(), 9u);

  struct Case {
    const char* what;
    // Book, first chapter and verse, last chapter and verse. Verse 0 at both ends asks for whole
    // chapters.
    CommentaryPassage passage;
    // Book, chapter, first and last verse. Chapter 0 is the introduction to the book, and verse 0
    // the introduction to a chapter.
    std::vector<CommentaryVerses> expected;
  };
  // An entry is shown when its verses overlap the passage: 3.7 to 3.17 takes in 1-8 and 17-21 as
  // well as 16, while 3.9 to 3.15 falls between 8 and 16 and finds nothing. An introduction needs
  // the passage to take in the start of its chapter, so 3.5 alone does not bring it, but a passage
  // running on from chapter 1 into chapter 3 does.
  const Case cases[] = {
      {"a chapter: its introduction first, then by verse",
       {43, 3, 0, 3, 0},
       {{43, 3, 0, 0}, {43, 3, 1, 8}, {43, 3, 16, 16}, {43, 3, 17, 21}}},
      {"chapter 1 brings the book's introduction",
       {43, 1, 0, 1, 0},
       {{43, 0, 0, 0}, {43, 1, 1, 5}}},
      {"a verse inside a section shows the section", {43, 3, 5, 3, 5}, {{43, 3, 1, 8}}},
      {"a verse with an entry of its own", {43, 3, 16, 3, 16}, {{43, 3, 16, 16}}},
      {"a passage across entries",
       {43, 3, 7, 3, 17},
       {{43, 3, 1, 8}, {43, 3, 16, 16}, {43, 3, 17, 21}}},
      {"verses no entry covers", {43, 3, 9, 3, 15}, {}},
      {"a chapter without entries", {43, 2, 0, 2, 0}, {}},
      {"a book without entries", {1, 1, 0, 1, 0}, {}},
      {"across chapters: the later chapter from its start",
       {43, 1, 3, 3, 2},
       {{43, 1, 1, 5}, {43, 3, 0, 0}, {43, 3, 1, 8}}},
      {"the last verse of a range", {19, 23, 6, 23, 6}, {{19, 23, 2, 6}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VersesOf(file.EntriesFor(c.passage)), c.expected) << c.what;
  }
}

TEST(CommentaryFile, ReadsTheParagraphsOfAnEntryFromTheFile) {
  TempDir dir;
  CommentaryFile file(SampleCommentary().WriteInto(dir.Dir()));
  const auto entries = file.EntriesFor({19, 23, 0, 23, 0});
  ASSERT_EQ(entries.size(), 3u);
  // The heading mark and the link brackets are still in the text here; taking them apart is left
  // to ParseCommentaryParagraph.
  EXPECT_EQ(entries[0].Paragraphs,
            (std::vector<std::string>{"# The shepherd psalm", "David sings of [[19 23:1|v. 1]]."}));
  EXPECT_EQ(entries[2].Paragraphs, std::vector<std::string>{"Green pastures and still waters."});
  const auto section = file.EntriesFor({43, 3, 2, 3, 2});
  ASSERT_EQ(section.size(), 1u);
  EXPECT_EQ(section[0].Paragraphs.size(), 3u);
  EXPECT_EQ(section[0].Paragraphs[2], "The wind bloweth where it listeth.");
}

TEST(CommentaryFile, UnicodeAndLfLineEndsAreReadAsTheyStand) {
  TempDir dir;
  FixtureCommentary commentary("Uni", "Ünïcode");
  // The text given as second argument is written as it stands in place of what the fixture would
  // build, which is how LF line ends get into the file. The Greek words have no place in CP1252,
  // so the paragraphs have to stay UTF-8 throughout.
  const std::string path = commentary.WriteInto(
      dir.Dir(),
      "LUMEIRA COMMENTARY 1\nUni\tÜnïcode\n@19 1 1 1\nBem-aventurado o varão — ὁ ἀνήρ\n");
  CommentaryFile file(path);
  EXPECT_EQ(file.Description(), "Ünïcode");
  const auto entries = file.EntriesFor({19, 1, 0, 1, 0});
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Paragraphs[0], "Bem-aventurado o varão — ὁ ἀνήρ");
}

// Another versification numbers some chapters and verses otherwise: its
// entries are shown at the numbers it gives, and one beyond the program's
// books (Psalm 151) is kept without harm.
TEST(CommentaryFile, AnotherVersificationsNumbersAreTakenAsTheyStand) {
  TempDir dir;
  FixtureCommentary commentary("Lxx", "Another versification");
  // Chapter 151 is accepted because chapters are not held against the program's own counts. Book
  // numbers are: a header for book 67 is refused in the test of damaged files.
  commentary.Entry(19, 23, 1, 1, {"Psalm 23"}).Entry(19, 151, 1, 7, {"Psalm 151"});
  CommentaryFile file(commentary.WriteInto(dir.Dir()));
  EXPECT_EQ(file.EntryCount(), 2u);
  EXPECT_EQ(VersesOf(file.EntriesFor({19, 23, 0, 23, 0})),
            (std::vector<CommentaryVerses>{{19, 23, 1, 1}}));
  EXPECT_EQ(VersesOf(file.EntriesFor({19, 150, 0, 150, 0})), std::vector<CommentaryVerses>{});
}

TEST(CommentaryFile, AFileImportedAgainIsIndexedAgain) {
  TempDir dir;
  FixtureCommentary first("Sample", "first");
  first.Entry(43, 3, 16, 16, {"old text"});
  const std::string path = first.WriteInto(dir.Dir());
  CommentaryFile file(path);
  FixtureCommentary second("Sample", "second");
  second.Entry(43, 3, 1, 21, {"a longer new text over the whole chapter"});
  // Replaces the file while the reader made from the old one is still in use. An index kept from
  // the first version would give 3.16 the wrong place in the new text.
  second.WriteInto(dir.Dir());
  const auto entries = file.EntriesFor({43, 3, 16, 3, 16});
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Paragraphs[0], "a longer new text over the whole chapter");
}

TEST(CommentaryFile, ADamagedFileIsNamedWithWhatIsWrong) {
  // The first line is 20 characters and its CR LF, so dropping 22 bytes from this text below
  // leaves everything after the signature.
  const std::string sound = SampleCommentary().Build();
  const std::string head = "LUMEIRA COMMENTARY 1\r\nSample\tA Sample Commentary\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    const char* said;
  };
  // The number reported is that of the line at fault, counted from 1. For an entry without text
  // this is its own header, not the line where the lack is noticed. Cutting five bytes off the end
  // takes the CR LF and part of the last line, so the file stops without a line end.
  const Case cases[] = {
      {"empty", "", "LUMEIRA COMMENTARY 1"},
      {"another file's first line", "LUMEIRA LEXICON 1\r\n" + sound.substr(22),
       "LUMEIRA COMMENTARY 1"},
      {"line 2 without its TAB", "LUMEIRA COMMENTARY 1\r\nSample\r\n@43 3 1 1\r\nx\r\n", "line 2"},
      {"a paragraph before the first entry", head + "stray text\r\n@43 3 1 1\r\nx\r\n", "line 3"},
      {"a broken header", head + "@43 3 1 1\r\nx\r\n@43 three 1 1\r\ny\r\n", "line 5"},
      {"a book out of the table", head + "@67 1 1 1\r\nx\r\n", "line 3"},
      {"verses backwards", head + "@43 3 8 1\r\nx\r\n", "line 3"},
      {"an entry without text", head + "@43 3 1 1\r\n@43 3 2 2\r\nx\r\n", "line 3"},
      {"cut after a header", head + "@43 3 1 1\r\nx\r\n@43 3 2 2\r\n", "line 5"},
      {"cut in a line", sound.substr(0, sound.size() - 5), "middle of a line"},
      {"no entry at all", head, "no entry"},
  };
  // The phrases in the table are English. The language is shared by the whole program, so it is
  // set back after the loop, and the checks inside are EXPECTs because a failing ASSERT would
  // return before that.
  SetMessageLanguage(MessageLanguage::English);
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = FixtureCommentary("Sample", "").WriteInto(dir.Dir(), c.bytes);
    try {
      CommentaryFile file(path);
      // Reached only when the constructor accepted the damaged file.
      ADD_FAILURE() << c.what << ": read without a complaint";
    } catch (const FileError& e) {
      const std::string message = e.what();
      // The path is checked both as a member of the error and in its message, which must also name
      // the import tool.
      EXPECT_EQ(e.Path(), path) << c.what;
      EXPECT_NE(message.find(path), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.said), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find("lumeira-import"), std::string::npos) << c.what << ": " << message;
    }
  }
  SetMessageLanguage(MessageLanguage::Portuguese);
}

TEST(CommentaryFile, AMissingFileIsNamed) {
  TempDir dir;
  const std::string path = dir.Dir() + "Comentarios/none.dat";
  try {
    CommentaryFile file(path);
    ADD_FAILURE() << "opened a missing file";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
  }
}

TEST(CommentaryText, ParagraphsSplitIntoTextAndReferences) {
  const CommentaryParagraph paragraph =
      ParseCommentaryParagraph("See [[43 3:16-17|Jn 3:16f]] and [[1 1:1|Gen 1:1]].");
  EXPECT_FALSE(paragraph.Heading);
  // Text and links alternate: "See ", a link, " and ", a link and the closing full stop make five
  // pieces. The count is asserted because the pieces are indexed below.
  ASSERT_EQ(paragraph.Pieces.size(), 5u);
  EXPECT_EQ(paragraph.Pieces[0].Text, "See ");
  EXPECT_EQ(paragraph.Pieces[1].Text, "Jn 3:16f");
  EXPECT_EQ(paragraph.Pieces[1].Reference, (CommentaryVerses{43, 3, 16, 17}));
  EXPECT_EQ(paragraph.Pieces[3].Reference, (CommentaryVerses{1, 1, 1, 1}));
  EXPECT_EQ(CommentaryPlainText(paragraph), "See Jn 3:16f and Gen 1:1.");

  struct Case {
    const char* line;
    bool heading;
    const char* plain;
    std::size_t references;
  };
  // A link whose target is no valid reference keeps its label and loses only the reference, so
  // "[[99 1:1|bad book]]" reads "bad book". Brackets without a bar or without their end are
  // ordinary text and stay visible. A heading needs the blank after its "#".
  const Case cases[] = {
      {"# New birth", true, "New birth", 0},
      {"#not a heading", false, "#not a heading", 0},
      {"a [[99 1:1|bad book]] link", false, "a bad book link", 0},
      {"a [[43 3|no verse]] link", false, "a no verse link", 0},
      {"a [[43 3:9-2|backwards]] link", false, "a backwards link", 0},
      {"[[no bar]] stays", false, "[[no bar]] stays", 0},
      {"an [[43 3:1|unclosed link", false, "an [[43 3:1|unclosed link", 0},
      {"[[19 23:1|one]][[19 23:2|two]]", false, "onetwo", 2},
  };
  for (const Case& c : cases) {
    const CommentaryParagraph parsed = ParseCommentaryParagraph(c.line);
    EXPECT_EQ(parsed.Heading, c.heading) << c.line;
    EXPECT_EQ(CommentaryPlainText(parsed), c.plain) << c.line;
    std::size_t references = 0;
    // Reference is empty for plain text and for links with a bad target, so this counts only the
    // links that lead somewhere.
    for (const auto& piece : parsed.Pieces) references += piece.Reference ? 1 : 0;
    EXPECT_EQ(references, c.references) << c.line;
  }
}

TEST(CommentaryText, EntryTitlesSayWhatTheEntryCovers) {
  // The zeros shorten the title: no chapter leaves the book alone, and no verse leaves book and
  // chapter. Equal first and last verses are written once, as in "John 3.16", others as a range.
  EXPECT_EQ(EntryTitle({43, 0, 0, 0}, "John"), "John");
  EXPECT_EQ(EntryTitle({43, 3, 0, 0}, "John"), "John 3");
  EXPECT_EQ(EntryTitle({43, 3, 16, 16}, "John"), "John 3.16");
  EXPECT_EQ(EntryTitle({19, 119, 1, 8}, "Psalms"), "Psalms 119.1-8");
}

}  // namespace
}  // namespace lumeira
