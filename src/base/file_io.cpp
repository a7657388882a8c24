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
#include "base/small_file.h"

namespace lumeira {

namespace fs = std::filesystem;

namespace {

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

// The permissions of the file being replaced, so that replacing never changes
// them, or for a new file what the umask leaves of rw-rw-rw-.
mode_t ModeFor(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
  return 0666 & ~ProcessUmask();
}

// Writes every byte; the errno of the failure, or 0.
int WriteAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

std::string ReadFileBytes(const std::string& path, BufferPreparer prepare) {
  // A folder (or a pipe, a device) opens like a file but has no size to read:
  // refused here with the reason, before a read of "its size" goes wrong.
  if (const std::string reason = NotAFileReason(path); !reason.empty()) {
    throw FileError(path, CannotReadFileMessage(path, reason));
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw FileError(path, W("Não foi possível abrir o arquivo - Cannot open the file: ") + path);
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0) throw FileError(path, W("Erro de leitura - Read error: ") + path);
  std::string bytes;
  if (size > 0) {
    bytes.reserve(static_cast<std::size_t>(size));
    if (prepare != nullptr) prepare(bytes.data(), static_cast<std::size_t>(size));
    bytes.resize(static_cast<std::size_t>(size));
  }
  if (size > 0 && !in.read(bytes.data(), size)) {
    throw FileError(path, W("Erro de leitura - Read error: ") + path);
  }
  return bytes;
}

void WriteFileAtomic(const std::string& path, const std::string& bytes,
                     const std::function<void(const std::string& written)>& check) {
  // A name of its own in the same folder: a rename within one file system is
  // what makes the replacement all or nothing, mkstemp makes the file
  // exclusively ours, and two writers of one file never share a temporary file.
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
  int error = WriteAll(fd, bytes);
  // mkstemp makes the file for its owner alone; the program's files are
  // ordinary ones, and a replaced file keeps its permissions.
  if (::fchmod(fd, ModeFor(path)) != 0 && error == 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    fail(W("Erro de gravação - Write error: ") + path + " (" + std::strerror(error) + ")");
  }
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
