#pragma once

#include <memory>

#include "notes/notes_store.h"
#include "platform/ui/printable_content.h"
#include "platform/ui/view_host.h"

class QAction;
class QColor;
class QComboBox;
class QListWidget;
class QTextEdit;
class QToolBar;
class QTimer;
class QToolButton;

namespace lumeira {

class NoteSearchBar;
class PaneContextMenu;

// The notes editor Panel2: the tool bar ToolBar1 (font and size boxes, style
// buttons, colour boxes, dl18, dl14, dl21, dl15, dl26), the editor RichEdit1
// and the list of notes ListBox2. It also owns the context menu of the text
// panes. Opened by its menu item "editor".
class NotesView : public View, public PrintableContent, private NotesPanel {
  Q_OBJECT

 public:
  NotesView(ViewHost& host, NotesState& notes, QWidget* parent);
  ~NotesView() override;

  void ApplyLanguage() override;
  void AttachToPanes() override;
  // Unsaved notes: the reader is asked whether to go on editing them.
  bool ConfirmClose() override;

  const NotesState& Notes() const { return notes_; }
  QTextEdit* Editor() const { return RichEdit1; }
  QListWidget* NoteList() const { return ListBox2; }
  PaneContextMenu& ContextMenu() const { return *menu_; }
  // PrintableContent: the note in the editor, under its file's name.
  std::optional<PrintPage> ContentToPrint() const override;
  // The background box ColorBox2 at a stored position, as no choice of the
  // reader's (a position the box does not have is left alone).
  void ShowNotesBackgroundEntry(int index);

 signals:
  // dl26: find in the editor.
  void FindAsked();
  // ColorBox2: the editor's background.
  void NotesBackgroundChosen(const QColor& colour, int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildToolBar();
  // Anotacoes_Biblia at window creation; a file of that name is said once.
  void MakeNotesFolder();
  // After every change of the editor's text: what came in beyond the notes
  // limit is taken out again, and the reader told.
  void KeepWithinLimit();

  void editorClick();
  void dl18Click();
  void dl14Click();
  void dl21Click();
  void dl15Click();
  void ListBox2Changed(int row);

  // The note being written is kept as a draft every 30 s (TimerRascunho)
  // until it is saved or discarded; the next start offers a draft that an
  // abnormal end left behind.
  void TimerRascunhoTimer();
  void ForgetDraftWhenSafe();
  void OfferDraft();
  // Selects the first place of the word in the note just opened.
  void FindInEditor(const std::string& word);

  // The formatting tool bar (notes_toolbar.cpp).
  void ComboBox2Change(int index);
  void ComboBox3Change(const QString& text);
  void StyleButtonClick(QToolButton* button);
  void ToolButton4Click();
  void ColorBox1Change(int index);
  // Buttons, colour, font and size boxes after the text under the caret.
  void FollowSelection();

  // NotesPanel: what the notes commands need of the screen.
  bool EditorModified() const override;
  bool EditorEmpty() const override;
  NoteDocument EditorContent() const override;
  void LoadEditor(const NoteDocument& note) override;
  void ClearEditor() override;
  void SetEditorModified(bool modified) override;
  void NoteListChanged(bool refreshed) override;

  NotesState& notes_;
  QAction* editor = nullptr;  // the menu item that opens the view
  QToolBar* ToolBar1 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QComboBox* ComboBox3 = nullptr;
  QToolButton* ToolButton1 = nullptr;
  QToolButton* ToolButton2 = nullptr;
  QToolButton* ToolButton3 = nullptr;
  QToolButton* ToolButton4 = nullptr;
  QToolButton* ToolButton5 = nullptr;
  QComboBox* ColorBox1 = nullptr;
  QComboBox* ColorBox2 = nullptr;
  QToolButton* dl18 = nullptr;  // new note
  QToolButton* dl14 = nullptr;  // save the note
  QToolButton* dl21 = nullptr;  // open the note selected in the list
  QToolButton* dl15 = nullptr;  // delete the note selected in the list
  QToolButton* dl26 = nullptr;  // find in the editor
  QTextEdit* RichEdit1 = nullptr;
  QListWidget* ListBox2 = nullptr;
  PaneContextMenu* menu_ = nullptr;
  NoteSearchBar* search_ = nullptr;
  QTimer* TimerRascunho = nullptr;
  bool draftFailed_ = false;    // said once, not every 30 s
  bool folderBlocked_ = false;  // a file where Anotacoes_Biblia belongs
  std::size_t characters_ = 0;  // the editor's length at the last change
  bool loading_ = false;        // a note is being shown: nothing comes in
};

}  // namespace lumeira
