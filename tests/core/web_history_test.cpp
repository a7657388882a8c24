// The address box's history: recording opened addresses and merging them into
// the box's entries.

#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_io.h"
#include "support/temp_dir.h"
#include "web/address_history.h"

namespace lumeira {
namespace {

// Tests the merge of recorded addresses into the box's entries and the history file behind it. The
// merge cases run on vectors and compare the full result, so sorting, spelling and duplicates are
// checked at once. The file tests record or load through a temporary folder of their own, where
// recording has to come before reading back. Loading adds to the entries passed in and must keep
// them when there is nothing to read.
TEST(AddressHistoryMerge, LoadingRule) {
  struct Case {
    const char* name;
    std::vector<std::string> existing;
    std::vector<std::string> history;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"prefix dropped, entries sorted",
       {},
       {"http://www.b.org", "a.org/x"},
       {"a.org/x", "www.b.org"}},
      {"same address with and without the prefix listed once",
       {},
       {"http://www.example.org/", "www.example.org/"},
       {"www.example.org/"}},
      {"duplicates without regard to case",
       {"WWW.Example.org"},
       {"www.example.ORG", "http://WWW.EXAMPLE.ORG"},
       {"WWW.Example.org"}},
      {"only the lower-case prefix is dropped", {}, {"HTTP://x.org"}, {"HTTP://x.org"}},
      {"https keeps its scheme", {}, {"https://x.org"}, {"https://x.org"}},
      {"the first empty entry ends the list", {}, {"a.org", "http://", "b.org"}, {"a.org"}},
      {"an empty line ends it too", {}, {"", "b.org"}, {}},
      {"entries already in the box stay",
       {"m.org"},
       {"z.org", "a.org"},
       {"a.org", "m.org", "z.org"}},
      {"accented capitals compare without case",
       {"\xC9xodo.org"},
       {"\xE9xodo.org"},
       {"\xC9xodo.org"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy, because the merge edits its second argument in place.
    std::vector<std::string> entries = c.existing;
    MergeAddressHistory(c.history, entries);
    EXPECT_EQ(entries, c.expected);
  }
}

TEST(AddressHistoryMerge, NoMoreThanTenThousandEntriesAreLookedAt) {
  std::vector<std::string> history;
  // Index 10000 is the 10001st distinct name, the only one that must be left out.
  for (int n = 0; n < 10001; ++n) history.push_back("site" + std::to_string(n) + ".org");
  std::vector<std::string> entries;
  MergeAddressHistory(history, entries);
  EXPECT_EQ(entries.size(), kAddressHistoryLimit);
  EXPECT_TRUE(std::find(entries.begin(), entries.end(), "site10000.org") == entries.end());
}

TEST(AddressHistoryFile, OpenedAddressesComeFirstOnceEach) {
  testing::TempDir dir;
  RecordOpenedAddress(dir.Dir(), "www.a.org");
  RecordOpenedAddress(dir.Dir(), "http://b.org/");
  // The repeated address returns to the top and keeps one line; recording an empty one changes
  // nothing.
  RecordOpenedAddress(dir.Dir(), "www.a.org");
  RecordOpenedAddress(dir.Dir(), "");
  EXPECT_EQ(ReadFileBytes(dir.File(kAddressHistoryFileName)), "www.a.org\r\nhttp://b.org/\r\n");
  EXPECT_EQ(ReadAddressHistory(dir.Dir()),
            (std::vector<std::string>{"www.a.org", "http://b.org/"}));
}

TEST(AddressHistoryFile, MissingOrUnreadableHistoryLoadsNothingSilently) {
  testing::TempDir dir;
  std::vector<std::string> entries{"kept.org"};
  // No history file exists yet at this first load, and kept.org has to survive it as well as the
  // second.
  LoadAddressHistory(dir.Dir(), entries);
  std::filesystem::create_directory(dir.File(kAddressHistoryFileName));  // cannot be read as a file
  LoadAddressHistory(dir.Dir(), entries);
  EXPECT_EQ(entries, std::vector<std::string>{"kept.org"});
}

}  // namespace
}  // namespace lumeira
