/*
 * Checks how commentaries are gathered from an installed and a user folder, and how one is picked.
 * The tests write files into temporary folders, pass the paths to InstalledCommentaries and
 * examine the returned entries. A file whose head cannot be read still yields an entry, with its
 * problem text filled in. The last test saves a choice, reads it back and, separately, turns names
 * into indexes of a list.
 */
#include "commentary/installed_commentaries.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/errors.h"
#include "base/message_language.h"
#include "support/fixture_commentary.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::FixtureCommentary;
using testing::TempDir;

ProgramPaths InstalledLayout(const TempDir& installed, const TempDir& user) {
  // The second and third paths are one folder, so what a test writes under user is found whichever
  // of the two is searched.
  return {installed.Dir(), user.Dir(), user.Dir()};
}

TEST(InstalledCommentaries, BothFoldersByNameTheReadersCopyWinning) {
  TempDir installed;
  TempDir user;
  FixtureCommentary("TDavid", "Treasury of David")
      .Entry(19, 23, 1, 1, {"x"})
      .WriteInto(installed.Dir());
  FixtureCommentary("MHCC", "Installed Henry").Entry(43, 3, 1, 1, {"x"}).WriteInto(installed.Dir());
  const std::string own =
      FixtureCommentary("MHCC", "My own Henry").Entry(43, 3, 1, 1, {"x"}).WriteInto(user.Dir());
  FixtureCommentary("Scofield", "Scofield Notes").Entry(43, 3, 1, 1, {"x"}).WriteInto(user.Dir());
  // Not commentaries: another extension, a folder.
  std::filesystem::create_directories(user.Dir() + "Comentarios/old.dat");
  user.Write("Comentarios/notes.txt", "text");

  // Four files give three entries: MHCC stands in both folders but is listed once, with the
  // description and path of the user's file.
  const auto list = InstalledCommentaries(InstalledLayout(installed, user));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Name, "MHCC");
  EXPECT_EQ(list[0].Description, "My own Henry");
  EXPECT_EQ(list[0].Path, own);
  EXPECT_EQ(list[1].Name, "Scofield");
  EXPECT_EQ(list[2].Name, "TDavid");
  EXPECT_EQ(list[2].Description, "Treasury of David");
  for (const auto& commentary : list) EXPECT_EQ(commentary.Problem, "") << commentary.Name;
}

TEST(InstalledCommentaries, NoFolderMeansNone) {
  TempDir installed;
  TempDir user;
  EXPECT_TRUE(InstalledCommentaries(InstalledLayout(installed, user)).empty());
  EXPECT_EQ(ChosenCommentary({}, "MHCC"), std::nullopt);
}

TEST(InstalledCommentaries, ADamagedHeadIsListedWithItsProblem) {
  TempDir dir;
  const std::string path =
      FixtureCommentary("Broken", "").WriteInto(dir.Dir(), "LUMEIRA STRONG 1\r\n1 1 1 3:H7225\r\n");
  SetMessageLanguage(MessageLanguage::English);
  const auto list = InstalledCommentaries(PortablePaths(dir.Dir()));
  // Set back before the ASSERT below, which leaves the test at once when it fails and would leave
  // later tests in English.
  SetMessageLanguage(MessageLanguage::Portuguese);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Name, "broken");
  EXPECT_NE(list[0].Problem.find(path), std::string::npos) << list[0].Problem;
  EXPECT_NE(list[0].Problem.find("lumeira-import"), std::string::npos) << list[0].Problem;
}

TEST(CommentaryChoice, KeptAcrossRunsAndChosenByName) {
  TempDir dir;
  EXPECT_FALSE(ReadCommentaryChoice(dir.Dir()).Shown);
  EXPECT_EQ(ReadCommentaryChoice(dir.Dir()).Module, "");
  WriteCommentaryChoice(dir.Dir(), {true, "TDavid"});
  const CommentaryChoice read = ReadCommentaryChoice(dir.Dir());
  EXPECT_TRUE(read.Shown);
  EXPECT_EQ(read.Module, "TDavid");
  EXPECT_EQ(testing::FolderContents(dir.Dir()), std::vector<std::string>{"comentario.txt"});

  std::vector<InstalledCommentary> installed(2);
  installed[0].Name = "MHCC";
  installed[1].Name = "TDavid";
  // The match ignores case, so tdavid finds index 1. An unknown or empty name falls back to index
  // 0; only an empty list gives no index.
  EXPECT_EQ(ChosenCommentary(installed, "tdavid"), 1u);
  EXPECT_EQ(ChosenCommentary(installed, "Gone"), 0u);
  EXPECT_EQ(ChosenCommentary(installed, ""), 0u);

  dir.Write("comentario.txt", "garbage\r\n");
  EXPECT_FALSE(ReadCommentaryChoice(dir.Dir()).Shown);
}

}  // namespace
}  // namespace lumeira
