#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "notes/note_document.h"
#include "platform/platform.h"

namespace lumeira {

// The notes: one RTF file each in Anotacoes_Biblia, the list the notes view
// shows of them and the name of the note in the editor. Names are Windows-1252
// like every text of the program; on disk they are UTF-8 file names.
// What a note's file was when the editor last read or wrote it: a file
// changed since by another program (or another copy of this one) differs.
struct NoteFileStamp {
  std::uintmax_t Size = 0;
  std::int64_t ModifiedNs = 0;
  std::uint64_t Inode = 0;
  bool operator==(const NoteFileStamp&) const = default;
};
std::optional<NoteFileStamp> StampOfNoteFile(const std::string& path);

struct NotesState {
  std::string Folder;           // AppDir + "Anotacoes_Biblia/"
  std::string CurrentNoteName;  // empty until a note is opened or saved
  // The file of CurrentNoteName as the editor last read or wrote it; empty
  // when the editor's text did not come from that file (a restored draft).
  // Saving over a file that is not as stamped asks first.
  std::optional<NoteFileStamp> CurrentNoteStamp;
  std::vector<std::string> ListedNotes;
  int SelectedNote = -1;  // index into ListedNotes, -1 for none
};

NotesState MakeNotesState(const std::string& appDir);

enum class NoteNameCheck { Good, Forbidden, Blank };
NoteNameCheck CheckNoteName(const std::string& name);

std::string NotePath(const NotesState& notes, const std::string& name);
// Every *.rtf file of the folder, cut before its last ".", sorted by name;
// creates the folder first when it is missing.
std::vector<std::string> ListNotes(const NotesState& notes);

// What the notes commands need of the editor and the list on the screen.
class NotesPanel {
 public:
  virtual ~NotesPanel() = default;
  virtual bool EditorModified() const = 0;
  virtual bool EditorEmpty() const = 0;
  virtual NoteDocument EditorContent() const = 0;
  // Shows the note; the editor takes the focus and is unmodified afterwards.
  virtual void LoadEditor(const NoteDocument& note) = 0;
  // Empties the editor and clears its modified flag.
  virtual void ClearEditor() = 0;
  virtual void SetEditorModified(bool modified) = 0;
  // ListedNotes or SelectedNote changed; `refreshed` when the list was read
  // again from the folder, which also renews the count in the status bar.
  virtual void NoteListChanged(bool refreshed) = 0;
};

// The texts of the interface language the commands use.
struct NotesTexts {
  std::string OpenOverChanges;  // the question before opening over unsaved edits
};

void RefreshNoteList(NotesState& notes, NotesPanel& panel);
void OpenSelectedNote(NotesState& notes, NotesPanel& panel, Platform& platform,
                      const NotesTexts& texts);
void SaveNote(NotesState& notes, NotesPanel& panel, Platform& platform);
// Throws FileError naming the file when it cannot be deleted; the note then
// stays listed.
void DeleteSelectedNote(NotesState& notes, NotesPanel& panel, Platform& platform);
void NewNote(NotesState& notes, NotesPanel& panel, Platform& platform);

// The status-bar text: the language line before the count, ". ", the count and
// the line after it.
std::string NotesCountText(const std::string& before, std::size_t count, const std::string& after);

}  // namespace lumeira
