#include "scripture/loader.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/file_io.h"
#include "scripture/data_files.h"
#include "scripture/layout_markers.h"

namespace lumeira {

namespace {

// Whether anything goes by that name: a folder there is no missing file but
// one that cannot be read, and the reader is told why.
bool PathTaken(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// The data file's text, or empty when the file is missing or empty.
std::string ReadDataFile(const std::string& path) {
  if (!PathTaken(path)) return {};
  return ReadWholeFile(path);
}

MissingEditionError MissingEdition(const ProgramPaths& paths, Edition edition) {
  const std::string_view name = EditionFileName(edition);
  return MissingEditionError(DataFilePath(paths, name), MissingDataFileMessage(paths, name),
                             edition);
}

// The first bytes of a plain edition file, enough for OpensLikeEdition; empty
// when it cannot be read.
std::string FileStart(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  std::string start(kEditionStartBytes, '\0');
  struct stat info {};
  ssize_t n = -1;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    do {
      n = ::pread(fd, start.data(), start.size(), 0);
    } while (n < 0 && errno == EINTR);
  }
  ::close(fd);
  start.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return start;
}

}  // namespace

bool LoadAcfText(ScriptureStore& store, const ProgramPaths& paths) {
  std::string acf = ReadDataFile(DataFilePath(paths, kAcfFile));
  Descramble(acf);
  if (!OpensLikeEdition(acf)) acf.clear();
  store.AcfTextCopy = std::move(acf);
  store.ScriptureText = store.AcfTextCopy;
  return !store.AcfTextCopy.empty();
}

std::vector<std::string> LoadData(ScriptureStore& store, const ProgramPaths& paths) {
  std::vector<std::string> messages;
  // Whatever goes wrong with one file is said, and the loader goes on: the
  // window must come up to say it.
  try {
    LoadAcfText(store, paths);
  } catch (const FileError& error) {
    store.AcfTextCopy = TextBuffer();
    store.ScriptureText = TextBuffer();
    messages.push_back(error.what());
  }

  std::string dictionary;
  try {
    dictionary = ReadDataFile(DataFilePath(paths, kDictionaryFile));
    if (dictionary.empty()) messages.push_back(MissingDataFileMessage(paths, kDictionaryFile));
  } catch (const FileError& error) {
    messages.push_back(error.what());
  }
  Descramble(dictionary);
  store.DictionaryEntries = SplitDictionary(dictionary);
  store.DictionaryHeadwords.clear();
  store.DictionaryHeadwords.reserve(store.DictionaryEntries.size());
  for (const auto& entry : store.DictionaryEntries) {
    store.DictionaryHeadwords.push_back(DictionaryHeadword(entry));
  }
  store.DataLoaded = true;
  return messages;
}

bool EditionAvailable(const ScriptureStore& store, const ProgramPaths& paths, Edition edition) {
  if (edition == Edition::Portuguese) return !store.AcfTextCopy.empty();
  return OpensLikeEdition(FileStart(DataFilePath(paths, EditionFileName(edition))));
}

void LoadEditionText(ScriptureStore& store, const ProgramPaths& paths, Edition edition,
                     EditionRead read) {
  if (edition == Edition::Portuguese) {
    if (store.AcfTextCopy.empty()) throw MissingEdition(paths, edition);
    store.ScriptureText = store.AcfTextCopy;
    return;
  }
  const std::string path = DataFilePath(paths, EditionFileName(edition));
  TextBuffer text;
  if (PathTaken(path)) {
    text =
        read == EditionRead::Mapped ? TextBuffer::MapFile(path) : TextBuffer(ReadWholeFile(path));
  }
  if (!OpensLikeEdition(text)) throw MissingEdition(paths, edition);
  store.ScriptureText = std::move(text);
}

}  // namespace lumeira
