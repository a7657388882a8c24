#include "scripture/loader.h"

#include "app/app_state.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/cp1252.h"
#include "base/errors.h"
#include "i18n/language_file.h"
#include "scripture/data_files.h"
#include "support/fixture_bible.h"
#include "support/read_counter.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::FixtureBible;
using testing::TempDir;

std::string Scrambled(std::string text) {
  Scramble(text);
  return text;
}

TEST(LoadData, ReadsAndDescramblesEditionOneAndTheDictionary) {
  TempDir dir;
  const std::string acf = FixtureBible().Book("Salmos", 2, 2).Build();
  dir.Write("biblia_c.dat", Scrambled(acf));
  dir.Write("dic.dat", Scrambled(W("AMOR =afeição\r\nFÉ =confiança\r\n")));
  AppState state;
  state.AppDir = dir.Dir();

  const auto missing = LoadData(state);
  EXPECT_TRUE(missing.empty());
  EXPECT_TRUE(state.Scripture.DataLoaded);
  EXPECT_EQ(state.Scripture.ScriptureText, acf);
  EXPECT_EQ(state.Scripture.AcfTextCopy, acf);
  ASSERT_EQ(state.Scripture.DictionaryEntries.size(), 2u);
  EXPECT_EQ(state.Scripture.DictionaryEntries[1], W("FÉ =confiança"));
  EXPECT_EQ(state.Scripture.DictionaryHeadwords[1], "fe");
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("Pesquisa")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("Font")));
}

TEST(LoadData, AMissingFileIsReportedNotFatal) {
  TempDir dir;
  AppState state;
  state.AppDir = dir.Dir();
  const auto missing = LoadData(state);
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_NE(missing[0].find("biblia_c.dat"), std::string::npos);
  EXPECT_NE(missing[0].find("--edition 1"), std::string::npos);
  EXPECT_NE(missing[1].find("dic.dat"), std::string::npos);
  EXPECT_TRUE(state.Scripture.DataLoaded);
  EXPECT_TRUE(state.Scripture.DictionaryEntries.empty());
  EXPECT_FALSE(EditionAvailable(state.Scripture, state.AppDir, Edition::Portuguese));
  EXPECT_THROW(LoadEditionText(state.Scripture, state.AppDir, Edition::Portuguese), FileError);
}

TEST(LoadEditionText, SwitchesEditionsReadingOnlyThePlainFiles) {
  TempDir dir;
  const std::string acf = FixtureBible().Book("Salmos", 1, 1).Build();
  const std::string kjv = FixtureBible().Book("Psalms", 1, 1).Build();
  dir.Write("biblia_c.dat", Scrambled(acf));
  dir.Write("biblia_ing.dat", kjv);
  dir.Write("biblia_es.dat", "");  // empty: as good as missing
  AppState state;
  state.AppDir = dir.Dir();
  LoadData(state);

  const int before = DataFileReadCount();
  LoadEditionText(state.Scripture, state.AppDir, Edition::KingJames);
  EXPECT_EQ(state.Scripture.ScriptureText, kjv);
  LoadEditionText(state.Scripture, state.AppDir, Edition::Portuguese);
  EXPECT_EQ(state.Scripture.ScriptureText, acf);
  EXPECT_EQ(DataFileReadCount() - before, 1) << "edition 1 comes from memory";
  LoadEditionText(state.Scripture, state.AppDir, Edition::KingJames, EditionRead::Mapped);
  EXPECT_EQ(state.Scripture.ScriptureText, kjv);
  LoadEditionText(state.Scripture, state.AppDir, Edition::Portuguese);

  try {
    LoadEditionText(state.Scripture, state.AppDir, Edition::Spanish);
    FAIL() << "an empty edition file must be reported";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("biblia_es.dat"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("lumeira-import --appdir"), std::string::npos);
  }
  EXPECT_EQ(state.Scripture.ScriptureText, acf) << "a failed switch keeps the text";
  EXPECT_TRUE(EditionAvailable(state.Scripture, state.AppDir, Edition::Portuguese));
  EXPECT_TRUE(EditionAvailable(state.Scripture, state.AppDir, Edition::KingJames));
  EXPECT_FALSE(EditionAvailable(state.Scripture, state.AppDir, Edition::Spanish))
      << "an empty file is no edition";
}

TEST(LanguageFile, ReadsExactly198LinesWithMissingOnesEmpty) {
  TempDir dir;
  dir.Write("English.txt", "&Self Help\r\nHelp\r\n\r\nlast\r\n");
  const auto lines = ReadLanguageFile(dir.File("English.txt"));
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLanguageFileLines));
  EXPECT_EQ(lines[0], "&Self Help");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "last");
  EXPECT_EQ(lines.back(), "");
  EXPECT_THROW(ReadLanguageFile(dir.File("Spanish.txt")), FileError);
  EXPECT_EQ(LanguageFileName(InterfaceLanguage::Portuguese), "Portugues.txt");
  EXPECT_EQ(LanguageFileName(InterfaceLanguage::Spanish), "Spanish.txt");
}

TEST(ChoiceFile, ReadsOneTwoOrThreeAndTakesAnythingElseAsOne) {
  TempDir dir;
  struct Case {
    const char* content;
    int value;
  };
  const Case cases[] = {{"2\r\n", 2}, {"  3\r\n", 3}, {"3", 3}, {"4\r\n", 1},
                        {"0\r\n", 1}, {"x\r\n", 1},   {"", 1},  {"-2\r\n", 1}};
  for (const auto& c : cases) {
    dir.Write("lang.txt", c.content);
    EXPECT_EQ(ReadChoiceFile(dir.File("lang.txt")), c.value) << "'" << c.content << "'";
  }
  EXPECT_EQ(ReadChoiceFile(dir.File("langb.txt")), 1);
  WriteChoiceFile(dir.File("langb.txt"), 2);
  EXPECT_EQ(ReadChoiceFile(dir.File("langb.txt")), 2);
}

}  // namespace
}  // namespace lumeira
