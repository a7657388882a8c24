/*
 * Checks how the program's data reaches AppState at start-up and when the reader changes edition.
 * LoadData works from state.Paths, which must be set first; it reads edition 1 and the dictionary,
 * makes the two folders and collects messages instead of stopping. LoadEditionText then replaces
 * ScriptureText, taking edition 1 from the copy in memory and the others from their files, and
 * throws if it cannot. The last tests cover the interface language: its text file, the stored
 * choice and the locale.
 */
#include "scripture/loader.h"

#include "app/app_state.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/cp1252.h"
#include "base/errors.h"
#include "i18n/language_file.h"
#include "scripture/data_files.h"
#include "support/fixture_bible.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::FixtureBible;
using testing::TempDir;

// Scramble works in place, so the text is taken by value and the caller's plain text stays fit for
// comparing.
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
  state.Paths = PortablePaths(dir.Dir());

  const auto missing = LoadData(state).Messages;
  EXPECT_TRUE(missing.empty());
  EXPECT_TRUE(state.Scripture.DataLoaded);
  // Edition 1 is held twice: as the text in use, and as the copy that LoadEditionText returns to
  // after another edition was open.
  EXPECT_EQ(state.Scripture.ScriptureText, acf);
  EXPECT_EQ(state.Scripture.AcfTextCopy, acf);
  ASSERT_EQ(state.Scripture.DictionaryEntries.size(), 2u);
  EXPECT_EQ(state.Scripture.DictionaryEntries[1], W("FÉ =confiança"));
  // The headword is what stands before the "=", in small letters and without its accent, so "FÉ"
  // is found as "fe".
  EXPECT_EQ(state.Scripture.DictionaryHeadwords[1], "fe");
  // The test wrote neither folder; LoadData made both.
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
  // DataLoaded tells that loading has run, not that every file was found.
  EXPECT_TRUE(state.Scripture.DataLoaded);
  EXPECT_TRUE(state.Scripture.DictionaryEntries.empty());
  EXPECT_FALSE(EditionAvailable(state.Scripture, state.Paths, Edition::Portuguese));
  try {
    LoadEditionText(state.Scripture, state.Paths, Edition::Portuguese);
    FAIL() << "a missing edition 1 must be reported when it is opened";
  } catch (const MissingEditionError& e) {
    EXPECT_EQ(e.MissingEdition(), Edition::Portuguese);
    EXPECT_NE(std::string(e.what()).find("biblia_c.dat"), std::string::npos);
    // The message names the file and also the option that brings in this edition.
    EXPECT_NE(std::string(e.what()).find("--edition 1"), std::string::npos);
  }
}

// A folder under a data file's name is an error, not an absence. So edition 1 is reported already
// here, which gives two messages where the test above has one.
TEST(LoadData, AFolderInPlaceOfADataFileIsSaidAndTheLoaderGoesOn) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("dic.dat"));
  std::filesystem::create_directory(dir.File("biblia_c.dat"));
  AppState state;
  state.Paths = PortablePaths(dir.Dir());
  const auto messages = LoadData(state).Messages;
  ASSERT_EQ(messages.size(), 2u);
  for (const std::string& message : messages) {
    // Messages are in Windows-1252 while the literals of this file are UTF-8, so the "é" would not
    // match without the conversion.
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
  // The report carries one flag for each folder, besides the messages, so a caller can tell which
  // feature is lost without reading text.
  const LoadReport report = LoadData(state);
  EXPECT_FALSE(report.SavedSearchesFolder);
  EXPECT_FALSE(report.PreferencesFolder);
  // No dic.dat was written, so its message comes first and the folders follow at 1 and 2.
  ASSERT_EQ(report.Messages.size(), 3u);  // dic.dat, Pesquisa, Font
  const std::string searches = Cp1252ToUtf8(report.Messages[1]);
  EXPECT_NE(searches.find("Não foi possível criar a pasta: " + dir.File("Pesquisa")),
            std::string::npos);
  EXPECT_NE(searches.find("sem as pesquisas salvas"), std::string::npos);
  const std::string prefs = Cp1252ToUtf8(report.Messages[2]);
  EXPECT_NE(prefs.find(dir.File("Font")), std::string::npos);
  EXPECT_NE(prefs.find("sem as preferências de fonte e cor"), std::string::npos);
  EXPECT_TRUE(state.Scripture.DataLoaded);
}

