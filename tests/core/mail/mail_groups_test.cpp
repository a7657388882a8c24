#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/file_io.h"
#include "mail/address_book.h"
#include "mail/group_files.h"
#include "support/scripted_platform.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::TempDir;

// The address list as "text:mark" items, in list order.
std::vector<std::string> Shown(const MailPanel& panel) {
  // Order is kept, as it is part of what the tests check: unmarked addresses come before marked
  // ones after a load.
  std::vector<std::string> items;
  for (const AddressEntry& entry : panel.Addresses) {
    items.push_back(entry.Text + (entry.Checked ? ":1" : ":0"));
  }
  return items;
}

std::vector<std::string> GroupNames(const MailPanel& panel) {
  std::vector<std::string> names;
  for (const GroupEntry& group : panel.Groups) names.push_back(group.Name);
  return names;
}

// Every group file of Email, name -> content.
std::map<std::string, std::string> GroupFiles(const TempDir& dir) {
  std::map<std::string, std::string> files;
  // directory_iterator throws on a missing folder, so a folder without Email counts as having no
  // group files.
  if (!std::filesystem::exists(dir.File("Email"))) return files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.File("Email"))) {
    files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
  }
  return files;
}

// One row of the table: the files before, the action, and the state expected after it. FilesAfter
// lists the whole folder, so a file too many fails the case as surely as a missing one.
struct GroupCase {
  const char* Name;
  std::map<std::string, std::string> Files;  // group files in Email before
  // Takes the panel, the program folder and the platform. The folder's path ends with a separator,
  // so "Email" can be appended to it directly.
  std::function<void(MailPanel&, const std::string&, ScriptedPlatform&)> Act;
  std::vector<std::string> Groups;                // grupo afterwards
  std::vector<std::string> Addresses;             // listbox4 afterwards
  std::map<std::string, std::string> FilesAfter;  // every group file afterwards
  // Empty unless a case says otherwise, so a case that does not name a message also proves that
  // none was shown.
  std::vector<std::string> Messages = {};         // message boxes shown
};

// GoogleTest finds this by its name and prints the case's name; without it a failure would show
// the bytes of the struct.
void PrintTo(const GroupCase& c, std::ostream* out) {
  *out << c.Name;
}

class MailGroupTable : public ::testing::TestWithParam<GroupCase> {};

TEST_P(MailGroupTable, ListsAndFiles) {
  const GroupCase& c = GetParam();
  TempDir dir;
  std::filesystem::create_directories(dir.File("Email"));
  for (const auto& [name, content] : c.Files) dir.Write("Email/" + name, content);
  MailPanel panel;
  ScriptedPlatform platform;
  // Runs before the action, so each action starts with the first group selected and its addresses
  // loaded, if there is a group.
  LoadGroups(panel, dir.Dir());
  c.Act(panel, dir.Dir(), platform);

  EXPECT_EQ(GroupNames(panel), c.Groups);
  EXPECT_EQ(Shown(panel), c.Addresses);
  // The total is counted from the expected list, so it must follow every change an action makes.
  EXPECT_EQ(TotalText(panel), "Total   " + std::to_string(c.Addresses.size()));
  EXPECT_EQ(GroupFiles(dir), c.FilesAfter);
  EXPECT_EQ(platform.TextsOf(ScriptedPlatform::Kind::Message), c.Messages);
}

// Covers three rules of loading: "1abc" is too short for an address and is dropped, the unmarked
// bob and Carl move ahead of ann, and capitals are kept as written.
const std::string kFriends = "1\r\n0bob@x.com\r\n1ann@x.com\r\n1abc\r\n0Carl@x.com\r\n";

