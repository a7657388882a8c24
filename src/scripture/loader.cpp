#include "scripture/loader.h"

#include <filesystem>

#include "base/errors.h"
#include "base/file_io.h"
#include "scripture/data_files.h"

namespace lumeira {

namespace {

std::function<void(const std::string&)>& ReadObserver() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

void NoteRead(const std::string& path) {
  if (ReadObserver()) ReadObserver()(path);
}

// The data file's text, or empty when the file is missing or empty.
std::string ReadDataFile(const std::string& path) {
  if (!FileExists(path)) return {};
  NoteRead(path);
  return ReadWholeFile(path);
}

}  // namespace

void SetDataFileReadObserver(std::function<void(const std::string& path)> observer) {
  ReadObserver() = std::move(observer);
}

bool LoadAcfText(ScriptureStore& store, const ProgramPaths& paths) {
  std::string acf = ReadDataFile(DataFilePath(paths, kAcfFile));
  Descramble(acf);
  store.AcfTextCopy = std::move(acf);
  store.ScriptureText = store.AcfTextCopy;
  return !store.AcfTextCopy.empty();
}

std::vector<std::string> LoadData(ScriptureStore& store, const ProgramPaths& paths) {
  std::vector<std::string> missing;
  if (!LoadAcfText(store, paths)) missing.push_back(MissingDataFileMessage(paths, kAcfFile));

  std::string dictionary = ReadDataFile(DataFilePath(paths, kDictionaryFile));
  Descramble(dictionary);
  if (dictionary.empty()) missing.push_back(MissingDataFileMessage(paths, kDictionaryFile));
  store.DictionaryEntries = SplitDictionary(dictionary);
  store.DictionaryHeadwords.clear();
  store.DictionaryHeadwords.reserve(store.DictionaryEntries.size());
  for (const auto& entry : store.DictionaryEntries) {
    store.DictionaryHeadwords.push_back(DictionaryHeadword(entry));
  }
  store.DataLoaded = true;
  return missing;
}

bool EditionAvailable(const ScriptureStore& store, const ProgramPaths& paths, Edition edition) {
  if (edition == Edition::Portuguese) return !store.AcfTextCopy.empty();
  std::error_code ec;
  const auto size = std::filesystem::file_size(DataFilePath(paths, EditionFileName(edition)), ec);
  return !ec && size > 0;
}

void LoadEditionText(ScriptureStore& store, const ProgramPaths& paths, Edition edition,
                     EditionRead read) {
  if (edition == Edition::Portuguese) {
    if (store.AcfTextCopy.empty()) {
      throw FileError(DataFilePath(paths, kAcfFile), MissingDataFileMessage(paths, kAcfFile));
    }
    store.ScriptureText = store.AcfTextCopy;
    return;
  }
  const std::string_view name = EditionFileName(edition);
  const std::string path = DataFilePath(paths, name);
  TextBuffer text;
  if (FileExists(path)) {
    NoteRead(path);
    text =
        read == EditionRead::Mapped ? TextBuffer::MapFile(path) : TextBuffer(ReadWholeFile(path));
  }
  if (text.empty()) throw FileError(path, MissingDataFileMessage(paths, name));
  store.ScriptureText = std::move(text);
}

}  // namespace lumeira
