#include "base/file_io.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/interrupted_writes.h"
#include "base/message_language.h"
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
int WriteAll(int fd, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// How a failed replacement is told: which step failed, the file and the reason.
enum class Step { Create, Write, Replace };
std::string DefaultMessage(Step step, const std::string& path, const std::string& reason) {
  switch (step) {
    case Step::Create:
      return Say("Não foi possível gravar o arquivo: {1} ({2})", "Cannot write the file: {1} ({2})",
                 "No se puede escribir el archivo: {1} ({2})", {path, reason});
    case Step::Write:
      return WriteErrorMessage(path, reason);
    case Step::Replace:
      break;
  }
  return Say("Não foi possível substituir o arquivo: {1} ({2})",
             "Cannot replace the file: {1} ({2})", "No se puede reemplazar el archivo: {1} ({2})",
             {path, reason});
}

class Failure {
 public:
  explicit Failure(const WriteFailureMessage& message) : message_(message) {}
  [[noreturn]] void Throw(Step step, const std::string& path, int error) const {
    const std::string reason = std::strerror(error);
    throw FileError(path, message_ ? message_(path, reason) : DefaultMessage(step, path, reason));
  }

 private:
  const WriteFailureMessage& message_;
};

// A new file of our own next to path holding the pieces, flushed to the disk
// before anyone renames it: the name. mkstemp opens it with O_EXCL. Its name
// is path, the temporary mark and six letters, or the given name ending in
// "XXXXXX".
std::string WriteTemporary(const std::string& path, const std::vector<std::string_view>& pieces,
                           mode_t mode, const Failure& failure, std::string name = {}) {
  std::string temp = name.empty() ? path + std::string(kTemporaryMark) + "XXXXXX" : std::move(name);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) failure.Throw(Step::Create, path, errno);
  int error = 0;
  for (std::string_view piece : pieces) {
    if (error == 0) error = WriteAll(fd, piece);
  }
  // mkstemp makes the file for its owner alone; the program's files are
  // ordinary ones, and a replaced file keeps its permissions.
  if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
  // The bytes reach the disk before the name points at them, so a power cut
  // after the rename cannot leave an empty file.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    failure.Throw(Step::Write, path, error);
  }
  return temp;
}

// Flushes the folder of path, so that a rename in it survives a power cut. A
// file system that cannot flush a folder has nothing to flush; the file is
// replaced by now either way, so nothing here is a failure to report.
void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string(".")
                             : slash == 0               ? std::string("/")
                                                        : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A second name for the old file, to put it back if a later rename fails: a
// hard link, or a flushed copy where the file system has none.
std::string KeepOld(const std::string& path, const Failure& failure) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    // A free name from mkstemp; link never follows or replaces what someone
    // may put there meanwhile, it fails and another name is tried.
    std::string name = path + std::string(kTemporaryMark) + "XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) failure.Throw(Step::Create, path, errno);
    ::close(fd);
    ::unlink(name.c_str());
    if (::link(path.c_str(), name.c_str()) == 0) return name;
    if (errno != EEXIST) break;
  }
  const std::string old = ReadFileBytes(path);
  return WriteTemporary(path, {old}, ModeFor(path), failure);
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
    throw FileError(path, CannotOpenFileMessage(path));
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0) throw FileError(path, ReadErrorMessage(path));
  std::string bytes;
  if (size > 0) {
    bytes.reserve(static_cast<std::size_t>(size));
    if (prepare != nullptr) prepare(bytes.data(), static_cast<std::size_t>(size));
    bytes.resize(static_cast<std::size_t>(size));
  }
  if (size > 0 && !in.read(bytes.data(), size)) {
    throw FileError(path, ReadErrorMessage(path));
  }
  return bytes;
}

void WriteFileAtomic(const std::string& path, const std::string& bytes,
                     const std::function<void(const std::string& written)>& check) {
  const WriteFailureMessage defaults;
  const Failure failure(defaults);
  const std::string temp = WriteTemporary(path, {bytes}, ModeFor(path), failure);
  if (check) {
    try {
      check(temp);
    } catch (...) {
      ::unlink(temp.c_str());
      throw;
    }
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    failure.Throw(Step::Replace, path, error);
  }
  SyncFolderOf(path);
}

