/*
 * Calls the SWORD readers directly, without the import command, and compares what they deliver
 * with known counts and verses. ReadModule lets ReadSwordBible fill a BibleBuilder and turns the
 * result into a map from book, chapter and verse to text; the caller keeps the builder and can ask
 * it for more afterwards. Dictionaries take another path: ReadSwordDictionary returns a list of
 * entries and sets a description. The last test covers missing modules and modules of the wrong
 * kind.
 */
#include "importing/sword_source.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "import_test_support.h"
#include "importing/bible_builder.h"
#include "importing/edition_import.h"
#include "importing/sword_modules.h"

namespace lumeira::ingest {
namespace {

using testing::VerseId;

// These read the Debian modules themselves (about a second each) and are
// skipped where the packages are not installed.
#define SKIP_WITHOUT_MODULE(name)                                                   \
  if (!SwordModuleInstalled(name))                                                  \
  GTEST_SKIP() << "SWORD module " << (name) << " is not installed (Debian package " \
               << DebianPackageOf(name) << ")"

// The builder belongs to the caller, who reads its count of removed markers afterwards. The first
// test also calls Build a second time, so Build must leave the builder's content in place.
std::map<VerseId, std::string> ReadModule(const std::string& name, BibleBuilder& builder) {
  ReadSwordBible(name, builder);
  return testing::VerseTexts(builder.Build());
}

std::size_t ChapterCount(const SourceBible& bible) {
  std::size_t chapters = 0;
  for (const auto& book : bible.Books) chapters += book.Chapters.size();
  return chapters;
}

TEST(ReadSwordBible, ReadsTheKingJamesModuleWhole) {
  SKIP_WITHOUT_MODULE(kKjvModule);
  BibleBuilder builder;
  const std::map<VerseId, std::string> verses = ReadModule(kKjvModule, builder);
  const SourceBible bible = builder.Build();
  EXPECT_EQ(bible.Books.size(), 66u);
  EXPECT_EQ(ChapterCount(bible), 1189u);
  EXPECT_EQ(verses.size(), 31102u);
  EXPECT_TRUE(FindMissingParts(bible).empty());

  const std::map<VerseId, std::string> expected = {
      {{1, 1, 1}, "In the beginning God created the heaven and the earth."},
      // The module's stray "\nd" before the name is gone.
      {{2, 6, 3},
       "And I appeared unto Abraham, unto Isaac, and unto Jacob, by the name of God Almighty, "
       "but by my name JEHOVAH was I not known to them."},
      // The psalm title is not part of verse 1.
      {{19, 3, 1},
       "LORD, how are they increased that trouble me! many are they that rise up "
       "against me."},
      {{40, 5, 3}, "Blessed are the poor in spirit: for theirs is the kingdom of heaven."},
      {{66, 22, 21}, "The grace of our Lord Jesus Christ be with you all. Amen."},
  };
  // at() throws when a verse is missing, so a lost verse ends the test with an error.
  for (const auto& [id, text] : expected) EXPECT_EQ(verses.at(id), text);
  // The exact number guards both ways: a marker left in the text lowers it, and a rule that takes
  // out too much raises it.
  EXPECT_EQ(builder.StrayMarkersRemoved(), 27u);
}

TEST(ReadSwordBible, SpanishModuleLosesItsStrongsTagsAndKeepsEmptyVerses) {
  SKIP_WITHOUT_MODULE(kSpanishModule);
  BibleBuilder builder;
  const std::map<VerseId, std::string> verses = ReadModule(kSpanishModule, builder);
  // The map holds a key for every verse of the Bible, with or without text, so the total equals
  // that of the King James module.
  EXPECT_EQ(verses.size(), 31102u);
  // libsword's own plain rendering leaves "<G5547>" behind "Jesucristo".
  EXPECT_EQ(verses.at({40, 1, 1}),
            "LIBRO de la generación de Jesucristo, hijo de David, hijo de Abraham.");
  EXPECT_EQ(verses.at({18, 38, 39}), "");
  for (const auto& [id, text] : verses) {
    // An ASSERT, so that a general failure to remove the tags prints one verse and not thousands.
    ASSERT_EQ(text.find('<'), std::string::npos) << text;
  }
}

TEST(ReadSwordDictionary, ReadsNavesTopicsFlat) {
  SKIP_WITHOUT_MODULE(kDictionaryModule);
  std::string description;
  const std::vector<SourceEntry> entries = ReadSwordDictionary(kDictionaryModule, description);
  EXPECT_EQ(entries.size(), 5322u);
  EXPECT_EQ(description, "SWORD module Nave (Nave's Topical Bible)");
  // Must hold before the definition is compared, since that check reads the same entry.
  ASSERT_EQ(entries[1].Headword, "ABADDON");
  EXPECT_EQ(testing::Squeezed(entries[1].Definition), "→ The angel of the bottomless pit Re 9:11");
}

// Has no skip at the top, because the checks on an unknown name and on package names need nothing
// installed.
TEST(ReadSwordBible, MissingOrWrongModulesAreNamed) {
  BibleBuilder builder;
  try {
    ReadSwordBible("NoSuchModule", builder);
    // Without this the test would pass when nothing is thrown, as the checks in the catch block
    // would not run.
    FAIL() << "no error";
  } catch (const LumeiraError& e) {
    // rfind with position 0 tries the match only at the very start, so a result of 0 means that
    // the message begins with this text.
    EXPECT_EQ(std::string(e.what()).rfind("SWORD module NoSuchModule is not installed.", 0), 0u)
        << e.what();
  }
  EXPECT_EQ(DebianPackageOf("engKJV2006eb"), "sword-text-kjv");
  EXPECT_EQ(DebianPackageOf("spaRV1909eb"), "sword-text-sparv");
  EXPECT_EQ(DebianPackageOf("Nave"), "sword-dict-naves");

  // Each wrong-kind check needs its module, so it is left out alone where that is not installed,
  // and the rest of the test still counts.
  if (SwordModuleInstalled(kDictionaryModule)) {
    EXPECT_THROW(ReadSwordBible(kDictionaryModule, builder), LumeiraError);
  }
  if (SwordModuleInstalled(kKjvModule)) {
    std::string description;
    EXPECT_THROW(ReadSwordDictionary(kKjvModule, description), LumeiraError);
  }
}

}  // namespace
}  // namespace lumeira::ingest
