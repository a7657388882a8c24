#include <gtest/gtest.h>

#include <filesystem>

#include "base/errors.h"
#include "importing/bible_import.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::TempDir;

// repositories.txt is the reader's to edit: comments, blank lines, CR LF and
// lines without a "|" are passed over, and an address may hold a "|" itself.
TEST(ReadRepositoryList, TakesNameAndAddressOfEachListedLine) {
  TempDir dir;
  dir.Write("repositories.txt",
            "# name|address\r\n"
            "CrossWire|https://crosswire.example/raw\r\n"
            "\r\n"
            "no bar here\n"
            "Local|file:///srv/sword|mirror\n"
            "Last|http://last.example");
  const std::vector<RepositoryEntry> entries = ReadRepositoryList(dir.File("repositories.txt"));
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Name, "CrossWire");
  EXPECT_EQ(entries[0].Url, "https://crosswire.example/raw");
  EXPECT_EQ(entries[1].Name, "Local");
  EXPECT_EQ(entries[1].Url, "file:///srv/sword|mirror");
  EXPECT_EQ(entries[2].Url, "http://last.example");
}

// A missing list offers no repository; one that cannot be read is said,
// naming the file, as every small file of the program is.
TEST(ReadRepositoryList, AMissingListIsEmptyAndAnUnreadableOneIsSaid) {
  TempDir dir;
  EXPECT_TRUE(ReadRepositoryList(dir.File("repositories.txt")).empty());
  std::filesystem::create_directory(dir.File("repositories.txt"));
  try {
    ReadRepositoryList(dir.File("repositories.txt"));
    FAIL() << "a folder was read as the list";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("repositories.txt"), std::string::npos);
  }
}

}  // namespace
}  // namespace lumeira
