#include "base/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/cp1252.h"
#include "base/errors.h"

namespace lumeira {

namespace fs = std::filesystem;

namespace {

// The permissions a new file gets (what the umask leaves of rw-rw-rw-), or
// those of the file being replaced, so that replacing never narrows them.
mode_t ModeFor(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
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
  if (size < 0) throw FileError(path, W("Erro de leitura - Read error: ") + path);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (size > 0 && !in.read(bytes.data(), size)) {
    throw FileError(path, W("Erro de leitura - Read error: ") + path);
  }
  return bytes;
}

void WriteFileAtomic(const std::string& path, const std::string& bytes) {
  // A name of its own in the same folder: a rename within one file system is
  // what makes the replacement all or nothing, and a fixed name such as
  // "x.tmp" could be another writer's file.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    throw FileError(path, W("Não foi possível gravar o arquivo - Cannot write the file: ") + path +
                              " (" + std::strerror(errno) + ")");
  }
  const bool written = ::fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes);
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    std::remove(temp.c_str());
    throw FileError(path, W("Erro de gravação - Write error: ") + path + " (" +
                              std::strerror(written ? errno : writeErrno) + ")");
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    std::remove(temp.c_str());
    throw FileError(path, W("Não foi possível substituir o arquivo - Cannot replace the file: ") +
                              path + " (" + ec.message() + ")");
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

std::vector<std::string> ListFolder(const std::string& path) {
  std::error_code ec;
  std::vector<std::string> names;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  }
  if (ec) {
    throw FileError(path, W("Não foi possível ler a pasta - Cannot read the folder: ") + path +
                              " (" + ec.message() + ")");
  }
  std::sort(names.begin(), names.end());
  return names;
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
