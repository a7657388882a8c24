#include "base/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "base/errors.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::TempDir;

std::vector<std::string> FolderContents(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Dir())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WriteFileAtomic, ReplacesTheFileAndLeavesNoTemporaryFile) {
  TempDir dir;
  dir.Write("slot.txt", "old contents, longer than the new ones\r\n");
  // Someone else's file with the name a fixed temporary name would have.
  dir.Write("slot.txt.tmp", "not ours");
  ::chmod(dir.File("slot.txt").c_str(), 0640);

  WriteFileAtomic(dir.File("slot.txt"), "new\r\n");

  EXPECT_EQ(ReadFileBytes(dir.File("slot.txt")), "new\r\n");
  EXPECT_EQ(ReadFileBytes(dir.File("slot.txt.tmp")), "not ours");
  EXPECT_EQ(FolderContents(dir), (std::vector<std::string>{"slot.txt", "slot.txt.tmp"}));
  struct stat info {};
  ASSERT_EQ(::stat(dir.File("slot.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u) << "replacing keeps the file's permissions";

  WriteFileAtomic(dir.File("new.txt"), "");
  EXPECT_TRUE(FileExists(dir.File("new.txt")));
  EXPECT_EQ(ReadFileBytes(dir.File("new.txt")), "");
}

TEST(WriteFileAtomic, AFailedReplaceKeepsTheOldAndRemovesTheTemporaryFile) {
  TempDir dir;
  // A folder cannot be replaced by a file: the rename fails after the write.
  std::filesystem::create_directory(dir.File("notes"));
  dir.Write("notes/page.txt", "kept");
  EXPECT_THROW(WriteFileAtomic(dir.File("notes"), "lost"), FileError);
  EXPECT_EQ(FolderContents(dir), std::vector<std::string>{"notes"});
  EXPECT_EQ(ReadFileBytes(dir.File("notes/page.txt")), "kept");

  // A folder that does not exist: nothing can be written, and FileError says so.
  try {
    WriteFileAtomic(dir.File("missing/x.txt"), "x");
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.Path(), dir.File("missing/x.txt"));
  }
}

// Several files replaced together, with hard links for the old files and with
// the copies used where a file system has none: all or nothing, and nothing
// left behind either way.
TEST(WriteFilesAtomic, ReplacesAllOrNothingWithOrWithoutHardLinks) {
  for (const bool hardLinks : {true, false}) {
    SCOPED_TRACE(hardLinks ? "hard links" : "copies");
    PretendNoHardLinksForTesting(!hardLinks);
    TempDir dir;
    dir.Write("a.txt", "old a");
    dir.Write("b.txt", "old b");
    ::chmod(dir.File("b.txt").c_str(), 0600);
    WriteFilesAtomic({{dir.File("a.txt"), {"new ", "a"}},
                      {dir.File("b.txt"), {"new b"}},
                      {dir.File("c.txt"), {}}});
    EXPECT_EQ(ReadFileBytes(dir.File("a.txt")), "new a");
    EXPECT_EQ(ReadFileBytes(dir.File("b.txt")), "new b");
    EXPECT_EQ(ReadFileBytes(dir.File("c.txt")), "");
    struct stat info {};
    ASSERT_EQ(::stat(dir.File("b.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(FolderContents(dir), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));

    // The last file cannot be replaced (a folder stands in its way): the first
    // two get their old contents back, and a file that was new goes again.
    std::filesystem::create_directory(dir.File("d.txt"));
    try {
      WriteFilesAtomic({{dir.File("a.txt"), {"lost a"}},
                        {dir.File("new.txt"), {"lost"}},
                        {dir.File("d.txt"), {"lost d"}}},
                       [](const std::string& path, const std::string& reason) {
                         return "cannot save " + path + ": " + reason;
                       });
      ADD_FAILURE() << "replaced";
    } catch (const FileError& error) {
      EXPECT_EQ(error.Path(), dir.File("d.txt"));
      EXPECT_EQ(std::string(error.what()), "cannot save " + dir.File("d.txt") + ": Is a directory");
    }
    EXPECT_EQ(ReadFileBytes(dir.File("a.txt")), "new a");
    EXPECT_EQ(FolderContents(dir), (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "d.txt"}));
  }
  PretendNoHardLinksForTesting(false);
}

TEST(ListFolder, ListsTheFilesSortedAndFailsOnAMissingFolder) {
  TempDir dir;
  dir.Write("b.txt", "");
  dir.Write("a.txt", "");
  std::filesystem::create_directory(dir.File("sub"));
  EXPECT_EQ(ListFolder(dir.Dir()), (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_THROW(ListFolder(dir.File("missing")), FileError);
}

}  // namespace
}  // namespace lumeira
