/*
 * Checks that the mail files survive what goes wrong: a folder that refuses changes, a name
 * already taken, a write that stops part-way, line breaks inside fields and lines too long to
 * accept. Group files live in Email, the sender's details in dados.txt and the sending log in
 * log.txt. Calls that change files report failure by throwing, while the readers go on and leave a
 * notice in the panel. ScriptedPlatform stands for the dialogs and gives the answers queued before
 * each call.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "base/errors.h"
#include "base/file_io.h"
#include "mail/address_book.h"
#include "mail/group_files.h"
#include "mail/mail_files.h"
#include "mail/mail_lines.h"
#include "support/scripted_platform.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::TempDir;

// A folder nothing can change, not even root: made immutable for as long as
// it lives. Tests that need one skip where the file system cannot do it.
class FrozenFolder {
 public:
  explicit FrozenFolder(std::string path) : path_(std::move(path)) {
    // The command exits with 0 only if the flag was set; its error text is dropped because a
    // refusal just means the test is skipped.
    frozen_ = std::system(("chattr +i '" + path_ + "' 2>/dev/null").c_str()) == 0;
  }
  ~FrozenFolder() {
    // While the flag is set nothing in the folder can be removed, so it must be cleared before the
    // temporary folder is cleaned up.
    if (frozen_) (void)std::system(("chattr -i '" + path_ + "'").c_str());
  }
  bool Frozen() const { return frozen_; }

 private:
  std::string path_;
  bool frozen_ = false;
};

// Starts with groups "a" and "b" loaded and "a" selected, so the rename and delete calls act on
// "a" unless a test adds a group.
class MailGroupFailures : public ::testing::Test {
 protected:
  MailGroupFailures() {
    std::filesystem::create_directories(dir_.File("Email"));
    dir_.Write("Email/a.txt", kA);
    dir_.Write("Email/b.txt", "0\r\n1bob@x.test\r\n");
    LoadGroups(panel_, dir_.Dir());
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const GroupEntry& group : panel_.Groups) names.push_back(group.Name);
    return names;
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.File("Email"))) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  // The marked address stands first on purpose. Loading lists unmarked ones first, so a file
  // written again from the list would begin with carl and no longer equal this text.
  static constexpr const char* kA = "1\r\n1ann@x.test\r\n0carl@x.test\r\n";
  TempDir dir_;
  MailPanel panel_;
  ScriptedPlatform platform_;
};

TEST_F(MailGroupFailures, RenameAndDeleteInAReadOnlyFolderSayWhichFileAndChangeNothing) {
  // Being local to the test, it is destroyed before the fixture's dir_, so the folder can be
  // changed again by then.
  FrozenFolder frozen(dir_.File("Email"));
  if (!frozen.Frozen()) GTEST_SKIP() << "chattr +i is not possible here";

  platform_.InputAnswers.push_back("c");
  try {
    RenameSelectedGroup(panel_, dir_.Dir(), platform_);
    // ADD_FAILURE lets the test go on to the deletion; FAIL would return here.
    ADD_FAILURE() << "a refused rename must be reported";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("a.txt"), std::string::npos) << error.what();
  }
  platform_.YesNoAnswers.push_back(true);
  try {
    DeleteSelectedGroup(panel_, dir_.Dir(), platform_);
    ADD_FAILURE() << "a refused deletion must be reported";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("a.txt"), std::string::npos) << error.what();
  }
  // The list in memory must agree with the disk: a refused change may not leave "a" renamed or
  // missing in the panel.
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(ReadFileBytes(dir_.File("Email/a.txt")), kA);
}

TEST_F(MailGroupFailures, RenameOntoAnotherGroupIsRefusedAloud) {
  // "b" is listed; "z" is only on disk (a file the list does not show yet).
  dir_.Write("Email/z.txt", "1\r\n1zed@x.test\r\n");
  for (const char* target : {"b", "z"}) {
    platform_.InputAnswers.push_back(target);
    EXPECT_THROW(RenameSelectedGroup(panel_, dir_.Dir(), platform_), LumeiraError) << target;
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ReadFileBytes(dir_.File("Email/a.txt")), kA);
  // A plain rename on POSIX replaces an existing target without a word, so the content is checked
  // as well as the exception.
  EXPECT_EQ(ReadFileBytes(dir_.File("Email/z.txt")), "1\r\n1zed@x.test\r\n");
}

TEST_F(MailGroupFailures, AGroupWithoutAFileYetIsRenamedAndDeleted) {
  platform_.InputAnswers.push_back("new");
  // AddGroup selects the new group but writes no file, so the two calls below find nothing on disk
  // to rename or delete and must still change the list.
  AddGroup(panel_, platform_);
  platform_.InputAnswers.push_back("newer");
  RenameSelectedGroup(panel_, dir_.Dir(), platform_);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "newer"}));
  platform_.YesNoAnswers.push_back(true);
  DeleteSelectedGroup(panel_, dir_.Dir(), platform_);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// A log record goes in whole or not at all. A file-size limit makes the write
// fail part-way, as a full disk does.
TEST(MailLog, AFailedAppendLeavesTheLogAsItWas) {
  TempDir dir;
  const std::string before = "Sunday :: 10:00\r\nold record\r\n";
  dir.Write("log.txt", before);
  // Each line takes 32 bytes with its CR LF, so the record is 32,000 bytes against a limit of
  // 4096. The log holds 29 bytes, which leaves room for part of the record to be written before
  // the failure.
  const std::vector<std::string> record(1000, std::string(30, 'x'));

  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard one stays, so the process may raise the limit again
  // afterwards.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool failed = false;
  try {
    AppendLogRecord(dir.Dir(), record);
  } catch (const FileError& error) {
    // The outcome is kept in a flag because the limit must be restored before a check can leave
    // the test.
    failed = true;
    EXPECT_NE(std::string(error.what()).find("log.txt"), std::string::npos);
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);

  EXPECT_TRUE(failed);
  EXPECT_EQ(ReadFileBytes(dir.File("log.txt")), before);
  // A later append starts straight after the old record, with no remains of the failed one
  // between.
  AppendLogRecord(dir.Dir(), {"next"});
  EXPECT_EQ(ReadFileBytes(dir.File("log.txt")), before + "next\r\n");
}

TEST(MailSenderDetails, LineBreaksNeverReachDadosTxt) {
  TempDir dir;
  MailPanel panel;
  panel.SenderName = "Ana\r\nLima";
  panel.SmtpLogin = "ana";
  panel.SmtpServer = "smtp.x.test\n";
  panel.SenderAddress = "ana@x.test";
  panel.Subject = "Line one\rLine two";
  panel.AllowClearLogin = true;
  WriteSenderDetails(panel, dir.Dir());
  EXPECT_EQ(ReadFileBytes(dir.File("dados.txt")),
            "Ana Lima\r\nana\r\nsmtp.x.test \r\nana@x.test\r\nAna Lima\r\nLine one Line two\r\n"
            "1\r\n");

  MailPanel read;
  ReadSenderDetails(read, dir.Dir());
  EXPECT_EQ(read.SenderName, "Ana Lima");
  EXPECT_EQ(read.Subject, "Line one Line two");
  EXPECT_TRUE(read.AllowClearLogin);
}

TEST(MailSenderDetails, SixLineFileOfEarlierVersionsReadsWithClearLoginOff) {
  TempDir dir;
  dir.Write("dados.txt", "Ana\r\nana\r\nsmtp.x\r\nana@x\r\nAna\r\nHi\r\n");
  MailPanel panel;
  // Set beforehand, so the false below can only come from the reader: a missing seventh line turns
  // the option off.
  panel.AllowClearLogin = true;
  ReadSenderDetails(panel, dir.Dir());
  EXPECT_EQ(panel.Subject, "Hi");
  EXPECT_FALSE(panel.AllowClearLogin);
}

// An over-long line is refused where it stands: the lines after it keep their
// places, the reader is told which file, and nothing else is lost.
TEST(MailFiles, OverLongLinesAreRefusedNamingTheFile) {
  TempDir dir;
  const std::string huge(2'000'000, 'q');
  dir.Write("dados.txt", "Ana\r\n" + huge + "\r\nsmtp.x\r\nana@x\r\nAna Lima\r\nHi\r\n");
  std::filesystem::create_directories(dir.File("Email"));
  dir.Write("Email/big.txt", "1\r\n1ann@x.test\r\n1" + huge + "\r\n0bob@x.test\r\n");

  MailPanel panel;
  ReadSenderDetails(panel, dir.Dir());
  EXPECT_EQ(panel.SmtpLogin, "");
  EXPECT_EQ(panel.SmtpServer, "smtp.x");
  EXPECT_EQ(panel.SenderName, "Ana Lima");
  EXPECT_EQ(panel.Subject, "Hi");
  ASSERT_EQ(panel.Notices.size(), 1u);
  EXPECT_NE(panel.Notices[0].find("dados.txt"), std::string::npos) << panel.Notices[0];
  panel.Notices.clear();

  LoadGroups(panel, dir.Dir());
  ASSERT_EQ(panel.Addresses.size(), 2u);
  // bob is unmarked and so comes before ann, though the file has them the other way round.
  EXPECT_EQ(panel.Addresses[0].Text, "bob@x.test");
  EXPECT_EQ(panel.Addresses[1].Text, "ann@x.test");
  EXPECT_TRUE(panel.Groups[0].Checked);
  ASSERT_EQ(panel.Notices.size(), 1u);  // read twice, told once
  EXPECT_NE(panel.Notices[0].find("big.txt"), std::string::npos) << panel.Notices[0];
  EXPECT_NE(panel.Notices[0].find("linha 3"), std::string::npos) << panel.Notices[0];

  // A line just at the limit is an ordinary line.
  std::vector<std::string> notices;
  dir.Write("edge.txt", std::string(kMaxMailLine, 'e') + "\r\n");
  EXPECT_EQ(ReadMailFileLines(dir.File("edge.txt"), notices)[0].size(), kMaxMailLine);
  EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace lumeira
