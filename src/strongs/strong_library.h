#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/program_paths.h"
#include "scripture/book_tables.h"
#include "scripture/edition.h"
#include "scripture/text_buffer.h"
#include "strongs/lexicon.h"
#include "strongs/strong_tags.h"

namespace lumeira {

// The Strong's files at hand: the side file of each edition and the two
// lexicons, each read the first time it is asked for (a reader who never
// hovers a word nor searches a number pays nothing) and kept for the run.
// Safe to ask from any thread: a search asks on its worker.
class StrongLibrary {
 public:
  explicit StrongLibrary(ProgramPaths paths) : paths_(std::move(paths)) {}

  // The tags of the edition whose text is text; null when the edition has no
  // side file. A damaged side file throws FileError the first time; after
  // that the edition counts as having none, so one damaged file is reported
  // once and the reading goes on without numbers.
  std::shared_ptr<const StrongTags> TagsOf(Edition edition, const TextBuffer& text);

  // A lexicon; null when it is not installed (yet: one imported later is
  // found then). A damaged one throws FileError the first time, then counts as
  // not installed.
  std::shared_ptr<const LexiconFile> LexiconOf(Lexicon lexicon);

  // The entry of a number, empty when its lexicon or the entry is missing.
  std::optional<LexiconEntry> EntryOf(StrongNumber number);

  // Forgets what was read (a new import, another program folder).
  void Forget();

 private:
  struct EditionTags {
    bool Read = false;
    const char* TextData = nullptr;  // the text the tags were made for
    std::shared_ptr<const StrongTags> Tags;
  };
  struct LexiconSlot {
    bool Damaged = false;
    std::shared_ptr<const LexiconFile> File;
  };

  ProgramPaths paths_;
  std::mutex mutex_;
  std::array<EditionTags, 3> editions_;
  std::array<LexiconSlot, 2> lexicons_;
};

// The state of the Strong's numbers for the whole run.
struct StrongsState {
  std::shared_ptr<StrongLibrary> Library;
};

}  // namespace lumeira
