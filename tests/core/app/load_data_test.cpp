/*
 * Runs LoadData on a temporary program folder whose entries are present, absent or of the wrong
 * kind, and checks both the state it fills and the messages it returns. Each test sets state.Paths
 * through PortablePaths first, because that is how the loader is pointed at the folder. Trouble
 * met while loading comes back as messages in the report and DataLoaded still becomes true,
 * whereas LoadEditionText throws when the edition asked for is missing.
 */
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "base/cp1252.h"
#include "base/errors.h"
#include "scripture/data_files.h"
#include "scripture/loader.h"
#include "support/fixture_bible.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::FixtureBible;
using testing::Scrambled;
using testing::TempDir;

TEST(LoadData, ReadsAndDescramblesEditionOneAndTheDictionary) {
  TempDir dir;
  const std::string acf = FixtureBible().Book("Salmos", 2, 2).Build();
  // Both files go to disk scrambled while the expectations use the plain text, so equality shows
  // that loading undid the scrambling.
  dir.Write("biblia_c.dat", Scrambled(acf));
  dir.Write("dic.dat", Scrambled(W("AMOR =afeição\r\nFÉ =confiança\r\n")));
  AppState state;
  state.Paths = PortablePaths(dir.Dir());

  const auto missing = LoadData(state).Messages;
  EXPECT_TRUE(missing.empty());
  EXPECT_TRUE(state.Scripture.DataLoaded);
  EXPECT_EQ(state.Scripture.ScriptureText, acf);
  EXPECT_EQ(state.Scripture.AcfTextCopy, acf);
  ASSERT_EQ(state.Scripture.DictionaryEntries.size(), 2u);
  EXPECT_EQ(state.Scripture.DictionaryEntries[1], W("FÉ =confiança"));
  // The headword is the part before " =", folded to lower case without accents: "FÉ =confiança"
  // gives "fe".
  EXPECT_EQ(state.Scripture.DictionaryHeadwords[1], "fe");
  // The test wrote two files and no folders, so these two must come from LoadData.
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("Pesquisa")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("Font")));
}

TEST(LoadData, AMissingFileIsReportedNotFatal) {
  TempDir dir;
  AppState state;
  state.Paths = PortablePaths(dir.Dir());
  const auto missing = LoadData(state).Messages;
  // Edition 1 is said missing when it is the edition to be opened, not here.
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_NE(missing[0].find("dic.dat"), std::string::npos);
  EXPECT_TRUE(state.Scripture.DataLoaded);
  EXPECT_TRUE(state.Scripture.DictionaryEntries.empty());
  EXPECT_FALSE(EditionAvailable(state.Scripture, state.Paths, Edition::Portuguese));
  try {
    LoadEditionText(state.Scripture, state.Paths, Edition::Portuguese);
    FAIL() << "a missing edition 1 must be reported when it is opened";
  } catch (const MissingEditionError& e) {
    EXPECT_EQ(e.MissingEdition(), Edition::Portuguese);
    EXPECT_NE(std::string(e.what()).find("biblia_c.dat"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("--edition 1"), std::string::npos);
  }
}

TEST(LoadData, AFolderInPlaceOfADataFileIsSaidAndTheLoaderGoesOn) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("dic.dat"));
  std::filesystem::create_directory(dir.File("biblia_c.dat"));
  AppState state;
  state.Paths = PortablePaths(dir.Dir());
  const auto messages = LoadData(state).Messages;
  // A folder named biblia_c.dat is reported during loading, unlike an absent biblia_c.dat, so
  // there are two messages here, the edition's before the dictionary's.
  ASSERT_EQ(messages.size(), 2u);
  for (const std::string& message : messages) {
    // Messages are in Windows-1252 and the literals here in UTF-8, so accented words match only
    // after conversion.
    EXPECT_NE(Cp1252ToUtf8(message).find("é uma pasta"), std::string::npos) << message;
  }
  EXPECT_NE(messages[0].find(dir.File("biblia_c.dat")), std::string::npos);
  EXPECT_NE(messages[1].find(dir.File("dic.dat")), std::string::npos);
  EXPECT_TRUE(state.Scripture.DataLoaded);
}

TEST(LoadData, AFileWhereAFolderBelongsIsSaidOnceAndTheLoaderGoesOn) {
  TempDir dir;
  dir.Write("Pesquisa", "not a folder");
  dir.Write("Font", "not a folder");
  AppState state;
  state.Paths = PortablePaths(dir.Dir());
  const LoadReport report = LoadData(state);
  EXPECT_FALSE(report.SavedSearchesFolder);
  EXPECT_FALSE(report.PreferencesFolder);
  ASSERT_EQ(report.Messages.size(), 3u);  // dic.dat, Pesquisa, Font
  // Index 0 is the absent dic.dat, which leaves the folders at 1 and 2.
  const std::string searches = Cp1252ToUtf8(report.Messages[1]);
  EXPECT_NE(searches.find("Não foi possível criar a pasta: " + dir.File("Pesquisa")),
            std::string::npos);
  EXPECT_NE(searches.find("sem as pesquisas salvas"), std::string::npos);
  const std::string prefs = Cp1252ToUtf8(report.Messages[2]);
  EXPECT_NE(prefs.find(dir.File("Font")), std::string::npos);
  EXPECT_NE(prefs.find("sem as preferências de fonte e cor"), std::string::npos);
  EXPECT_TRUE(state.Scripture.DataLoaded);
}

}  // namespace
}  // namespace lumeira