void WriteFilesAtomic(const std::vector<FileContent>& files, const WriteFailureMessage& message) {
  if (files.empty()) return;
  const Failure failure(message);
  const std::string folder = FolderOf(files.front().Path);
  for (const FileContent& file : files) {
    if (FolderOf(file.Path) != folder) {
      throw std::logic_error("WriteFilesAtomic: the files of one save share a folder");
    }
  }
  struct Staged {
    std::string Path, Temp, Backup;
    bool HadOld = false, Replaced = false;
  };
  std::vector<Staged> staged;
  std::string commit;  // the commit record, once it has its name
  const auto cleanUp = [&](bool restore) {
    for (Staged& s : staged) {
      if (restore && s.Replaced) {
        if (s.HadOld) {
          ::rename(s.Backup.c_str(), s.Path.c_str());
          s.Backup.clear();
        } else {
          ::unlink(s.Path.c_str());
        }
      }
      if (!s.Temp.empty() && !s.Replaced) ::unlink(s.Temp.c_str());
      if (!s.Backup.empty()) ::unlink(s.Backup.c_str());
    }
    // The record goes last: while it is there, a start after a kill would
    // finish the renames it names, and those are undone or done by now.
    if (!commit.empty()) ::unlink(commit.c_str());
  };
  try {
    std::string record;
    for (const FileContent& file : files) {
      staged.push_back({file.Path, "", "", false, false});
      staged.back().Temp = WriteTemporary(file.Path, file.Pieces, ModeFor(file.Path), failure);
      record += BaseNameOf(staged.back().Temp) + "\t" + BaseNameOf(file.Path) + "\n";
    }
    for (Staged& s : staged) {
      struct stat info {};
      s.HadOld = ::lstat(s.Path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
      if (s.HadOld) s.Backup = KeepOld(s.Path, failure);
    }
    // The commit point: the record of the renames to do gets its final name.
    // Before it, a kill leaves the old files and temporaries that the next
    // start removes; after it, the next start finishes the renames.
    const std::string pending =
        WriteTemporary(staged.front().Path, {record}, 0600, failure,
                       folder + std::string(kPendingRecordPrefix) + "XXXXXX");
    commit = folder + std::string(kCommitRecordPrefix) + pending.substr(pending.size() - 6);
    if (::rename(pending.c_str(), commit.c_str()) != 0) {
      const int error = errno;
      ::unlink(pending.c_str());
      commit.clear();
      failure.Throw(Step::Replace, staged.front().Path, error);
    }
    SyncFolderOf(commit);
    for (Staged& s : staged) {
      if (::rename(s.Temp.c_str(), s.Path.c_str()) != 0)
        failure.Throw(Step::Replace, s.Path, errno);
      s.Replaced = true;
    }
    SyncFolderOf(commit);
  } catch (...) {
    cleanUp(true);
    throw;
  }
  cleanUp(false);
}

std::vector<std::string> FinishInterruptedWrites(const std::string& folderPath) {
  std::vector<std::string> done;
  std::string folder = folderPath;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::error_code ec;
  std::vector<std::string> names;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  // First the saves that reached their commit point: their renames are done.
  for (const std::string& name : names) {
    if (!name.starts_with(kCommitRecordPrefix)) continue;
    std::string record;
    try {
      record = ReadFileBytes(folder + name);
    } catch (const FileError&) {
      continue;
    }
    for (const std::string& line : SplitLines(record)) {
      const std::size_t tab = line.find('\t');
      if (tab == std::string::npos) continue;
      const std::string temp = line.substr(0, tab);
      const std::string target = line.substr(tab + 1);
      if (temp.find('/') != std::string::npos || target.find('/') != std::string::npos ||
          !IsOwnTemporaryName(temp) || target.empty()) {
        continue;
      }
      if (::rename((folder + temp).c_str(), (folder + target).c_str()) == 0) {
        done.push_back(folder + target);
      }
    }
    SyncFolderOf(folder + name);
    ::unlink((folder + name).c_str());
  }
  // Then what a killed writer left: temporaries and copies of old files.
  for (const std::string& name : names) {
    if (name.starts_with(kCommitRecordPrefix) || !IsOwnTemporaryName(name)) continue;
    struct stat info {};
    if (::lstat((folder + name).c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      ::unlink((folder + name).c_str());
    }
  }
  return done;
}

bool IsOwnTemporaryName(std::string_view name) {
  const auto sixLetters = [](std::string_view tail) {
    return tail.size() == 6 && std::all_of(tail.begin(), tail.end(), [](char c) {
             return std::isalnum(static_cast<unsigned char>(c)) != 0;
           });
  };
  for (const std::string_view prefix : {kPendingRecordPrefix, kCommitRecordPrefix}) {
    if (name.starts_with(prefix)) return sixLetters(name.substr(prefix.size()));
  }
  // "file.ext.~lumeira-XXXXXX", as the writes name their temporaries.
  const std::string_view mark = kTemporaryMark;
  if (name.size() > mark.size() + 6 &&
      name.substr(name.size() - 6 - mark.size(), mark.size()) == mark) {
    return sixLetters(name.substr(name.size() - 6));
  }
  // Earlier versions named them "file.ext.XXXXXX": such a name is taken for
  // one only when its six letters mix capitals, small letters and digits, as
  // mkstemp's often do and a name a person gives a copy hardly ever does.
  if (name.size() < 8 || name[name.size() - 7] != '.') return false;
  const std::string_view tail = name.substr(name.size() - 6);
  if (!sixLetters(tail)) return false;
  const auto has = [tail](int (*kind)(int)) {
    return std::any_of(tail.begin(), tail.end(),
                       [kind](char c) { return kind(static_cast<unsigned char>(c)) != 0; });
  };
  if (!has(std::isupper) || !has(std::islower) || !has(std::isdigit)) return false;
  const std::string_view base = name.substr(0, name.size() - 7);
  const std::size_t dot = base.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::size_t extension = base.size() - dot - 1;
  return extension >= 2 && extension <= 4;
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
    throw FileError(path, Say("Não foi possível criar a pasta: {1} ({2})",
                              "Cannot create the folder: {1} ({2})",
                              "No se puede crear la carpeta: {1} ({2})", {path, ec.message()}));
  }
}

std::vector<std::string> ListFolder(const std::string& path) {
  std::error_code ec;
  std::vector<std::string> names;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  }
  if (ec) {
    throw FileError(
        path, Say("Não foi possível ler a pasta: {1} ({2})", "Cannot read the folder: {1} ({2})",
                  "No se puede leer la carpeta: {1} ({2})", {path, ec.message()}));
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
