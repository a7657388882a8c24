/*
 * Reads side files and lexicons on demand and hands them out as shared pointers, with one mutex
 * around the slots that remember them. A missing side file is remembered until the text changes or
 * Forget is called, while a missing lexicon is looked for again at the next call.
 */
#include "strongs/strong_library.h"

#include "base/file_io.h"
#include "scripture/data_files.h"

namespace lumeira {

std::shared_ptr<const StrongTags> StrongLibrary::TagsOf(Edition edition, const TextBuffer& text) {
  const std::lock_guard lock(mutex_);
  EditionTags& slot = editions_[static_cast<std::size_t>(EditionNumber(edition) - 1)];
  if (slot.Read && slot.TextData == text.data()) return slot.Tags;
  // Marked as read before the file is opened: if Read throws, the slot already says there are no
  // tags.
  slot = {true, text.data(), nullptr};
  const std::string path = DataFilePath(paths_, StrongTags::SideFileName(EditionFileName(edition)));
  if (!FileExists(path)) return nullptr;
  slot.Tags = StrongTags::Read(ReadFileBytes(path), path, text, BookTablesFor(edition));
  return slot.Tags;
}

std::shared_ptr<const LexiconFile> StrongLibrary::LexiconOf(Lexicon lexicon) {
  const std::lock_guard lock(mutex_);
  LexiconSlot& slot = lexicons_[lexicon == Lexicon::Hebrew ? 0 : 1];
  if (slot.File || slot.Damaged) return slot.File;
  // A lexicon missing so far may have been imported since (from the window's
  // import dialog): looking costs one stat.
  const std::string path = DataFilePath(paths_, LexiconFileName(lexicon));
  if (!FileExists(path)) return nullptr;
  slot.Damaged = true;  // until it reads whole: reported once
  slot.File = LexiconFile::Read(ReadFileBytes(path), path, lexicon);
  slot.Damaged = false;
  return slot.File;
}

// Takes no lock itself, because LexiconOf locks the same mutex, which is not recursive.
std::optional<LexiconEntry> StrongLibrary::EntryOf(StrongNumber number) {
  const auto lexicon = LexiconOf(number.Language);
  return lexicon ? lexicon->Entry(number.Value) : std::nullopt;
}

// Pointers already handed out keep their files alive.
void StrongLibrary::Forget() {
  const std::lock_guard lock(mutex_);
  editions_ = {};
  lexicons_ = {};
}

}  // namespace lumeira
