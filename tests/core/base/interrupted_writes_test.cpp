#include "base/interrupted_writes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/file_io.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::FolderContents;
using testing::TempDir;

#if defined(__x86_64__)
// Runs the save in a child process and kills it (SIGKILL, as a crash or a
// power cut would stop it) as it enters its n-th rename, counted from 1.
// False when the save was over before that.
bool KilledAtRename(int n, const std::function<void()>& save) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    try {
      save();
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  int renames = 0;
  bool entering = true;
  int pass = 0;
  while (true) {
    ::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<long>(pass)));
    pass = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      pass = WSTOPSIG(status);
      continue;
    }
    if (entering) {
      user_regs_struct regs{};
      ::ptrace(PTRACE_GETREGS, child, nullptr, &regs);
      const long call = static_cast<long>(regs.orig_rax);
      if ((call == SYS_rename || call == SYS_renameat || call == SYS_renameat2) && ++renames == n) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return true;
      }
    }
    entering = !entering;
  }
}
#endif

// A save of three files killed at each of its renames in turn: the next start
// finds either the three old files or the three new ones, never a mix, and no
// temporary file is left.
TEST(InterruptedWrites, ASaveKilledAtAnyRenameIsAllOrNothingAtTheNextStart) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "the kill is placed by reading x86-64 registers";
#else
  TempDir dir;
  const std::string folder = dir.File("Pesquisa") + "/";
  const std::vector<std::string> names = {"pes3.txt", "pes3T.txt", "pes3TL.txt"};
  int sawOld = 0;
  int sawNew = 0;
  for (int n = 1;; ++n) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const std::string& name : names) dir.Write("Pesquisa/" + name, "old " + name);
    const bool killed = KilledAtRename(n, [&] {
      std::vector<FileContent> files;
      std::vector<std::string> contents;
      for (const std::string& name : names) contents.push_back("new " + name);
      for (std::size_t i = 0; i < names.size(); ++i) {
        files.push_back({folder + names[i], {contents[i]}});
      }
      WriteFilesAtomic(files);
    });
    if (!killed) break;
    ASSERT_LT(n, 50);

    FinishInterruptedWrites(folder);
    EXPECT_EQ(FolderContents(folder),
              (std::vector<std::string>{"pes3.txt", "pes3T.txt", "pes3TL.txt"}))
        << "killed at rename " << n;
    const std::string first = ReadFileBytes(folder + names[0]);
    const std::string state = first.substr(0, 4);
    for (const std::string& name : names) {
      EXPECT_EQ(ReadFileBytes(folder + name), state + name) << "killed at rename " << n;
    }
    (state == "old " ? sawOld : sawNew)++;
  }
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
  // Not killed, the save left nothing behind either.
  for (const std::string& name : names) {
    EXPECT_EQ(ReadFileBytes(folder + name), "new " + name);
  }
  EXPECT_EQ(FolderContents(folder).size(), names.size());
#endif
}

// What killed writers leave is removed at start; the reader's own files,
// whatever their names, stay.
TEST(InterruptedWrites, TheProgramsOwnStaleTemporariesAreRemoved) {
  TempDir dir;
  const std::vector<std::string> ours = {"pes0.txt.~lumeira-abcdef", "nota A.rtf.~lumeira-x1Y2z3",
                                         std::string(kPendingRecordPrefix) + "Qw3rTy",
                                         // as earlier versions named them
                                         "pes0T.txt.Ab12Cd", "marcadores.txt.0aZ9bY"};
  const std::vector<std::string> theirs = {
      "nota A.rtf",   "Minha.nota.rtf",   "readme.Ab12Cd",    "pes0.txt",         "x.txt.Ab12C",
      "y.rtf.Ab1-Cd", "dados.txt.backup", "notas.rtf.old123", "z.txt.~lumeira-ab"};
  for (const std::string& name : ours) dir.Write(name, "left over");
  for (const std::string& name : theirs) dir.Write(name, "the reader's");
  // A commit record naming a temporary that is gone: a save already done.
  dir.Write(std::string(kCommitRecordPrefix) + "Zx9Yw8", "gone.txt.~lumeira-AAAAAA\tgone.txt\n");
  FinishInterruptedWrites(dir.Dir());
  std::vector<std::string> expected = theirs;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderContents(dir.Dir()), expected);
}

}  // namespace
}  // namespace lumeira
