#pragma once

// What the fuzz targets share: a scratch program directory for the readers
// that take a path, and the split of one input into the several files a reader
// reads together.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "base/file_io.h"

namespace lumeira::fuzz {

// A program directory of this process, with its trailing "/"; made on first
// use (in /dev/shm where there is one: the readers read it at every input)
// and reused, each input overwriting the files it needs.
inline const std::string& ScratchDir() {
  static const std::string dir = [] {
    std::string pattern =
        std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/lumeira-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern + "/";
  }();
  static const bool removedAtExit = [] {
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    });
    return true;
  }();
  (void)removedAtExit;
  return dir;
}

// Writes a file of the scratch directory (name may hold a folder, made here).
inline std::string WriteScratch(const std::string& name, std::string_view bytes) {
  const std::string path = ScratchDir() + name;
  const std::size_t slash = path.rfind('/');
  CreateFolders(path.substr(0, slash));
  WriteFileAtomic(path, std::string(bytes));
  return path;
}

// The parts of an input that stands for several files, separated by a line
// "--8<--" (the seeds are written that way); missing parts are empty.
inline constexpr std::string_view kPartSeparator = "\n--8<--\n";
inline std::vector<std::string_view> SplitParts(const std::uint8_t* data, std::size_t size,
                                                std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    const std::size_t at = rest.find(kPartSeparator);
    if (at == std::string_view::npos) break;
    parts.push_back(rest.substr(0, at));
    rest.remove_prefix(at + kPartSeparator.size());
  }
  parts.push_back(rest);
  parts.resize(count);
  return parts;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace lumeira::fuzz
