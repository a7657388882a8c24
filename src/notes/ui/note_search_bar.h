#pragma once

#include <memory>
#include <string>
#include <vector>

#include "notes/notes_store.h"
#include "platform/ui/background_job.h"
#include "platform/ui/view_host.h"

class QLineEdit;
class QToolButton;

namespace lumeira {

// The search across all notes, above the notes list: the word box
// EditBuscaNotas and its button BuscaNotas. Enter or the button lists the
// notes that hold the word (folded, as the Bible search folds); an empty box
// brings the whole list back. The notes are read on a background job, so a
// folder of large notes never holds the window; a new search replaces one
// still running.
class NoteSearchBar : public View {
 public:
  NoteSearchBar(ViewHost& host, NotesState& notes, NotesPanel& panel, QWidget* parent);

  void ApplyLanguage() override;

  // The word the list was searched for; empty while it lists every note.
  const std::string& ListedWord() const { return listedWord_; }
  // The list was read again from the folder: every note is listed, and a
  // search still running would replace it with an older view.
  void ListRefreshed();
  bool Searching() const { return search_ != nullptr; }

 private:
  void BuscaNotasClick();
  void SearchEnded(const std::string& word, std::vector<std::string>& found);

  NotesState& notes_;
  NotesPanel& panel_;
  std::string listedWord_;
  std::unique_ptr<BackgroundJob<std::vector<std::string>>> search_;  // the search running
  QLineEdit* EditBuscaNotas = nullptr;
  QToolButton* BuscaNotas = nullptr;
};

}  // namespace lumeira
