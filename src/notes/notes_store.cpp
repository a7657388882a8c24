/*
 * Carries out the commands of the notes view on a folder of RTF files: listing, opening, saving,
 * deleting and starting a new note. The commands share one NotesState and reach the screen through
 * NotesPanel and Platform. CurrentNoteName and CurrentNoteStamp describe the same file and must
 * change together. The stamp taken when a note is opened or written is compared at the next save,
 * so that a change made elsewhere is not overwritten without a question.
 */
#include "notes/notes_store.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "notes/note_limit.h"
#include "notes/rtf_reader.h"
#include "notes/rtf_writer.h"

namespace lumeira {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".rtf";

const std::string& SaveTitle() {
  static const std::string title = "Save";
  return title;
}

// Both -1 and an index past the end fail here; callers index ListedNotes only after this test.
bool SelectionValid(const NotesState& notes) {
  return notes.SelectedNote >= 0 && notes.SelectedNote < static_cast<int>(notes.ListedNotes.size());
}

}  // namespace

std::optional<NoteFileStamp> StampOfNoteFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  // Seconds and nanoseconds become one count: 5 s and 20 ns give 5,000,000,020. The inode can tell
  // a replaced file apart even when size and time agree.
  return NoteFileStamp{
      static_cast<std::uintmax_t>(info.st_size),
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
      static_cast<std::uint64_t>(info.st_ino)};
}

NotesState MakeNotesState(const std::string& appDir) {
  NotesState notes;
  notes.Folder = appDir + "Anotacoes_Biblia/";
  return notes;
}

// Forbidden characters are looked for first, so " ? " is Forbidden, while an empty name or one of
// spaces alone is Blank.
NoteNameCheck CheckNoteName(const std::string& name) {
  if (name.find_first_of("\\/*?<>|\"") != std::string::npos) return NoteNameCheck::Forbidden;
  if (name.find_first_not_of(' ') == std::string::npos) return NoteNameCheck::Blank;
  return NoteNameCheck::Good;
}

std::string NotePath(const NotesState& notes, const std::string& name) {
  return notes.Folder + Cp1252ToUtf8(name) + std::string(kExtension);
}

std::vector<std::string> ListNotes(const NotesState& notes) {
  CreateFolders(notes.Folder);
  std::vector<std::string> names;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(notes.Folder, ec)) {
    const std::string file = entry.path().filename().string();
    // The size is tested first because the subtraction would wrap around for a name shorter than
    // the extension. Case counts: "a.RTF" is not listed.
    if (file.size() < kExtension.size() ||
        file.compare(file.size() - kExtension.size(), kExtension.size(), kExtension) != 0) {
      continue;
    }
    if (!entry.is_regular_file(ec)) continue;
    names.push_back(Utf8ToCp1252(file.substr(0, file.size() - kExtension.size())));
  }
  if (ec) {
    throw FileError(notes.Folder,
                    Say("Não foi possível listar a pasta de anotações {1}.",
                        "Could not list the notes folder {1}.",
                        "No se puede listar la carpeta de anotaciones {1}.", {notes.Folder}));
  }
  // The order is by byte value: "Z" comes before "a", and accented letters come after "z".
  std::sort(names.begin(), names.end());
  return names;
}

// The selection goes back to the first note, whichever was selected before.
void RefreshNoteList(NotesState& notes, NotesPanel& panel) {
  notes.ListedNotes = ListNotes(notes);
  notes.SelectedNote = notes.ListedNotes.empty() ? -1 : 0;
  panel.NoteListChanged(true);
}

void OpenSelectedNote(NotesState& notes, NotesPanel& panel, Platform& platform,
                      const NotesTexts& texts) {
  if (!SelectionValid(notes)) return;
  // Yes stops the opening and No gives up the edits. An editor that was modified but is now empty
  // has nothing to lose, so no question is asked.
  if (panel.EditorModified() && !panel.EditorEmpty() && platform.AskYesNo(texts.OpenOverChanges)) {
    return;  // the reader wants to save first
  }
  const std::string name = notes.ListedNotes[notes.SelectedNote];
  const std::string path = NotePath(notes, name);
  if (!FileExists(path)) {
    RefreshNoteList(notes, panel);  // removed behind our back
    return;
  }
  // Stamped before it is read: a change while reading shows up at the save.
  const std::optional<NoteFileStamp> stamp = StampOfNoteFile(path);
  // A note over the editor's limit is not opened: read and laid out whole it
  // would hold the window for minutes.
  if (stamp && stamp->Size > kLargestNoteFile) {
    platform.ShowMessage(NoteTooLargeMessage(name + std::string(kExtension)));
    return;
  }
  const std::string bytes = ReadFileBytes(path);
  const NoteDocument note = ReadRtf(bytes);
  // The file size alone does not settle it: 1,500,000 plain letters fit well within
  // kLargestNoteFile and are still over the character limit.
  if (NoteTextTooLong(note.PlainText())) {
    platform.ShowMessage(NoteTooLargeMessage(name + std::string(kExtension)));
    return;
  }
  // The state changes only after every check has passed, so a refused note leaves the editor, its
  // name and its stamp as they were.
  notes.CurrentNoteName = name;
  notes.CurrentNoteStamp = stamp;
  panel.LoadEditor(note);
  panel.SetEditorModified(false);
  if (NoteLooksDamaged(bytes)) {
    const std::string file = name + std::string(kExtension);
    platform.ShowWarning(Say(
        "A anotação {1} está danificada: foi aberto o texto que se pôde ler. Salvá-la substitui o "
        "arquivo",
        "The note {1} is damaged: the text that could be read was opened. Saving it replaces the "
        "file",
        "La anotación {1} está dañada: se abrió el texto que se pudo leer. Guardarla reemplaza el "
        "archivo",
        {file}));
  }
}