// For cases that check loading alone. The file must then be unchanged, which shows that loading
// does not write.
auto Nothing = [](MailPanel&, const std::string&, ScriptedPlatform&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, MailGroupTable,
    ::testing::Values(
        GroupCase{"LoadOrderUncheckedFirstShortLinesDropped",
                  {{"friends.txt", kFriends}},
                  Nothing,
                  {"friends"},
                  {"bob@x.com:0", "Carl@x.com:0", "ann@x.com:1"},
                  {{"friends.txt", kFriends}}},
        GroupCase{"SaveWritesEachAddressOnceAndDropsShortLines",
                  {{"friends.txt", kFriends + "0BOB@X.COM\r\n"}},
                  [](MailPanel& p, const std::string& dir, ScriptedPlatform&) {
                    // Position 3 is ann, because the list reads bob, BOB, Carl, ann. Saving
                    // follows list order and skips BOB, the same address as bob apart from
                    // capitals, though the list goes on showing both. "1abc" was never loaded and
                    // so is lost from the file.
                    SetAddressMark(p, dir, 3, false);  // ann@x.com
                  },
                  {"friends"},
                  {"bob@x.com:0", "BOB@X.COM:0", "Carl@x.com:0", "ann@x.com:0"},
                  {{"friends.txt", "1\r\n0bob@x.com\r\n0Carl@x.com\r\n0ann@x.com\r\n"}}},
        GroupCase{"CreateWithBlanksThenAddOnceWithoutBlank",
                  {},
                  [](MailPanel& p, const std::string& dir, ScriptedPlatform& platform) {
                    // Blanks are taken out of a group's name, so the file becomes myfriends.txt.
                    platform.InputAnswers.push_back("my friends");
                    AddGroup(p, platform);
                    EXPECT_TRUE(std::filesystem::is_empty(dir + "Email"));  // no file yet
                    // The blank is removed before the address is stored, which is why the second
                    // attempt, typed without it, counts as a repeat.
                    p.Recipient = "joe @x.com";
                    AddAddressToGroup(p, dir, platform);
                    EXPECT_EQ(p.Recipient, "");
                    p.Recipient = "joe@x.com";
                    AddAddressToGroup(p, dir, platform);  // already there: nothing happens
                  },
                  {"myfriends"},
                  {"joe@x.com:1"},
                  {{"myfriends.txt", "1\r\n1joe@x.com\r\n"}}},
        GroupCase{"CopyAndPasteIntoANewGroup",
                  {{"a.txt", "1\r\n1ann@x.com\r\n0bob@x.com\r\n"}},
                  [](MailPanel& p, const std::string& dir, ScriptedPlatform& platform) {
                    // The copy is taken from the loaded list of "a". AddGroup then selects the
                    // empty "b", and pasting fills that list, marks included, and writes b.txt,
                    // while a.txt stays as it was.
                    CopyAddresses(p);
                    platform.InputAnswers.push_back("b");
                    AddGroup(p, platform);
                    PasteAddresses(p, dir);
                  },
                  {"a", "b"},
                  {"ann@x.com:1", "bob@x.com:0"},
                  {{"a.txt", "1\r\n1ann@x.com\r\n0bob@x.com\r\n"},
                   {"b.txt", "1\r\n1ann@x.com\r\n0bob@x.com\r\n"}}},
        GroupCase{"RenameRefusedWhenTheTargetExistsThenDone",
                  {{"a.txt", "1\r\n1ann@x.com\r\n"}, {"b.txt", "0\r\n1bob@x.com\r\n"}},
                  [](MailPanel& p, const std::string& dir, ScriptedPlatform& platform) {
                    platform.InputAnswers.push_back("b");
                    // A taken name throws, and the group must keep its old name in the list as
                    // well as on disk.
                    EXPECT_THROW(RenameSelectedGroup(p, dir, platform), LumeiraError);
                    EXPECT_EQ(p.Groups[0].Name, "a");
                    // The renamed group keeps its place: "cc" stays ahead of "b" instead of being
                    // sorted again.
                    platform.InputAnswers.push_back("c c");
                    RenameSelectedGroup(p, dir, platform);
                  },
                  {"cc", "b"},
                  {"ann@x.com:1"},
                  {{"cc.txt", "1\r\n1ann@x.com\r\n"}, {"b.txt", "0\r\n1bob@x.com\r\n"}}},
        GroupCase{"ForbiddenCharactersRefusedWithTheirMessage",
                  {{"a.txt", "1\r\n1ann@x.com\r\n"}},
                  [](MailPanel& p, const std::string& dir, ScriptedPlatform& platform) {
                    // Five names, each tried for a new group and for a rename, give the ten
                    // messages expected below. These refusals show a box and return, unlike a name
                    // already taken, which throws. In "abcdefghij?k" the bad character is the
                    // eleventh, so the whole name has to be examined.
                    for (const char* name : {"a/b", "../../x", "abcdefghij?k", "c:d", "e|f"}) {
                      platform.InputAnswers.push_back(name);
                      AddGroup(p, platform);
                      platform.InputAnswers.push_back(name);
                      RenameSelectedGroup(p, dir, platform);
                    }
                  },
                  {"a"},
                  {"ann@x.com:1"},
                  {{"a.txt", "1\r\n1ann@x.com\r\n"}},
                  std::vector<std::string>(10, "No use /\\:*?\"<>|")},
        GroupCase{"DeletingTheLastGroupEmptiesBothLists",
                  {{"a.txt", "1\r\n1ann@x.com\r\n"}},
                  [](MailPanel& p, const std::string& dir, ScriptedPlatform& platform) {
                    // The answer must be queued before the call, which asks while it runs.
                    platform.YesNoAnswers.push_back(true);
                    DeleteSelectedGroup(p, dir, platform);
                    EXPECT_EQ(platform.TextsOf(ScriptedPlatform::Kind::Question).back(),
                              "Deseja excluir grupo de email - Wants to exclude email group a ?");
                  },
                  {},
                  {},
                  {}},
        GroupCase{"DeletingAGroupLoadsTheOneNowInItsPlace",
                  {{"a.txt", "1\r\n1ann@x.com\r\n"}, {"b.txt", "1\r\n1bob@x.com\r\n"}},
                  [](MailPanel& p, const std::string& dir, ScriptedPlatform& platform) {
                    // "a" stood at position 0 and "b" moves into it. The addresses have to be
                    // loaded anew even though the position is the same, or the panel would show
                    // ann under "b".
                    platform.YesNoAnswers.push_back(true);
                    DeleteSelectedGroup(p, dir, platform);
                  },
                  {"b"},
                  {"bob@x.com:1"},
                  {{"b.txt", "1\r\n1bob@x.com\r\n"}}},
        GroupCase{"RemovingTheLastOfThreeSelectsTheNewLast",
                  {{"a.txt", "1\r\n1a1@x.com\r\n1a2@x.com\r\n1a3@x.com\r\n"}},
                  [](MailPanel& p, const std::string& dir, ScriptedPlatform& platform) {
                    // Position 2 is a3, the last of three. After its removal position 2 no longer
                    // exists, so the selection falls back to 1.
                    p.SelectedAddress = 2;
                    platform.YesNoAnswers.push_back(true);
                    RemoveSelectedAddress(p, dir, platform);
                    EXPECT_EQ(p.SelectedAddress, 1);
                    EXPECT_EQ(platform.TextsOf(ScriptedPlatform::Kind::Question).back(),
                              "Deseja excluir - Wants to exclude a3@x.com ?");
                  },
                  {"a"},
                  {"a1@x.com:1", "a2@x.com:1"},
                  {{"a.txt", "1\r\n1a1@x.com\r\n1a2@x.com\r\n"}}},
        GroupCase{"TogglingAGroupMarkRewritesLineOne",
                  {{"a.txt", "1\r\n1ann@x.com\r\n"}, {"b.txt", "1\r\n0bob@x.com\r\n"}},
                  [](MailPanel& p, const std::string& dir, ScriptedPlatform&) {
                    SetGroupMark(p, dir, 1, false);
                    EXPECT_EQ(p.Recipient, "b");
                  },
                  {"a", "b"},
                  {"bob@x.com:0"},
                  {{"a.txt", "1\r\n1ann@x.com\r\n"}, {"b.txt", "0\r\n0bob@x.com\r\n"}}},
        GroupCase{"BackToTheEarlierGroupAfterCreatingOneShowsItsAddresses",
                  {{"a.txt", "1\r\n1ann@x.com\r\n"}},
                  [](MailPanel& p, const std::string& dir, ScriptedPlatform& platform) {
                    platform.InputAnswers.push_back("new");
                    AddGroup(p, platform);
                    // After AddGroup the address list is empty, so returning to "a" must load its
                    // file again. Otherwise adding zed would write a.txt with zed alone and lose
                    // ann. "new" never gets an address and so has no file in the result.
                    SelectGroup(p, dir, 0);
                    p.Recipient = "zed@x.com";
                    AddAddressToGroup(p, dir, platform);
                  },
                  {"a", "new"},
                  {"ann@x.com:1", "zed@x.com:1"},
                  {{"a.txt", "1\r\n1ann@x.com\r\n1zed@x.com\r\n"}}}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.Name); });

