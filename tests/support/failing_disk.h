#pragma once

// A program directory on a file system that can be made to fail: filled to
// the last byte or made read-only, for the tests of failed writes.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "base/file_io.h"

namespace lumeira::testing {

// A program directory on a small file system of its own (a tmpfs of 1 MB),
// which can be filled or made read-only; where no tmpfs can be mounted, an
// ordinary folder whose folders can be made immutable (chattr +i), which
// makes them read-only even for root. Neither needs the tests to run as an
// ordinary user, which they do not.
class FailingDisk {
 public:
  FailingDisk() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/lumeira-disk-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern + "/";
    mounted_ = ::mount("tmpfs", pattern.c_str(), "tmpfs", 0, "size=1m,mode=0700") == 0;
  }
  ~FailingDisk() {
    for (const std::string& folder : immutable_) SetImmutable(folder, false);
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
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
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_)) {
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
inline std::map<std::string, std::string> Contents(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file() || entry.path().filename() == "filler") continue;
    files[entry.path().string().substr(dir.size())] = ReadFileBytes(entry.path().string());
  }
  return files;
}

}  // namespace lumeira::testing