TEST(LoadEditionText, RefusesAFileThatIsNoEditionAsAMissingOne) {
  TempDir dir;
  std::string noise;
  // The bytes run from 1 to 255, so there is no NUL among them: i = 0 gives 14, i = 1 gives 28.
  // The step visits all 255 values before repeating, and the noise is the same in each run.
  for (int i = 0; i < 5000; ++i) noise += static_cast<char>(1 + (i * 7919 + 13) % 255);
  dir.Write("biblia_c.dat", noise);
  // Only edition 1 and the dictionary are stored scrambled; this file is written plain.
  dir.Write("biblia_ing.dat", FixtureBible().Book("Psalms", 1, 1).Build());
  dir.Write("biblia_es.dat", noise);
  AppState state;
  state.Paths = PortablePaths(dir.Dir());
  LoadData(state);

  EXPECT_TRUE(state.Scripture.AcfTextCopy.empty()) << "scrambled noise is no edition 1";
  EXPECT_FALSE(EditionAvailable(state.Scripture, state.Paths, Edition::Portuguese));
  EXPECT_TRUE(EditionAvailable(state.Scripture, state.Paths, Edition::KingJames));
  EXPECT_FALSE(EditionAvailable(state.Scripture, state.Paths, Edition::Spanish));
  LoadEditionText(state.Scripture, state.Paths, Edition::KingJames);
  // A string of its own, so the comparison below still holds the old text if a refused load were
  // to change ScriptureText.
  const std::string kjv(state.Scripture.ScriptureText.View());
  // Both ways of reading must refuse the file before touching the text in use.
  for (const EditionRead read : {EditionRead::IntoMemory, EditionRead::Mapped}) {
    try {
      LoadEditionText(state.Scripture, state.Paths, Edition::Spanish, read);
      FAIL() << "noise must not be loaded as an edition";
    } catch (const MissingEditionError& e) {
      // The reader gets the same words as for a missing file, since the remedy is the same.
      EXPECT_EQ(std::string(e.what()), MissingDataFileMessage(state.Paths, kSpanishFile));
    }
    EXPECT_EQ(state.Scripture.ScriptureText, kjv) << "a refused file leaves the text";
  }
}

TEST(LoadEditionText, SwitchesEditionsReadingOnlyThePlainFiles) {
  TempDir dir;
  const std::string acf = FixtureBible().Book("Salmos", 1, 1).Build();
  const std::string kjv = FixtureBible().Book("Psalms", 1, 1).Build();
  dir.Write("biblia_c.dat", Scrambled(acf));
  dir.Write("biblia_ing.dat", kjv);
  dir.Write("biblia_es.dat", "");  // empty: as good as missing
  AppState state;
  state.Paths = PortablePaths(dir.Dir());
  LoadData(state);
  // Edition 1 comes from memory from here on: its file is gone.
  std::filesystem::remove(dir.File("biblia_c.dat"));

  LoadEditionText(state.Scripture, state.Paths, Edition::KingJames);
  EXPECT_EQ(state.Scripture.ScriptureText, kjv);
  LoadEditionText(state.Scripture, state.Paths, Edition::Portuguese);
  EXPECT_EQ(state.Scripture.ScriptureText, acf) << "edition 1 comes from memory";
  // The mapped text must give way to edition 1 just as the one read into memory does.
  LoadEditionText(state.Scripture, state.Paths, Edition::KingJames, EditionRead::Mapped);
  EXPECT_EQ(state.Scripture.ScriptureText, kjv);
  // Puts edition 1 back in use, so that the failed switch below has a known text to leave alone.
  LoadEditionText(state.Scripture, state.Paths, Edition::Portuguese);

  try {
    LoadEditionText(state.Scripture, state.Paths, Edition::Spanish);
    FAIL() << "an empty edition file must be reported";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("biblia_es.dat"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("lumeira-import --appdir"), std::string::npos);
  }
  EXPECT_EQ(state.Scripture.ScriptureText, acf) << "a failed switch keeps the text";
  // The file is gone by now, so this answer rests on the copy in memory alone.
  EXPECT_TRUE(EditionAvailable(state.Scripture, state.Paths, Edition::Portuguese));
  EXPECT_TRUE(EditionAvailable(state.Scripture, state.Paths, Edition::KingJames));
  EXPECT_FALSE(EditionAvailable(state.Scripture, state.Paths, Edition::Spanish))
      << "an empty file is no edition";
}