TEST(MailGroups, FirstOpeningCreatesEmailAndMarksGroupsFromLineOne) {
  TempDir dir;
  MailPanel panel;
  // The folder does not exist yet; opening the address book makes it.
  LoadGroups(panel, dir.Dir());
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("Email")));
  EXPECT_TRUE(panel.Groups.empty());
  // -1 means that no group is selected.
  EXPECT_EQ(panel.SelectedGroup, -1);

  // "on" is written first but listed second, as groups come in order of name. notes.rtf is passed
  // over because it is no .txt file.
  dir.Write("Email/on.txt", "1\r\n1a@x.com\r\n");
  dir.Write("Email/off.txt", "0\r\n");
  dir.Write("Email/notes.rtf", "x");
  LoadGroups(panel, dir.Dir());
  ASSERT_EQ(GroupNames(panel), (std::vector<std::string>{"off", "on"}));
  EXPECT_FALSE(panel.Groups[0].Checked);
  EXPECT_TRUE(panel.Groups[1].Checked);
  EXPECT_EQ(panel.Recipient, "");  // the first group, selected and loaded, is empty
}

TEST(MailGroups, ClickingTheLoadedGroupAgainDoesNotReloadIt) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("Email"));
  dir.Write("Email/a.txt", "1\r\n1ann@x.com\r\n");
  dir.Write("Email/b.txt", "1\r\n1bob@x.com\r\n");
  MailPanel panel;
  LoadGroups(panel, dir.Dir());
  // Selecting another group loads its addresses and puts the group's name in the recipient field.
  SelectGroup(panel, dir.Dir(), 1);
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"bob@x.com:1"}));
  EXPECT_EQ(panel.Recipient, "b");
  // Changes the file behind the panel's back, so that a second load would be visible in the list.
  dir.Write("Email/b.txt", "1\r\n1changed@x.com\r\n");
  SelectGroup(panel, dir.Dir(), 1);
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"bob@x.com:1"}));
}

