/*
 * Reads a file into lines and words the messages for failed reads, opens and writes. The reader
 * opens the file, checks that it is a regular one, then cuts fixed-size pieces at each LF,
 * carrying an unfinished line over to the next piece. A line over the limit either ends the read
 * with an exception or leaves an empty line in its place.
 */
#include "base/small_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/message_language.h"

namespace lumeira {

namespace {

std::string ReasonForMode(mode_t mode) {
  if (S_ISDIR(mode)) return Say("é uma pasta", "it is a folder", "es una carpeta");
  return Say("não é um arquivo comum", "not a regular file", "no es un archivo normal");
}

// Closes the descriptor however the read ends.
struct FileDescriptor {
  int Fd;
  ~FileDescriptor() {
    if (Fd >= 0) ::close(Fd);
  }
};

}  // namespace

// A failed stat also gives an empty reason, so an empty result does not prove that the file
// exists.
std::string NotAFileReason(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
  return ReasonForMode(info.st_mode);
}

std::string CannotReadFileMessage(const std::string& path, const std::string& reason) {
  return Say("Não foi possível ler o arquivo: {1} ({2})", "Cannot read the file: {1} ({2})",
             "No se puede leer el archivo: {1} ({2})", {path, reason});
}

std::string CannotOpenFileMessage(const std::string& path, const std::string& reason) {
  if (reason.empty()) {
    return Say("Não foi possível abrir o arquivo: {1}", "Cannot open the file: {1}",
               "No se puede abrir el archivo: {1}", {path});
  }
  return Say("Não foi possível abrir o arquivo: {1} ({2})", "Cannot open the file: {1} ({2})",
             "No se puede abrir el archivo: {1} ({2})", {path, reason});
}

std::string ReadErrorMessage(const std::string& path) {
  return Say("Erro de leitura: {1}", "Read error: {1}", "Error de lectura: {1}", {path});
}

std::string WriteErrorMessage(const std::string& path, const std::string& reason) {
  return Say("Erro de gravação: {1} ({2})", "Write error: {1} ({2})",
             "Error de escritura: {1} ({2})", {path, reason});
}

std::vector<std::string> ReadSmallFileLines(const std::string& path, SmallFileLimits limits) {
  // Without blocking: a pipe or a device of that name must not stop the
  // program before it can be refused.
  const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.Fd < 0) {
    const int error = errno;
    throw FileError(path, CannotOpenFileMessage(path, std::strerror(error)));
  }
  struct stat info {};
  // Asked of the descriptor, not the path, so the check holds for the very file that is read
  // below.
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
    return FileError(
        path, Say("Linha longa demais no arquivo: {1} (linha {2}, mais de {3} bytes)",
                  "Line too long in the file: {1} (line {2}, over {3} bytes)",
                  "Línea demasiado larga en el archivo: {1} (línea {2}, más de {3} bytes)",
                  {path, std::to_string(lines.size() + 1), std::to_string(limits.MaxLineLength)}));
  };
  // Dropping the bytes while refusing is set keeps a huge line from growing in memory. The number
  // is lines.size() + 1 because the refused line is not in lines yet.
  const auto refuse = [&] {
    if (limits.RefusedLines == nullptr) throw tooLong();
    limits.RefusedLines->push_back(lines.size() + 1);
    line.clear();
    refusing = true;
  };
  // The CR goes before the length is measured, so it never counts against the limit. A line
  // refused earlier is empty here, so it is not recorded twice; it is still pushed, which keeps
  // later line numbers right.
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
      // Set for a refused line too, so that one cut off by the end of the file still gets its
      // empty place.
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
  // "a\nb" gives two lines through this step, while "a\n" gives one, as its LF already closed the
  // line.
  if (lineOpen && lines.size() < limits.MaxLines) endLine();
  return lines;
}

}  // namespace lumeira