void SaveNote(NotesState& notes, NotesPanel& panel, Platform& platform) {
  // Cancel hands back the proposed name: the open note is saved again.
  const std::string name = platform.InputBox(SaveTitle(), " Name File:", notes.CurrentNoteName)
                               .value_or(notes.CurrentNoteName);
  if (name.empty() || panel.EditorEmpty()) return;
  switch (CheckNoteName(name)) {
    case NoteNameCheck::Forbidden:
      platform.ShowWarning("No Use \\ / * ? < > | ");
      return;
    case NoteNameCheck::Blank:
      return;
    case NoteNameCheck::Good:
      break;
  }
  // Listing also creates a missing folder, which the write below needs.
  RefreshNoteList(notes, panel);
  const std::string path = NotePath(notes, name);
  const bool newName = name != notes.CurrentNoteName;
  if (FileExists(path)) {
    // The file is saved over without a word only when it is the one the
    // editor read or last wrote, unchanged since.
    const std::optional<NoteFileStamp> now = StampOfNoteFile(path);
    // A new name, or a text without a stamp, gets the general question about replacing. The same
    // name with a stamp is asked about only if the file differs now; a file that vanished in
    // between has no stamp and so differs too.
    if (newName || !notes.CurrentNoteStamp) {
      if (!platform.AskYesNo(
              name +
              W(" já existe.Deseja substituir - already exists.You wants to substitute ?"))) {
        return;
      }
    } else if (now != notes.CurrentNoteStamp &&
               !platform.AskYesNo(
                   Say("{1} foi alterada fora do programa depois de aberta. Deseja substituí-la?",
                       "{1} was changed outside the program since it was opened. Replace it?",
                       "{1} fue modificada fuera del programa después de abierta. ¿Desea "
                       "reemplazarla?",
                       {name}))) {
      return;
    }
  }
  // The write comes before the changes to stamp, name and modified flag: if it throws, the editor
  // still counts as unsaved.
  WriteFileAtomic(path, WriteRtf(panel.EditorContent()));
  // Stamped again after the write, or the program's own save would look like an outside change
  // next time.
  notes.CurrentNoteStamp = StampOfNoteFile(path);
  panel.SetEditorModified(false);
  if (newName) {
    notes.CurrentNoteName = name;
    RefreshNoteList(notes, panel);
  }
}

// The editor and CurrentNoteName are left alone, so a deleted note that is still open can be saved
// again; with no file there, no question about replacing comes up.
void DeleteSelectedNote(NotesState& notes, NotesPanel& panel, Platform& platform) {
  if (!SelectionValid(notes)) return;
  const int index = notes.SelectedNote;
  const std::string name = notes.ListedNotes[index];
  const std::string path = NotePath(notes, name);
  if (!FileExists(path)) return;
  if (!platform.AskYesNo("Deseja excluir - Wants to exclude " + name + " ?")) return;
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) {
    // The note stays listed: it is still there.
    throw FileError(
        path,
        Say("Não foi possível excluir a anotação: {1} ({2})", "Cannot delete the note: {1} ({2})",
            "No se puede eliminar la anotación: {1} ({2})", {path, ec.message()}));
  }
  notes.ListedNotes.erase(notes.ListedNotes.begin() + index);
  const int count = static_cast<int>(notes.ListedNotes.size());
  // The note that moves up into the gap is selected, or the new last one: deleting index 2 of 3
  // selects 1, deleting index 0 keeps 0.
  notes.SelectedNote = count == 0 ? -1 : std::min(index, count - 1);
  panel.NoteListChanged(false);
}

void NewNote(NotesState& notes, NotesPanel& panel, Platform& platform) {
  if (panel.EditorModified() &&
      platform.AskYesNo(W("Deseja salvar as alterações - Wants to save the alterations ?"))) {
    return;  // the reader saves first and starts again
  }
  panel.ClearEditor();
  // With the name cleared, the next save proposes an empty one, and cancelling that prompt then
  // saves nothing.
  notes.CurrentNoteName.clear();
  notes.CurrentNoteStamp.reset();
}

// The count stands directly before `after`, which must bring its own space: "Notes", 3 and " in
// all" give "Notes. 3 in all".
std::string NotesCountText(const std::string& before, std::size_t count, const std::string& after) {
  return before + ". " + std::to_string(count) + after;
}

}  // namespace lumeira
