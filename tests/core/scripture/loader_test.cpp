/*
 * Checks how the editions are loaded and switched. LoadData runs first and keeps edition 1 in
 * memory in plain form; LoadEditionText then puts the chosen edition into the shared
 * ScriptureText, from that copy or from the edition's own file. Both tests make sure that a
 * refused or empty file raises an error and leaves the text already loaded in place.
 */
#include "scripture/loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/program_paths.h"
#include "scripture/data_files.h"
#include "scripture/scripture_state.h"
#include "support/fixture_bible.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

// The parts of the program's state these tests work on.
struct TestState {
  ProgramPaths Paths;
  ScriptureStore Scripture;
};

using testing::FixtureBible;
using testing::Scrambled;
using testing::TempDir;

TEST(LoadEditionText, RefusesAFileThatIsNoEditionAsAMissingOne) {
  TempDir dir;
  std::string noise;
  // The values run from 1 to 255 and never reach zero, where reading a file would stop early. The
  // formula gives the same noise on every run.
  for (int i = 0; i < 5000; ++i) noise += static_cast<char>(1 + (i * 7919 + 13) % 255);
  dir.Write("biblia_c.dat", noise);
  dir.Write("biblia_ing.dat", FixtureBible().Book("Psalms", 1, 1).Build());
  dir.Write("biblia_es.dat", noise);
  TestState state;
  state.Paths = PortablePaths(dir.Dir());
  LoadData(state.Scripture, state.Paths);

  EXPECT_TRUE(state.Scripture.AcfTextCopy.empty()) << "scrambled noise is no edition 1";
  EXPECT_FALSE(EditionAvailable(state.Scripture, state.Paths, Edition::Portuguese));
  EXPECT_TRUE(EditionAvailable(state.Scripture, state.Paths, Edition::KingJames));
  EXPECT_FALSE(EditionAvailable(state.Scripture, state.Paths, Edition::Spanish));
  // A valid edition is loaded first, so that the refused ones have a text they could wrongly
  // replace.
  LoadEditionText(state.Scripture, state.Paths, Edition::KingJames);
  // The text is copied into a string of its own, so the comparison does not depend on storage that
  // a later load may change.
  const std::string kjv(state.Scripture.ScriptureText.View());
  // The refusal must be the same whether the file is read into memory or mapped.
  for (const EditionRead read : {EditionRead::IntoMemory, EditionRead::Mapped}) {
    try {
      LoadEditionText(state.Scripture, state.Paths, Edition::Spanish, read);
      FAIL() << "noise must not be loaded as an edition";
    } catch (const MissingEditionError& e) {
      // The reader gets the same message as for a file that does not exist.
      EXPECT_EQ(std::string(e.what()), MissingDataFileMessage(state.Paths, kSpanishFile));
    }
    EXPECT_EQ(state.Scripture.ScriptureText, kjv) << "a refused file leaves the text";
  }
}

TEST(LoadEditionText, SwitchesEditionsReadingOnlyThePlainFiles) {
  TempDir dir;
  const std::string acf = FixtureBible().Book("Salmos", 1, 1).Build();
  const std::string kjv = FixtureBible().Book("Psalms", 1, 1).Build();
  // Edition 1 is stored scrambled and the King James text plain, so each is written here in the
  // form the loader expects.
  dir.Write("biblia_c.dat", Scrambled(acf));
  dir.Write("biblia_ing.dat", kjv);
  dir.Write("biblia_es.dat", "");  // empty: as good as missing
  TestState state;
  state.Paths = PortablePaths(dir.Dir());
  LoadData(state.Scripture, state.Paths);
  // Edition 1 comes from memory from here on: its file is gone.
  std::filesystem::remove(dir.File("biblia_c.dat"));

  LoadEditionText(state.Scripture, state.Paths, Edition::KingJames);
  EXPECT_EQ(state.Scripture.ScriptureText, kjv);
  // Loading another edition in between must not have disturbed the copy of edition 1 in memory.
  LoadEditionText(state.Scripture, state.Paths, Edition::Portuguese);
  EXPECT_EQ(state.Scripture.ScriptureText, acf) << "edition 1 comes from memory";
  // The same file is now loaded by mapping, and the next switch has to replace mapped text with
  // the copy in memory.
  LoadEditionText(state.Scripture, state.Paths, Edition::KingJames, EditionRead::Mapped);
  EXPECT_EQ(state.Scripture.ScriptureText, kjv);
  LoadEditionText(state.Scripture, state.Paths, Edition::Portuguese);

  try {
    LoadEditionText(state.Scripture, state.Paths, Edition::Spanish);
    FAIL() << "an empty edition file must be reported";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("biblia_es.dat"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("lumeira-import --appdir"), std::string::npos);
  }
  // Edition 1 was the last one loaded successfully, so its text is the one that must remain.
  EXPECT_EQ(state.Scripture.ScriptureText, acf) << "a failed switch keeps the text";
  // Edition 1 still counts as available although its file has been removed.
  EXPECT_TRUE(EditionAvailable(state.Scripture, state.Paths, Edition::Portuguese));
  EXPECT_TRUE(EditionAvailable(state.Scripture, state.Paths, Edition::KingJames));
  EXPECT_FALSE(EditionAvailable(state.Scripture, state.Paths, Edition::Spanish))
      << "an empty file is no edition";
}

}  // namespace
}  // namespace lumeira
