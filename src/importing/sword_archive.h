#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "importing/bible_builder.h"

namespace lumeira::ingest {

// A folder of the importer's own that is removed, with all it holds, when the
// object goes: where a packed or downloaded module is unpacked before it is
// read, so that nothing half-made stays behind when the import fails.
class ScratchFolder {
 public:
  // A new, empty folder inside parent (the system's temporary folder when
  // parent is empty). Throws FileError when it cannot be made.
  explicit ScratchFolder(const std::string& parent = {}, const std::string& prefix = "lumeira-");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Keeps the folder: its content has been moved where it belongs.
  void Release() { path_.clear(); }

 private:
  std::string path_;
};

// The most a module archive may hold; the largest modules are a small part
// of this.
inline constexpr std::size_t kMaxArchiveEntries = 10000;
inline constexpr std::uint64_t kMaxUnpackedBytes = std::uint64_t{1} << 30;

// Unpacks a .zip archive (only a zip) into folder with libarchive: plain
// files and folders alone. An entry whose path would leave the folder (an
// absolute path, "..", a link out) is refused, and so is a pipe or a device,
// an archive of more entries or more unpacked bytes than the limits above.
// Throws LumeiraError naming the archive when it is damaged or cut off.
void UnpackArchive(const std::string& archive, const std::string& folder);

// Reads the Bible module of a SWORD module .zip (mods.d/x.conf and its
// modules/ folder, as the repositories pack them).
std::string ReadSwordZipBible(const std::string& zipPath, BibleBuilder& builder);

}  // namespace lumeira::ingest
