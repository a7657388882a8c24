// Every place the program writes a file of the reader's, made to fail: on a
// full disk and in a read-only folder. Each failure is reported naming the
// file, the old file stays byte for byte, and no temporary file is left.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/file_io.h"
#include "display/display_prefs.h"
#include "i18n/language_file.h"
#include "mail/group_files.h"
#include "mail/mail_files.h"
#include "notes/pane_menu.h"
#include "notes/rtf_writer.h"
#include "search/saved_slots.h"
#include "web/address_history.h"

namespace lumeira {
namespace {

namespace fs = std::filesystem;

// A program directory on a small file system of its own (a tmpfs of 1 MB),
// which can be filled or made read-only; where no tmpfs can be mounted, an
// ordinary folder whose folders can be made immutable (chattr +i), which
// makes them read-only even for root. Neither needs the tests to run as an
// ordinary user, which they do not.
class FailingDisk {
 public:
  FailingDisk() {
    std::string pattern = fs::temp_directory_path().string() + "/lumeira-disk-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern + "/";
    mounted_ = ::mount("tmpfs", pattern.c_str(), "tmpfs", 0, "size=1m,mode=0700") == 0;
  }
  ~FailingDisk() {
    for (const std::string& folder : immutable_) SetImmutable(folder, false);
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const std::string& Dir() const { return dir_; }
  bool CanFill() const { return mounted_; }

  // Fills the file system to the last byte.
  void Fill() {
    const int fd = ::open((dir_ + "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
  }

  // Makes every folder read-only; false when neither way is possible here.
  bool MakeReadOnly() {
    if (mounted_) {
      return ::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=1m") == 0;
    }
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
      if (entry.is_directory() && !SetImmutable(entry.path().string(), true)) return false;
    }
    if (!SetImmutable(dir_, true)) return false;
    return true;
  }

 private:
  bool SetImmutable(const std::string& folder, bool on) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    if (done && on) immutable_.push_back(folder);
    return done;
  }

  std::string dir_;
  bool mounted_ = false;
  std::vector<std::string> immutable_;
};

// Every file under the folder with its bytes (the filler left out).
std::map<std::string, std::string> Contents(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file() || entry.path().filename() == "filler") continue;
    files[entry.path().string().substr(dir.size())] = ReadFileBytes(entry.path().string());
  }
  return files;
}

struct WritePlace {
  const char* name;
  const char* namedFile;  // the file the message must name
  // Writes the place's file(s); round makes each write differ from the last.
  std::function<void(const std::string& appDir, int round)> write;
};

NoteDocument NoteOf(int round) {
  NoteDocument note;
  note.Append("estudo " + std::to_string(round) + std::string(3000, 'x'), CharFormat{});
  return note;
}

const WritePlace kPlaces[] = {
    {"note", "Anotacoes_Biblia/estudo.rtf",
     [](const std::string& dir, int round) {
       CreateFolders(dir + "Anotacoes_Biblia");
       WriteFileAtomic(dir + "Anotacoes_Biblia/estudo.rtf", WriteRtf(NoteOf(round)));
     }},
    {"note exported for a word processor", "WORD.rtf",
     [](const std::string& dir, int round) { WriteWordExport(dir, NoteOf(round)); }},
    {"note exported as text", "BNOTAS.txt",
     [](const std::string& dir, int round) {
       WriteTextExport(dir, "texto " + std::to_string(round));
     }},
    {"saved search", "Pesquisa/pes2",
     [](const std::string& dir, int round) {
       SavedSlots slots = ScanSlots(dir);
       slots.SaveSlot = 2;
       SaveSlotFiles(dir, slots, "amor " + std::to_string(round), " 1 Ocorr..",
                     std::string(5000, 'r'), {"1-Jo 3.16"}, 2);
     }},
    {"font preference", "_font.txt",
     [](const std::string& dir, int round) {
       CreateFolders(dir + "Font");
       WriteFontFile(FontFilePath(dir, PreferenceTarget::Memo1), "Arial", 10 + round, 0, {});
     }},
    {"language choice", "lang.txt",
     [](const std::string& dir, int round) { WriteChoiceFile(dir + "lang.txt", 1 + round % 3); }},
    {"mail group", "Email/amigos.txt",
     [](const std::string& dir, int round) {
       CreateFolders(EmailFolder(dir));
       WriteGroupLines(dir, "amigos", round % 2 == 0, {"0ana" + std::to_string(round) + "@x.org"});
     }},
    {"sender details", "dados.txt",
     [](const std::string& dir, int round) {
       MailPanel panel;
       panel.snome = "Ana " + std::to_string(round);
       WriteSenderDetails(panel, dir);
     }},
    {"address history", "enderecos.txt",
     [](const std::string& dir, int round) {
       RecordOpenedAddress(dir, "www.example.org/" + std::to_string(round));
     }},
};

TEST(FailedWrites, EveryPlaceReportsTheFileAndKeepsTheOldOne) {
  for (const bool full : {true, false}) {
    for (const WritePlace& place : kPlaces) {
      SCOPED_TRACE(std::string(place.name) + (full ? " on a full disk" : " in a read-only folder"));
      FailingDisk disk;
      if (full && !disk.CanFill()) GTEST_SKIP() << "no tmpfs can be mounted here to fill";
      place.write(disk.Dir(), 1);
      const auto before = Contents(disk.Dir());
      if (full) {
        disk.Fill();
      } else if (!disk.MakeReadOnly()) {
        GTEST_SKIP() << "neither a read-only mount nor chattr +i is possible here";
      }
      try {
        place.write(disk.Dir(), 2);
        ADD_FAILURE() << "the write succeeded";
      } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(place.namedFile), std::string::npos)
            << error.what();
      }
      EXPECT_EQ(Contents(disk.Dir()), before);
    }
  }
}

}  // namespace
}  // namespace lumeira
