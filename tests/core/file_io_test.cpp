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
