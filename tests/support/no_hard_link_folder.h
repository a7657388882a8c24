#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "support/temp_dir.h"

namespace lumeira::testing {

// A folder on a real file system that has no hard links: a small exFAT image
// (as on a memory card or a USB stick) on a loop device, mounted through FUSE.
// It needs root, a free loop device, exfatprogs and exfat-fuse (scripts/setup.sh
// installs both); when any is missing Ready() is false and Reason() says why.
class NoHardLinkFolder {
 public:
  NoHardLinkFolder() {
    if (::geteuid() != 0) {
      reason_ = "mounting a file system needs root";
      return;
    }
    const std::string image = work_.File("exfat.img");
    mountPoint_ = work_.File("mnt");
    std::filesystem::create_directory(mountPoint_);
    work_.Write("exfat.img", "");
    std::filesystem::resize_file(image, 8 << 20);
    if (!Run("mkfs.exfat " + image)) {
      reason_ = "mkfs.exfat (exfatprogs) is missing or failed";
      return;
    }
    device_ = Output("losetup --find --show " + image);
    if (device_.empty()) {
      reason_ = "no loop device could be set up";
      return;
    }
    if (!Run("mount.exfat-fuse " + device_ + " " + mountPoint_)) {
      reason_ = "mount.exfat-fuse (exfat-fuse) is missing or could not mount";
      return;
    }
    mounted_ = true;
  }
  ~NoHardLinkFolder() {
    if (mounted_) Run("umount " + mountPoint_);
    if (!device_.empty()) Run("losetup --detach " + device_);
  }
  NoHardLinkFolder(const NoHardLinkFolder&) = delete;
  NoHardLinkFolder& operator=(const NoHardLinkFolder&) = delete;

  bool Ready() const { return mounted_; }
  const std::string& Reason() const { return reason_; }
  // With the trailing separator, as TempDir.
  std::string Dir() const { return mountPoint_ + "/"; }
  std::string File(const std::string& name) const { return mountPoint_ + "/" + name; }

 private:
  // The paths are TempDir's own (no blanks, no quotes), so they go as they are.
  static bool Run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
  }
  static std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
      char buffer[256];
      while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
      if (::pclose(pipe) != 0) out.clear();
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
  }

  TempDir work_;
  std::string mountPoint_;
  std::string device_;
  std::string reason_;
  bool mounted_ = false;
};

}  // namespace lumeira::testing
