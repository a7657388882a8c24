// The address box's history: recording opened addresses and merging them into
// the box's entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/file_io.h"
#include "support/temp_dir.h"
#include "web/address_history.h"
#include "web/address_rule.h"

namespace lumeira {
namespace {

// Exercises the address history on two levels: merging a list of addresses into the box's vector
// of entries, and the history file in a folder, which recording rewrites and loading reads back.
// The merge tests use vectors alone and compare the whole result, so order, spelling and
// duplicates all count. The file tests make their own temporary folder and then look at the bytes,
// the lines read back or the loaded entries. kPages is the page folder handed to the merge; a
// local path under it is accepted, while /etc/passwd is passed over.
constexpr std::string_view kPages = "/opt/lumeira/";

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
      {"addresses the panel would not open are passed over",
       {},
       {"javascript:fetch('//x.org/'+document.cookie)", "file:///etc/passwd", "b.org",
        "data:text/html,hi", std::string(kAddressLengthLimit + 1, 'a'),
        "bin\x01\x02"
        "ary",
        "/opt/lumeira/ajuda_p.html", "/etc/passwd", "http://javascript:alert(1)"},
       {"/opt/lumeira/ajuda_p.html", "b.org"}},
      {"accented capitals compare without case",
       {"\xC9xodo.org"},
       {"\xE9xodo.org"},
       {"\xC9xodo.org"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The merge changes the vector it is given, so each case works on a copy of its starting
    // entries.
    std::vector<std::string> entries = c.existing;
    MergeAddressHistory(c.history, entries, kPages);
    EXPECT_EQ(entries, c.expected);
  }
}

TEST(AddressHistoryMerge, NoMoreThanTenThousandEntriesAreLookedAt) {
  std::vector<std::string> history;
  // The names run from site0.org to site10000.org and all differ, so no duplicate lowers the
  // count; the last one stands just past the limit.
  for (int n = 0; n < 10001; ++n) history.push_back("site" + std::to_string(n) + ".org");
  std::vector<std::string> entries;
  MergeAddressHistory(history, entries, kPages);
  EXPECT_EQ(entries.size(), kAddressHistoryLimit);
  EXPECT_TRUE(std::find(entries.begin(), entries.end(), "site10000.org") == entries.end());
}

TEST(AddressHistoryMerge, TenThousandEntriesMergeWithTheBoxInOrder) {
  // Half of the history is already in the box (in other case), the rest new.
  std::vector<std::string> history;
  std::vector<std::string> entries;
  // Every fourth n, 2500 in all, is already in the box in capitals; the other 7500 are new, which
  // gives 10000 entries after the merge.
  for (int n = 0; n < 10000; ++n) {
    const std::string site = "site" + std::to_string(n) + ".org";
    history.push_back(n % 2 == 0 ? "http://" + site : site);
    if (n % 4 == 0) entries.push_back("SITE" + std::to_string(n) + ".org");
  }
  std::sort(entries.begin(), entries.end());
  MergeAddressHistory(history, entries, kPages);
  ASSERT_EQ(entries.size(), 10000u);
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    std::string x = a, y = b;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : x) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : y) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return x < y;
  }));
  // On a match the box's own spelling stays: SITE0.org is kept and site0.org is not added beside
  // it.
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "SITE0.org"), 1);
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "site0.org"), 0);
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "site9999.org"), 1);
}

TEST(AddressHistoryFile, OpenedAddressesComeFirstOnceEach) {
  testing::TempDir dir;
  RecordOpenedAddress(dir.Dir(), "www.a.org");
  RecordOpenedAddress(dir.Dir(), "http://b.org/");
  RecordOpenedAddress(dir.Dir(), "www.a.org");
  RecordOpenedAddress(dir.Dir(), "");
  EXPECT_EQ(ReadFileBytes(dir.File(kAddressHistoryFileName)), "www.a.org\r\nhttp://b.org/\r\n");
  EXPECT_EQ(ReadAddressHistory(dir.Dir()),
            (std::vector<std::string>{"www.a.org", "http://b.org/"}));
}

TEST(AddressHistoryFile, LongAddressesAreNotStoredAndADamagedFileIsReadWithoutHarm) {
  testing::TempDir dir;
  const std::string huge(100000, 'x');
  std::string damaged = "good.org\r\n" + huge + "\r\n";
  // The 256 values include 10, a line feed, so this block does not stay one line when the file is
  // read.
  for (int c = 0; c < 256; ++c) damaged += static_cast<char>(c);
  damaged += "\r\nhttp://later.org/\r\n";
  WriteFileAtomic(dir.File(kAddressHistoryFileName), damaged);

  std::vector<std::string> entries;
  LoadAddressHistory(dir.Dir(), dir.Dir(), entries);
  EXPECT_EQ(entries, (std::vector<std::string>{"good.org", "later.org/"}));

  // Recording rewrites the file without the over-long line, and an address
  // over the limit is not recorded at all.
  RecordOpenedAddress(dir.Dir(), "new.org");
  // The prefix counts towards the length: this address is seven bytes over the limit, and new.org
  // therefore stays first.
  RecordOpenedAddress(dir.Dir(), "http://" + std::string(kAddressLengthLimit, 'y'));
  const auto history = ReadAddressHistory(dir.Dir());
  ASSERT_EQ(history.size(), 5u);  // the junk lines stay: they are short, and never offered
  EXPECT_EQ(history[0], "new.org");
  EXPECT_EQ(history[1], "good.org");
  for (const std::string& line : history) EXPECT_LE(line.size(), kAddressLengthLimit);
}

TEST(AddressHistoryFile, MissingOrUnreadableHistoryLoadsNothingSilently) {
  testing::TempDir dir;
  std::vector<std::string> entries{"kept.org"};
  // The first load finds no file, the second a directory in its place; both must leave kept.org
  // alone and throw nothing.
  LoadAddressHistory(dir.Dir(), dir.Dir(), entries);
  std::filesystem::create_directory(dir.File(kAddressHistoryFileName));  // cannot be read as a file
  LoadAddressHistory(dir.Dir(), dir.Dir(), entries);
  EXPECT_EQ(entries, std::vector<std::string>{"kept.org"});
}

}  // namespace
}  // namespace lumeira
