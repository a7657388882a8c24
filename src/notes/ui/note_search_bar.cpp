/*
 * A search box and button that look for a word in all notes and replace the note list with the
 * hits. Both Enter and the button lead to BuscaNotasClick, which starts a background job;
 * SearchEnded receives its result, changes the shared NotesState and tells the panel. search_
 * holds the running job, and the button is disabled while there is one.
 */
#include "notes/ui/note_search_bar.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "i18n/language_lines.h"
#include "notes/note_search.h"
#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

NoteSearchBar::NoteSearchBar(ViewHost& host, NotesState& notes, NotesPanel& panel, QWidget* parent)
    : View(host, parent), notes_(notes), panel_(panel) {
  setObjectName("PanelBuscaNotas");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  EditBuscaNotas = Named(new QLineEdit(this), "EditBuscaNotas");
  EditBuscaNotas->setClearButtonEnabled(true);
  EditBuscaNotas->setPlaceholderText(U("Buscar uma palavra em todas as anotações"));
  BuscaNotas = IconButton("BuscaNotas", QStyle::SP_FileDialogContentsView, this);
  row->addWidget(EditBuscaNotas, 1);
  row->addWidget(BuscaNotas);
  GuardedConnect(EditBuscaNotas, &QLineEdit::returnPressed, this, &NoteSearchBar::BuscaNotasClick);
  GuardedConnect(BuscaNotas, &QToolButton::clicked, this, &NoteSearchBar::BuscaNotasClick);
}

void NoteSearchBar::ApplyLanguage() {
  const std::string& hint = Host().UiText(lang_line::kNoteSearchHint);
  // Without a translated hint the placeholder set in the constructor stays.
  if (hint.empty()) return;
  EditBuscaNotas->setPlaceholderText(ToQString(hint));
  EditBuscaNotas->setToolTip(ToQString(hint));
  BuscaNotas->setToolTip(ToQString(hint));
  // The box and its button are named by the hint too: the placeholder goes
  // once something is typed.
  EditBuscaNotas->setAccessibleName(ToQString(hint));
  BuscaNotas->setAccessibleName(ToQString(hint));
}

// Forgets the searched word and drops a running search, whose result would otherwise replace the
// refreshed list.
void NoteSearchBar::ListRefreshed() {
  listedWord_.clear();
  search_.reset();
  BuscaNotas->setEnabled(true);
}

void NoteSearchBar::BuscaNotasClick() {
  std::string word = FromQString(EditBuscaNotas->text());
  while (!word.empty() && word.back() == ' ') word.pop_back();
  while (!word.empty() && word.front() == ' ') word.erase(word.begin());
  // Drops the earlier job, so there is at most one, and enables the button again because an empty
  // word returns without starting another.
  search_.reset();
  BuscaNotas->setEnabled(true);
  if (word.empty()) {
    RefreshNoteList(notes_, panel_);
    return;
  }
  search_ = std::make_unique<BackgroundJob<std::vector<std::string>>>(this);
  search_->OnFinished([this, word](std::vector<std::string>& found) { SearchEnded(word, found); });
  // The job gets its own copies of the notes state and the word, so it does not read notes_ while
  // the window may change it.
  search_->Start([notes = notes_, word](JobControl<int>& control) {
    return NotesContaining(notes, word, control.CancelToken());
  });
  // Enter in the box starts a new search in its place.
  BuscaNotas->setEnabled(false);
}

void NoteSearchBar::SearchEnded(const std::string& word, std::vector<std::string>& found) {
  search_.reset();
  BuscaNotas->setEnabled(true);
  if (found.empty()) {
    // The list keeps what it showed.
    Host().HostPlatform().ShowMessage(Host().UiText(lang_line::kNoteSearchNothingFound));
    return;
  }
  // Counted before the move, after which the contents of found can no longer be relied on.
  const std::size_t count = found.size();
  notes_.ListedNotes = std::move(found);
  // The old selection was a position in the previous list, so it goes back to the first hit.
  notes_.SelectedNote = 0;
  listedWord_ = word;
  panel_.NoteListChanged(false);
  // Passes a function instead of finished text, so the wording is looked up each time it is
  // called.
  Host().SayStatusText(StatusPanel::Summary, [this, count] {
    return Host().UiText(lang_line::kNoteSearchCount) + " " + std::to_string(count);
  });
}

}  // namespace lumeira