TEST(LanguageFile, ReadsEveryLineWithMissingOnesEmpty) {
  TempDir dir;
  dir.Write("English.txt", "&Self Help\r\nHelp\r\n\r\nlast\r\n");
  const auto lines = ReadLanguageFile(dir.File("English.txt"));
  // The result has a fixed length whatever the file holds, so a caller may index any line of the
  // interface without a check. A blank line keeps its place: "last" stays at 3.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLanguageFileLines));
  EXPECT_EQ(lines[0], "&Self Help");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "last");
  EXPECT_EQ(lines[kLanguageFileLines - 1], "");
  // A missing language file throws, unlike a missing choice file, which reads as 1.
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
  // Blanks before the digit and a missing line end are accepted. Values outside 1 to 3 become 1,
  // so 4, 0 and -2 give the same result as "x" or an empty file.
  const Case cases[] = {{"2\r\n", 2}, {"  3\r\n", 3}, {"3", 3}, {"4\r\n", 1},
                        {"0\r\n", 1}, {"x\r\n", 1},   {"", 1},  {"-2\r\n", 1}};
  for (const auto& c : cases) {
    dir.Write("lang.txt", c.content);
    EXPECT_EQ(ReadChoiceFile(dir.File("lang.txt")), c.value) << "'" << c.content << "'";
  }
  // No file has been written yet; this is the first start, and it must not throw.
  EXPECT_EQ(ReadChoiceFile(dir.File("langb.txt")), 1);
  WriteChoiceFile(dir.File("langb.txt"), 2);
  EXPECT_EQ(ReadChoiceFile(dir.File("langb.txt")), 2);
}

// The first start's language: the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty, as the C library takes it.
TEST(SystemLanguage, FollowsTheMessagesLocale) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    InterfaceLanguage expected;
  };
  // A locale that is neither English nor Spanish gives Portuguese. In the last row LC_ALL is "C",
  // which is set and so decides: LC_MESSAGES is not asked, although it names English.
  const Case cases[] = {
      {nullptr, nullptr, "en_US.UTF-8", InterfaceLanguage::English},
      {nullptr, nullptr, "es", InterfaceLanguage::Spanish},
      {nullptr, nullptr, "pt_BR.UTF-8", InterfaceLanguage::Portuguese},
      {nullptr, nullptr, "de_DE.UTF-8", InterfaceLanguage::Portuguese},
      {nullptr, nullptr, "C.UTF-8", InterfaceLanguage::Portuguese},
      {nullptr, nullptr, nullptr, InterfaceLanguage::Portuguese},
      {nullptr, "es_MX.UTF-8", "en_US.UTF-8", InterfaceLanguage::Spanish},
      {"", "", "en_GB", InterfaceLanguage::English},  // empty counts as unset
      {"pt_PT.UTF-8", "en_US.UTF-8", "es_ES.UTF-8", InterfaceLanguage::Portuguese},
      {"C", "en_US.UTF-8", nullptr, InterfaceLanguage::Portuguese},
  };
  for (const Case& c : cases) {
    // A null const char* must not be streamed, so an unset variable is shown as "-".
    EXPECT_EQ(LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

}  // namespace
}  // namespace lumeira
