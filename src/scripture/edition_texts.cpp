/*
 * Hands out the text of an edition, from the store when it is there and otherwise from a cache
 * over the edition's file. A changed file is loaded into a temporary store, so the open edition is
 * not disturbed. Available goes through Text, and so may itself read files.
 */
#include "scripture/edition_texts.h"

#include <filesystem>
#include <system_error>

#include "scripture/data_files.h"
#include "scripture/loader.h"

namespace lumeira {

EditionTexts::EditionTexts(const ScriptureStore& store, const ProgramPaths& paths)
    : store_(store), paths_(paths) {}

TextBuffer EditionTexts::Text(Edition edition) {
  if (edition == Edition::Portuguese) return store_.AcfTextCopy;
  if (edition == store_.BibleEdition && !store_.ScriptureText.empty()) return store_.ScriptureText;
  Cached& cached = cache_[static_cast<std::size_t>(EditionNumber(edition) - 1)];
  // Time and size are taken before the reading, so a file replaced meanwhile is noticed on the
  // next call.
  const std::filesystem::path path = DataFilePath(paths_, EditionFileName(edition));
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  const auto time =
      error ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(path, error);
  if (error) {
    cached = {};
    return {};
  }
  const std::int64_t stamp = time.time_since_epoch().count();
  const auto bytes = static_cast<std::int64_t>(size);
  if (stamp == cached.Stamp && bytes == cached.Size) return cached.Text;
  ScriptureStore reading;
  try {
    LoadEditionText(reading, paths_, edition);
    cached.Text = std::move(reading.ScriptureText);
  } catch (const std::exception&) {
    cached.Text = {};
  }
  // Also set after a failed load, so a file that could not be loaded is not tried again until it
  // changes.
  cached.Stamp = stamp;
  cached.Size = bytes;
  return cached.Text;
}

std::vector<Edition> EditionTexts::Available() {
  std::vector<Edition> available;
  for (const Edition edition : kEditions) {
    if (!Text(edition).empty()) available.push_back(edition);
  }
  return available;
}

}  // namespace lumeira
