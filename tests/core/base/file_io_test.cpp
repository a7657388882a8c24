#include "base/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "support/no_hard_link_folder.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::FolderContents;
using testing::NoHardLinkFolder;
using testing::TempDir;

TEST(WriteFileAtomic, ReplacesTheFileAndLeavesNoTemporaryFile) {
  TempDir dir;
  dir.Write("slot.txt", "old contents, longer than the new ones\r\n");
  // Someone else's file with the name a fixed temporary name would have.
  dir.Write("slot.txt.tmp", "not ours");
  ::chmod(dir.File("slot.txt").c_str(), 0640);

  WriteFileAtomic(dir.File("slot.txt"), "new\r\n");

  EXPECT_EQ(ReadFileBytes(dir.File("slot.txt")), "new\r\n");
  EXPECT_EQ(ReadFileBytes(dir.File("slot.txt.tmp")), "not ours");
  EXPECT_EQ(FolderContents(dir.Dir()), (std::vector<std::string>{"slot.txt", "slot.txt.tmp"}));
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
  EXPECT_EQ(FolderContents(dir.Dir()), std::vector<std::string>{"notes"});
  EXPECT_EQ(ReadFileBytes(dir.File("notes/page.txt")), "kept");

  // A folder that does not exist: nothing can be written, and FileError says so.
  try {
    WriteFileAtomic(dir.File("missing/x.txt"), "x");
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.Path(), dir.File("missing/x.txt"));
  }
}

// Several files replaced together in a folder: all or nothing, and nothing left
// behind either way. Where the file system keeps permissions, b.txt keeps its own.
void ExpectReplacesAllOrNothing(const std::string& folder, bool keepsPermissions) {
  const auto file = [&folder](const char* name) { return folder + name; };
  const auto write = [&file](const char* name, const char* bytes) {
    std::ofstream(file(name), std::ios::binary) << bytes;
  };
  write("a.txt", "old a");
  write("b.txt", "old b");
  ::chmod(file("b.txt").c_str(), 0600);
  WriteFilesAtomic(
      {{file("a.txt"), {"new ", "a"}}, {file("b.txt"), {"new b"}}, {file("c.txt"), {}}});
  EXPECT_EQ(ReadFileBytes(file("a.txt")), "new a");
  EXPECT_EQ(ReadFileBytes(file("b.txt")), "new b");
  EXPECT_EQ(ReadFileBytes(file("c.txt")), "");
  if (keepsPermissions) {
    struct stat info {};
    ASSERT_EQ(::stat(file("b.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
  }
  EXPECT_EQ(FolderContents(folder), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));

  // The last file cannot be replaced (a folder stands in its way): the first
  // two get their old contents back, and a file that was new goes again.
  std::filesystem::create_directory(file("d.txt"));
  try {
    WriteFilesAtomic(
        {{file("a.txt"), {"lost a"}}, {file("new.txt"), {"lost"}}, {file("d.txt"), {"lost d"}}},
        [](const std::string& path, const std::string& reason) {
          return "cannot save " + path + ": " + reason;
        });
    ADD_FAILURE() << "replaced";
  } catch (const FileError& error) {
    EXPECT_EQ(error.Path(), file("d.txt"));
    EXPECT_EQ(std::string(error.what()).rfind("cannot save " + file("d.txt") + ": ", 0), 0u)
        << error.what();
  }
  EXPECT_EQ(ReadFileBytes(file("a.txt")), "new a");
  EXPECT_EQ(FolderContents(folder), (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "d.txt"}));
}

// The old files keep a second name by hard links.
TEST(WriteFilesAtomic, ReplacesAllOrNothing) {
  TempDir dir;
  ExpectReplacesAllOrNothing(dir.Dir(), true);
}

// exFAT and FAT (memory cards, USB sticks) have no hard links: the old files
// are kept as copies instead.
TEST(WriteFilesAtomic, ReplacesAllOrNothingWhereTheFileSystemHasNoHardLinks) {
  NoHardLinkFolder folder;
  if (!folder.Ready()) GTEST_SKIP() << "no folder without hard links: " << folder.Reason();
  std::ofstream(folder.File("probe"), std::ios::binary) << "x";
  ASSERT_NE(::link(folder.File("probe").c_str(), folder.File("probe2").c_str()), 0)
      << "the file system took a hard link";
  std::filesystem::remove(folder.File("probe"));
  ExpectReplacesAllOrNothing(folder.Dir(), false);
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
