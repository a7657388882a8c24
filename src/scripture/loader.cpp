#include "scripture/loader.h"

#include <atomic>
#include <filesystem>

#include "app/errors.h"
#include "app/file_io.h"
#include "scripture/data_files.h"

namespace lumeira {

namespace {

std::atomic<int> readCount{0};

// The data file's text, or empty when the file is missing or empty.
std::string ReadDataFile(const std::string& path) {
  if (!FileExists(path)) return {};
  ++readCount;
  return ReadWholeFile(path);
}

}  // namespace

int DataFileReadCount() {
  return readCount.load();
}

bool LoadAcfText(AppState& state) {
  std::string acf = ReadDataFile(state.AppDir + std::string(kAcfFile));
  Descramble(acf);
  state.AcfTextCopy = std::move(acf);
  state.ScriptureText = state.AcfTextCopy;
  return !state.AcfTextCopy.empty();
}

std::vector<std::string> LoadData(AppState& state) {
  std::vector<std::string> missing;
  const std::string& dir = state.AppDir;

  if (!LoadAcfText(state)) missing.push_back(MissingDataFileMessage(dir, kAcfFile));

  std::string dictionary = ReadDataFile(dir + std::string(kDictionaryFile));
  Descramble(dictionary);
  if (dictionary.empty()) missing.push_back(MissingDataFileMessage(dir, kDictionaryFile));
  state.DictionaryEntries = SplitDictionary(dictionary);
  state.DictionaryHeadwords.clear();
  state.DictionaryHeadwords.reserve(state.DictionaryEntries.size());
  for (const auto& entry : state.DictionaryEntries) {
    state.DictionaryHeadwords.push_back(DictionaryHeadword(entry));
  }
  state.DataLoaded = true;

  CreateFolders(dir + "Pesquisa");
  CreateFolders(dir + "Font");
  state.Scan.SearchScope = 3;
  state.ListMode = 12;
  return missing;
}

bool EditionAvailable(const AppState& state, int edition) {
  if (edition != 2 && edition != 3) return !state.AcfTextCopy.empty();
  std::error_code ec;
  const auto size =
      std::filesystem::file_size(state.AppDir + std::string(EditionFileName(edition)), ec);
  return !ec && size > 0;
}

void LoadEditionText(AppState& state, int edition, EditionRead read) {
  if (edition != 2 && edition != 3) {
    if (state.AcfTextCopy.empty()) {
      throw FileError(state.AppDir + std::string(kAcfFile),
                      MissingDataFileMessage(state.AppDir, kAcfFile));
    }
    state.ScriptureText = state.AcfTextCopy;
    return;
  }
  const std::string_view name = EditionFileName(edition);
  const std::string path = state.AppDir + std::string(name);
  TextBuffer text;
  if (FileExists(path)) {
    ++readCount;
    text =
        read == EditionRead::Mapped ? TextBuffer::MapFile(path) : TextBuffer(ReadWholeFile(path));
  }
  if (text.empty()) throw FileError(path, MissingDataFileMessage(state.AppDir, name));
  state.ScriptureText = std::move(text);
}

}  // namespace lumeira
