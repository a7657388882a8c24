#include "app/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/errors.h"
#include "scripture/cp1252.h"

namespace lumeira {

namespace fs = std::filesystem;

namespace {

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

// A Bible text is several megabytes, and on a virtual machine taking its pages
// one fault at a time costs more than reading and scanning it. Asking for huge
// pages and faulting the range in one call makes loading several times faster.
// Both are hints: a kernel that declines them just faults as usual.
void PrepareLargeBuffer(const char* data, std::size_t size) {
  constexpr std::size_t kWorthIt = 1 << 20;
  if (size < kWorthIt) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + size + page - 1) & ~(page - 1);
  void* start = reinterpret_cast<void*>(begin);
  ::madvise(start, end - begin, MADV_HUGEPAGE);
  ::madvise(start, end - begin, MADV_POPULATE_WRITE);
}

// The umask can only be read by setting it; done once, before any writer runs
// in a thread of its own.
mode_t ProcessUmask() {
  static const mode_t mask = [] {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  return mask;
}

}  // namespace

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw FileError(path, W("Não foi possível abrir o arquivo - Cannot open the file: ") + path);
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  std::string bytes;
  if (size > 0) {
    bytes.reserve(static_cast<std::size_t>(size));
    PrepareLargeBuffer(bytes.data(), static_cast<std::size_t>(size));
    bytes.resize(static_cast<std::size_t>(size));
  }
  if (size > 0 && !in.read(bytes.data(), size)) {
    throw FileError(path, W("Erro de leitura - Read error: ") + path);
  }
  return bytes;
}

void WriteFileAtomic(const std::string& path, const std::string& bytes,
                     const std::function<void(const std::string& written)>& check) {
  // mkstemp makes the name unique and the file exclusively ours.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    const int error = errno;
    throw FileError(path, W("Não foi possível gravar o arquivo - Cannot write the file: ") + path +
                              " (" + std::strerror(error) + ")");
  }
  const auto fail = [&](const std::string& message) {
    ::unlink(temp.c_str());
    throw FileError(path, message);
  };
  int error = 0;
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // mkstemp makes the file for its owner alone; the program's files are
  // ordinary ones, readable as the umask allows.
  ::fchmod(fd, 0666 & ~ProcessUmask());
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0)
    fail(W("Erro de gravação - Write error: ") + path + " (" + std::strerror(error) + ")");
  if (check) {
    try {
      check(temp);
    } catch (...) {
      ::unlink(temp.c_str());
      throw;
    }
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int renameError = errno;
    fail(W("Não foi possível substituir o arquivo - Cannot replace the file: ") + path + " (" +
         std::strerror(renameError) + ")");
  }
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

void CreateFolders(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return;
  fs::create_directories(path, ec);
  if (ec) {
    throw FileError(path, W("Não foi possível criar a pasta - Cannot create the folder: ") + path +
                              " (" + ec.message() + ")");
  }
}

std::vector<std::string> SplitLines(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::size_t stop = end;
    if (stop > start && content[stop - 1] == '\r') --stop;
    lines.emplace_back(content, start, stop - start);
    start = end + 1;
  }
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace lumeira
