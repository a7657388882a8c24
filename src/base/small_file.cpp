#include "base/small_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/cp1252.h"
#include "base/errors.h"

namespace lumeira {

namespace {

std::string ReasonForMode(mode_t mode) {
  if (S_ISDIR(mode)) return W("é uma pasta - it is a folder");
  return W("não é um arquivo comum - not a regular file");
}

// Closes the descriptor however the read ends.
struct FileDescriptor {
  int Fd;
  ~FileDescriptor() {
    if (Fd >= 0) ::close(Fd);
  }
};

}  // namespace

std::string NotAFileReason(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
  return ReasonForMode(info.st_mode);
}

std::string CannotReadFileMessage(const std::string& path, const std::string& reason) {
  return W("Não foi possível ler o arquivo - Cannot read the file: ") + path + " (" + reason + ")";
}

std::vector<std::string> ReadSmallFileLines(const std::string& path, SmallFileLimits limits) {
  // Without blocking: a pipe or a device of that name must not stop the
  // program before it can be refused.
  const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.Fd < 0) {
    const int error = errno;
    throw FileError(path, W("Não foi possível abrir o arquivo - Cannot open the file: ") + path +
                              " (" + std::strerror(error) + ")");
  }
  struct stat info {};
  if (::fstat(file.Fd, &info) != 0) {
    throw FileError(path, CannotReadFileMessage(path, std::strerror(errno)));
  }
  if (!S_ISREG(info.st_mode)) {
    throw FileError(path, CannotReadFileMessage(path, ReasonForMode(info.st_mode)));
  }

  std::vector<std::string> lines;
  std::string line;
  bool lineOpen = false;  // bytes of a line not yet ended
  bool refusing = false;  // the rest of a refused line is passed over
  const auto tooLong = [&] {
    return FileError(path, W("Linha longa demais no arquivo - Line too long in the file: ") + path +
                               " (" + W("linha - line ") + std::to_string(lines.size() + 1) + ", " +
                               W("mais de - over ") + std::to_string(limits.MaxLineLength) +
                               " bytes)");
  };
  const auto refuse = [&] {
    if (limits.RefusedLines == nullptr) throw tooLong();
    limits.RefusedLines->push_back(lines.size() + 1);
    line.clear();
    refusing = true;
  };
  const auto endLine = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > limits.MaxLineLength) refuse();
    lines.push_back(std::move(line));
    line.clear();
    lineOpen = false;
    refusing = false;
  };
  char piece[16 * 1024];
  while (lines.size() < limits.MaxLines) {
    const ssize_t n = ::read(file.Fd, piece, sizeof piece);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError(path, CannotReadFileMessage(path, std::strerror(errno)));
    if (n == 0) break;
    const char* at = piece;
    const char* const end = piece + n;
    while (at < end && lines.size() < limits.MaxLines) {
      const char* lf = static_cast<const char*>(std::memchr(at, '\n', end - at));
      if (!refusing) line.append(at, lf ? lf : end);
      lineOpen = true;
      if (!lf) {
        // One byte of leeway: the line's CR may be its last byte.
        if (line.size() > limits.MaxLineLength + 1) refuse();
        break;
      }
      endLine();
      at = lf + 1;
    }
  }
  if (lineOpen && lines.size() < limits.MaxLines) endLine();
  return lines;
}

}  // namespace lumeira