TEST(MailGroups, AddressWithoutAtSignAsksFirst) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("Email"));
  dir.Write("Email/a.txt", "1\r\n");
  MailPanel panel;
  ScriptedPlatform platform;
  LoadGroups(panel, dir.Dir());
  panel.Recipient = "joe";
  AddAddressToGroup(panel, dir.Dir(), platform);  // the queue answers No
  EXPECT_EQ(platform.TextsOf(ScriptedPlatform::Kind::Question),
            (std::vector<std::string>{"No Char \"@\" in name email.Continue ?"}));
  // After a No nothing is added and the recipient field keeps "joe", which the second call below
  // uses again.
  EXPECT_TRUE(panel.Addresses.empty());
  platform.YesNoAnswers.push_back(true);
  AddAddressToGroup(panel, dir.Dir(), platform);
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"joe:1"}));
}

// What a group file keeps is what a send can use: an address with an 8-bit or
// control byte is refused when typed, and a line of the file with a control
// byte (a NUL) is left out with a notice naming the file.
TEST(MailGroups, AddressesThatCannotTravelAreRefused) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("Email"));
  // The length is given because the text holds a NUL, where a plain literal would be cut off: 3
  // bytes for the mark line, 13 for ann's line and 18 for bob's make 34.
  dir.Write("Email/a.txt", std::string("1\r\n1ann@x.test\r\n1bob@x.test\0evil\r\n", 34));
  MailPanel panel;
  ScriptedPlatform platform;
  LoadGroups(panel, dir.Dir());
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"ann@x.test:1"}));
  ASSERT_EQ(panel.Notices.size(), 1u);
  EXPECT_NE(panel.Notices[0].find("a.txt"), std::string::npos);

  // The first address holds an 8-bit byte. In the second the hex escape takes in the "e" after it,
  // so the byte is 0x1E, still a control byte.
  for (const std::string& typed : {std::string("jos\xE9@x.test"), std::string("jo\x01e@x.test")}) {
    panel.Recipient = typed;
    // Empties the record of earlier dialogs, so that the count of 1 belongs to this address alone.
    platform.ClearRecords();
    AddAddressToGroup(panel, dir.Dir(), platform);
    EXPECT_EQ(platform.TextsOf(ScriptedPlatform::Kind::Message).size(), 1u) << typed;
  }
  EXPECT_EQ(Shown(panel), (std::vector<std::string>{"ann@x.test:1"}));
}

