/*
 * Checks how lexicon files are read and looked up. LexiconFile::Read turns the bytes of a file
 * into entries or throws a FileError naming file and line, and SplitEntryReferences cuts an
 * entry's text where it names other entries. StrongLibrary sits on top and reads the files from a
 * folder on demand, so its test depends on the order of file writes and lookups.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/program_paths.h"
#include "strongs/lexicon.h"
#include "strongs/strong_library.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

// A heading line and a title come first, then entries of six fields parted by tabs. The literal is
// broken after \x81 because the "b" that follows is a hex digit and would be read into the escape.
// The doubled backslash puts a backslash and an "n" into the file, which reading turns into a line
// break.
const std::string kHebrew =
    "LUMEIRA LEXICON 1\r\n"
    "Strongs Real Hebrew Bible Dictionary\r\n"
    "H1\t\xD7\x90\xD7\x91\t'\xC4\x81"
    "b\tawb\tfather\tA primitive word; father.\r\n"
    "H430\t\xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9D\t'\xC4\x95l\xC3\xB4h\xC3\xAEym\tel-o-heem'"
    "\tgods; God\tPlural of H433; gods.\\nKJV: angels, God (gods).\r\n";

TEST(Lexicon, ReadsAnEntryByItsNumberWithLineBreaksRestored) {
  const auto lexicon = LexiconFile::Read(kHebrew, "strong_hebrew.dat", Lexicon::Hebrew);
  EXPECT_EQ(lexicon->Title(), "Strongs Real Hebrew Bible Dictionary");
  EXPECT_EQ(lexicon->EntryCount(), 2U);
  const auto entry = lexicon->Entry(430);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Original, "\xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9D");
  EXPECT_EQ(entry->Transliteration, "'\xC4\x95l\xC3\xB4h\xC3\xAEym");
  EXPECT_EQ(entry->Pronunciation, "el-o-heem'");
  EXPECT_EQ(entry->ShortDefinition, "gods; God");
  EXPECT_EQ(entry->FullEntry, "Plural of H433; gods.\nKJV: angels, God (gods).");
  // A number in a gap between entries, zero and one past the last entry all give an empty result,
  // not an error.
  EXPECT_FALSE(lexicon->Entry(2));
  EXPECT_FALSE(lexicon->Entry(0));
  EXPECT_FALSE(lexicon->Entry(100000));
}

TEST(Lexicon, ADamagedLexiconNamesItselfAndTheLine) {
  const std::string head = "LUMEIRA LEXICON 1\r\nTitle\r\n";
  struct Case {
    std::string file;
    Lexicon lexicon;
    std::string line;
  };
  const Case cases[] = {
      {"", Lexicon::Hebrew, "1"},
      {"LUMEIRA LEXICON 9\r\n", Lexicon::Hebrew, "1"},
      {head + "H1\ta\tb\tc\td\r\n", Lexicon::Hebrew, "3"},     // five fields
      {head + "G1\ta\tb\tc\td\te\r\n", Lexicon::Hebrew, "3"},  // the other lexicon
      {head + "H2\ta\tb\tc\td\te\r\nH1\ta\tb\tc\td\te\r\n", Lexicon::Hebrew, "4"},  // order
      {head + "love\ta\tb\tc\td\te\r\n", Lexicon::Hebrew, "3"},
  };
  for (const Case& c : cases) {
    try {
      LexiconFile::Read(c.file, "strong_hebrew.dat", c.lexicon);
      ADD_FAILURE() << c.file;
    } catch (const FileError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("strong_hebrew.dat"), std::string::npos) << message;
      EXPECT_NE(message.find("(linha " + c.line + ")"), std::string::npos) << message;
    }
  }
}

TEST(Lexicon, SplitsAnEntryAtTheNumbersItRefersTo) {
  const auto parts = SplitEntryReferences("From H1 and G26; cf. XH2, H3a, H0.");
  std::vector<std::string> texts;
  std::vector<bool> links;
  for (const EntryPart& part : parts) {
    texts.push_back(part.Text);
    links.push_back(part.Reference.has_value());
  }
  // "XH2" and "H3a" touch another letter and H0 is no valid number, so all three stay in one plain
  // part with the text around them.
  EXPECT_EQ(texts,
            (std::vector<std::string>{"From ", "H1", " and ", "G26", "; cf. XH2, H3a, H0."}));
  EXPECT_EQ(links, (std::vector<bool>{false, true, false, true, false}));
}

// The library reads a lexicon when first asked, finds one imported after a
// first miss, and reports a damaged one once.
TEST(Lexicon, TheLibraryFindsALexiconImportedLaterAndReportsADamagedOneOnce) {
  testing::TempDir dir;
  const std::string folder = dir.Dir();
  StrongLibrary library(PortablePaths(folder));
  // This miss must come before the file is written: it shows that the library looks again later.
  EXPECT_FALSE(library.EntryOf({Lexicon::Hebrew, 430}));
  WriteFileAtomic(folder + "strong_hebrew.dat", kHebrew);
  ASSERT_TRUE(library.EntryOf({Lexicon::Hebrew, 430}));
  EXPECT_EQ(library.EntryOf({Lexicon::Hebrew, 430})->ShortDefinition, "gods; God");

  WriteFileAtomic(folder + "strong_greek.dat", "LUMEIRA LEXICON 1\r\nGreek\r\nG26\tx\r\n");
  // The G26 line has two fields of six. Only the first lookup throws; the next one gives an empty
  // result, so the order of these two lines matters.
  EXPECT_THROW(library.EntryOf({Lexicon::Greek, 26}), FileError);
  EXPECT_FALSE(library.EntryOf({Lexicon::Greek, 26}));
}

}  // namespace
}  // namespace lumeira
