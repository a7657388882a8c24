#include "importing/sword_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "base/errors.h"
#include "importing/sword_source.h"

namespace lumeira::ingest {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const std::string& parent, const std::string& prefix) {
  std::error_code ec;
  const fs::path base = parent.empty() ? fs::temp_directory_path(ec) : fs::path(parent);
  fs::create_directories(base, ec);
  std::string pattern = (base / (prefix + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw FileError(base.string(), "Cannot create a working folder in " + base.string());
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void UnpackArchive(const std::string& archivePath, const std::string& folder) {
  using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;
  using Writer = std::unique_ptr<archive, decltype(&archive_write_free)>;
  Reader in(archive_read_new(), archive_read_free);
  Writer out(archive_write_disk_new(), archive_write_free);
  // A module comes as a .zip and nothing else: a tar under that name (which
  // may hold pipes and devices) is refused as the damaged zip it is.
  archive_read_support_format_zip(in.get());
  // The entries' own paths are checked below, before the folder is put in
  // front of them; these refuse what is left (a path through a link).
  archive_write_disk_set_options(out.get(),
                                 ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS);
  const auto fail = [&](archive* which) {
    const char* why = archive_error_string(which);
    throw LumeiraError("Cannot unpack " + archivePath + ": " +
                       (why != nullptr ? why : "the archive is damaged") + ".");
  };
  if (archive_read_open_filename(in.get(), archivePath.c_str(), 64 * 1024) != ARCHIVE_OK) {
    fail(in.get());
  }
  archive_entry* entry = nullptr;
  int status;
  std::size_t entries = 0;
  std::uint64_t unpacked = 0;
  const auto refuse = [&](const std::string& why) {
    throw LumeiraError("Cannot unpack " + archivePath + ": " + why + ".");
  };
  while ((status = archive_read_next_header(in.get(), &entry)) == ARCHIVE_OK) {
    if (++entries > kMaxArchiveEntries) {
      refuse("it holds more than " + std::to_string(kMaxArchiveEntries) +
             " entries, far more than any module");
    }
    const char* name = archive_entry_pathname(entry);
    const fs::path inside = name != nullptr ? name : "";
    bool outside = inside.empty() || inside.is_absolute();
    for (const auto& part : inside) outside = outside || part == "..";
    if (outside) {
      throw LumeiraError("Cannot unpack " + archivePath + ": the entry \"" + inside.string() +
                         "\" would be written outside the folder it is unpacked into.");
    }
    // A module is plain files and folders; links are left out, and anything
    // else (a pipe, a device) is refused: reading one would never end.
    const auto type = archive_entry_filetype(entry);
    if (type == AE_IFLNK || archive_entry_hardlink(entry) != nullptr) continue;
    if (type != AE_IFREG && type != AE_IFDIR) {
      refuse("the entry \"" + inside.string() + "\" is neither a file nor a folder");
    }
    archive_entry_set_pathname(entry, (fs::path(folder) / inside).c_str());
    if (archive_write_header(out.get(), entry) != ARCHIVE_OK) fail(out.get());
    const void* block = nullptr;
    std::size_t size = 0;
    la_int64_t offset = 0;
    int data;
    while ((data = archive_read_data_block(in.get(), &block, &size, &offset)) == ARCHIVE_OK) {
      // Counted as unpacked, whatever the entry claims: a zip bomb stops here.
      unpacked += size;
      if (unpacked > kMaxUnpackedBytes) {
        refuse("it unpacks to more than " + std::to_string(kMaxUnpackedBytes >> 20) +
               " MB, far more than any module");
      }
      if (archive_write_data_block(out.get(), block, size, offset) != ARCHIVE_OK) fail(out.get());
    }
    if (data != ARCHIVE_EOF) fail(in.get());
    if (archive_write_finish_entry(out.get()) != ARCHIVE_OK) fail(out.get());
  }
  if (status != ARCHIVE_EOF) fail(in.get());
}

std::string ReadSwordZipBible(const std::string& zipPath, BibleBuilder& builder) {
  ScratchFolder folder;
  UnpackArchive(zipPath, folder.Path());
  std::string description = ReadSwordFolderBible(folder.Path(), builder);
  return description + ", from " + zipPath;
}

}  // namespace lumeira::ingest