TEST(MailGroups, AddingWithoutAGroupAsksForOne) {
  TempDir dir;
  MailPanel panel;
  ScriptedPlatform platform;
  LoadGroups(panel, dir.Dir());
  panel.Recipient = "ann@x.com";
  AddAddressToGroup(panel, dir.Dir(), platform);
  // The request goes to the status text, not to a message box, and no file is made.
  EXPECT_EQ(panel.StatusMessage, "Create group.Crie um grupo.");
  EXPECT_TRUE(GroupFiles(dir).empty());
}

TEST(MailGroups, GroupPathsStayInsideEmail) {
  EXPECT_EQ(GroupFilePath("/p/", "amigos"), "/p/Email/amigos.txt");
  // Each of these could lead out of Email or give a name unfit for a file, so the path is refused
  // before the disk is touched. An empty name is refused too, as it would leave only ".txt".
  for (const char* name : {"", "../x", "a\\b", "a\nb", "a:b"}) {
    EXPECT_THROW(GroupFilePath("/p/", name), LumeiraError) << name;
  }
  // A name with an accent is kept in the file system's encoding.
  EXPECT_EQ(GroupFilePath("/p/", "Jo\xE3o"), "/p/Email/Jo\xC3\xA3o.txt");
}

TEST(MailGroups, LogReplacesTheTextAfterAsking) {
  TempDir dir;
  MailPanel panel;
  ScriptedPlatform platform;
  // A missing log is no error either: the call returns without throwing.
  LoadLogIntoMessage(panel, dir.Dir(), platform);  // no log yet: nothing asked
  EXPECT_TRUE(platform.TextsOf(ScriptedPlatform::Kind::Question).empty());
  // The length carries the NUL and what follows into the file; it also takes in the literal's own
  // closing zero as the seventeenth byte. Only the two lines before the NUL reach the message
  // text.
  dir.Write("log.txt", std::string("one\r\ntwo\r\n\0three", 17));
  platform.YesNoAnswers.push_back(true);
  LoadLogIntoMessage(panel, dir.Dir(), platform);
  EXPECT_EQ(panel.BodyLines, (std::vector<std::string>{"one", "two"}));
  // The question is compared byte for byte in Windows-1252, where E1 is "á"; the lone CR before
  // "Continue" is part of it.
  EXPECT_EQ(platform.TextsOf(ScriptedPlatform::Kind::Question).at(0),
            "O arquivo log ser\xE1 exibido no campo text\r\n"
            "The file log will be exhibited in the field \rContinue ?");
}

}  // namespace
}  // namespace lumeira
