#pragma once

#include <optional>
#include <string>

#include "notes/note_document.h"

namespace lumeira {

// The note being written is kept every little while in the reader's data
// folder, beside the notes folder, until it is saved, discarded or the program
// ends normally; a draft found at start-up is what an abnormal end left
// behind. Two files, replaced together: the note in RTF and the name it had in
// the editor (empty for a note never saved).
struct NoteDraft {
  std::string NoteName;  // Windows-1252
  NoteDocument Note;
};

std::string DraftNotePath(const std::string& userDataDir);
std::string DraftNamePath(const std::string& userDataDir);

// Throws FileError naming the file when the draft cannot be written; an older
// draft is then left whole.
void WriteNoteDraft(const std::string& userDataDir, const NoteDraft& draft);
// Empty when there is no draft; a draft that cannot be read throws FileError.
std::optional<NoteDraft> ReadNoteDraft(const std::string& userDataDir);
// Removing a draft that is not there is no error.
void RemoveNoteDraft(const std::string& userDataDir);

}  // namespace lumeira
