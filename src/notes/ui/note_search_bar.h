#pragma once

#include <string>

#include "notes/notes_store.h"
#include "platform/ui/view_host.h"

class QLineEdit;
class QToolButton;

namespace lumeira {

// The search across all notes, above the notes list: the word box
// EditBuscaNotas and its button BuscaNotas. Enter or the button lists the
// notes that hold the word (folded, as the Bible search folds); an empty box
// brings the whole list back.
class NoteSearchBar : public View {
 public:
  NoteSearchBar(ViewHost& host, NotesState& notes, NotesPanel& panel, QWidget* parent);

  void ApplyLanguage() override;

  // The word the list was searched for; empty while it lists every note.
  const std::string& ListedWord() const { return listedWord_; }
  // The list was read again from the folder: every note is listed.
  void ListRefreshed() { listedWord_.clear(); }

 private:
  void BuscaNotasClick();

  NotesState& notes_;
  NotesPanel& panel_;
  std::string listedWord_;
  QLineEdit* EditBuscaNotas = nullptr;
  QToolButton* BuscaNotas = nullptr;
};

}  // namespace lumeira
