#include "notes/ui/notes_view.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include <filesystem>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "i18n/language_lines.h"
#include "notes/note_draft.h"
#include "notes/note_limit.h"
#include "notes/note_search.h"
#include "notes/ui/note_search_bar.h"
#include "notes/ui/note_text_document.h"
#include "notes/ui/pane_context_menu.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "printing/page_titles.h"

namespace lumeira {
namespace {

constexpr LanguageRow kLanguageRows[] = {
    {lang_line::kFindHint, "dl26", TextTarget::Hint, "Localizar"},
    {lang_line::kNewNoteHint, "dl18", TextTarget::Hint, "Novo Documento"},
    {lang_line::kSaveNoteHint, "dl14", TextTarget::Hint, "Salvar Para a Lista"},
    {lang_line::kOpenNoteHint, "dl21", TextTarget::Hint, "Abre arquivo selecionado na lista"},
    {lang_line::kDeleteNoteHint, "dl15", TextTarget::Hint, "Excluir Arquivo selecionado na Lista"},
    // What a screen reader says: the icon buttons by their hints.
    {lang_line::kNewNoteHint, "dl18", TextTarget::AccessibleName, "Novo Documento"},
    {lang_line::kSaveNoteHint, "dl14", TextTarget::AccessibleName, "Salvar Para a Lista"},
    {lang_line::kNotesListName, "ListBox2", TextTarget::AccessibleName, "Lista de anotações"},
    {lang_line::kNoteEditorName, "RichEdit1", TextTarget::AccessibleName, "Texto da anotação"},
};
constexpr LanguageRow kMenuRows[] = {
    {lang_line::kNotesMenu, "editor", TextTarget::Caption, "&Anotacões"}};

constexpr int kDraftIntervalMs = 30 * 1000;

}  // namespace

NotesView::NotesView(ViewHost& host, NotesState& notes, QWidget* parent)
    : View(host, parent), notes_(notes) {
  notes_ = MakeNotesState(host.Paths().UserDataDir);
  setObjectName("Panel2");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  BuildToolBar();
  column->addWidget(ToolBar1);
  auto* body = new QHBoxLayout;
  RichEdit1 = Named(new QTextEdit(this), "RichEdit1");
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setAcceptRichText(true);
  ListBox2 = Named(new QListWidget(this), "ListBox2");
  search_ = new NoteSearchBar(host, notes_, *this, this);
  auto* side = new QVBoxLayout;
  side->setSpacing(2);
  side->addWidget(search_);
  side->addWidget(ListBox2, 1);
  for (QWidget* part : {static_cast<QWidget*>(search_), static_cast<QWidget*>(ListBox2)}) {
    part->setFixedWidth(181);
  }
  body->addWidget(RichEdit1, 1);
  body->addLayout(side);
  column->addLayout(body, 1);
  ApplyLanguageRows(this, kLanguageRows);

  menu_ = new PaneContextMenu(host, this);
  MakeNotesFolder();

  // The toolbar follows the caret on every key and on the release of the
  // left mouse button.
  RichEdit1->installEventFilter(this);
  GuardedConnect(RichEdit1, &QTextEdit::textChanged, this, &NotesView::KeepWithinLimit);
  RichEdit1->viewport()->installEventFilter(this);
  // The usual keys of a word processor press the style buttons.
  for (const auto& [keys, button] :
       {std::pair{QKeySequence::Bold, ToolButton1}, std::pair{QKeySequence::Italic, ToolButton2},
        std::pair{QKeySequence::Underline, ToolButton3}}) {
    auto* shortcut = new QShortcut(keys, RichEdit1, nullptr, nullptr, Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
  }
  // Ctrl+Z undoes as the editor always did; Ctrl+Y redoes here too (the
  // desktop's own redo key stays), and Ctrl+S saves as dl14 does.
  auto* redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), RichEdit1, nullptr, nullptr,
                             Qt::WidgetShortcut);
  connect(redo, &QShortcut::activated, RichEdit1, &QTextEdit::redo);
  auto* save =
      new QShortcut(QKeySequence::Save, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
  GuardedConnect(save, &QShortcut::activated, this, &NotesView::dl14Click);

  TimerRascunho = new QTimer(this);
  TimerRascunho->setObjectName("TimerRascunho");
  TimerRascunho->setInterval(kDraftIntervalMs);
  GuardedConnect(TimerRascunho, &QTimer::timeout, this, &NotesView::TimerRascunhoTimer);
  TimerRascunho->start();
  // A normal end leaves no draft: what the reader did not save, they chose
  // not to keep.
  connect(qApp, &QCoreApplication::aboutToQuit, this,
          [this] { RemoveNoteDraft(Host().Paths().UserDataDir); });
  host.AddStartupStep(StartupStep::ReadingList, [this] { OfferDraft(); });

  editor = host.AddMenuItem(MenuPlace::Notes, "editor");
  ApplyLanguageRows(editor, kMenuRows);
  GuardedConnect(editor, &QAction::triggered, this, &NotesView::editorClick);
  GuardedConnect(dl18, &QToolButton::clicked, this, &NotesView::dl18Click);
  GuardedConnect(dl14, &QToolButton::clicked, this, &NotesView::dl14Click);
  GuardedConnect(dl21, &QToolButton::clicked, this, &NotesView::dl21Click);
  GuardedConnect(dl15, &QToolButton::clicked, this, &NotesView::dl15Click);
  connect(dl26, &QToolButton::clicked, this, &NotesView::FindAsked);
  GuardedConnect(ListBox2, &QListWidget::currentRowChanged, this, &NotesView::ListBox2Changed);
}

NotesView::~NotesView() = default;

void NotesView::MakeNotesFolder() {
  const std::string folder = Host().Paths().UserDataDir + "Anotacoes_Biblia";
  try {
    CreateFolders(folder);
  } catch (const FileError& error) {
    // A program directory that cannot hold the folder cannot hold anything the
    // reader writes: the window does not open. A file of that name in a good
    // program directory blocks the notes alone.
    // A reader's folder that cannot be made (a read-only home) beside the
    // installed data: the window reads, and the shell has said that nothing
    // will be saved.
    std::error_code ec;
    const bool userFolder = std::filesystem::is_directory(Host().Paths().UserDataDir, ec);
    if (!userFolder && !std::filesystem::is_directory(Host().Paths().DataDir, ec)) throw;
    folderBlocked_ = true;
    if (!userFolder) return;
    Host().AddStartupNotice(std::string(error.what()) + "\r\n" +
                            Say("O programa segue sem as anotações.",
                                "The program goes on without notes.",
                                "El programa sigue sin las anotaciones."));
  }
}

void NotesView::ApplyLanguage() {
  auto line = [this](int number) -> const std::string& { return Host().UiText(number); };
  ApplyLanguageRows(this, kLanguageRows, line);
  ApplyLanguageRows(editor, kMenuRows, line);
  menu_->ApplyLanguage();
  search_->ApplyLanguage();
}

void NotesView::AttachToPanes() {
  menu_->AttachToPanes();
}

bool NotesView::ConfirmClose() {
  if (!RichEdit1->document()->isModified() || RichEdit1->toPlainText().isEmpty()) return true;
  const bool keepEditing =
      Host().HostPlatform().AskYesNo(Host().UiText(lang_line::kUnsavedNotesQuestion));
  Host().OpenOtherView(ViewId::Notes);
  return !keepEditing;
}

void NotesView::ShowNotesBackgroundEntry(int index) {
  if (index < 0 || index >= ColorBox2->count()) return;
  const QSignalBlocker quiet(ColorBox2);  // choosing it here is no change of the reader's
  ColorBox2->setCurrentIndex(index);
}

// ---------------------------------------------------------------------------
// The view and its file commands

void NotesView::editorClick() {
  if (!Host().OpenOtherView(ViewId::Notes)) return;
  try {
    RefreshNoteList(notes_, *this);
  } catch (const FileError&) {
    if (!folderBlocked_) throw;
    // Said at start-up: the view opens on an empty list, and a save says why
    // it cannot store the note.
    notes_.ListedNotes.clear();
    notes_.SelectedNote = -1;
    NoteListChanged(true);
  }
}

void NotesView::KeepWithinLimit() {
  const auto count = static_cast<std::size_t>(RichEdit1->document()->characterCount() - 1);
  const std::size_t before = characters_;
  characters_ = count;
  // An undo or a redo brings back what the editor held before: only new
  // input (after which nothing is left to redo) is held to the limit.
  if (loading_ || count <= before || RichEdit1->document()->availableRedoSteps() > 0) return;
  const std::size_t cut = CharactersBeyondLimit(before, count - before);
  if (cut == 0) return;
  // What came in ends at the caret (typed, pasted or dropped text); the cut
  // joins its edit, so one undo takes the whole insertion back.
  QTextCursor cursor = RichEdit1->textCursor();
  const int end = cursor.position();
  cursor.joinPreviousEditBlock();
  cursor.setPosition(std::max(0, end - static_cast<int>(cut)));
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  cursor.endEditBlock();
  RichEdit1->setTextCursor(cursor);
  Host().HostPlatform().ShowWarning(NoteLimitMessage(cut));
}

void NotesView::dl18Click() {
  NewNote(notes_, *this, Host().HostPlatform());
  ForgetDraftWhenSafe();
}

void NotesView::dl14Click() {
  SaveNote(notes_, *this, Host().HostPlatform());
  ForgetDraftWhenSafe();
}

void NotesView::dl21Click() {
  const std::string word = search_->ListedWord();
  const int selected = notes_.SelectedNote;
  const std::string name = selected >= 0 && selected < static_cast<int>(notes_.ListedNotes.size())
                               ? notes_.ListedNotes[static_cast<std::size_t>(selected)]
                               : std::string();
  OpenSelectedNote(notes_, *this, Host().HostPlatform(),
                   {Host().UiText(lang_line::kUnsavedChangesQuestion)});
  ForgetDraftWhenSafe();
  // A note opened from the notes that hold a word shows the word.
  if (!word.empty() && !name.empty() && notes_.CurrentNoteName == name && !EditorModified()) {
    FindInEditor(word);
  }
}

void NotesView::FindInEditor(const std::string& word) {
  const auto at = FindWordFolded(FromQString(RichEdit1->toPlainText()), word);
  if (!at) return;
  QTextCursor cursor(RichEdit1->document());
  cursor.setPosition(static_cast<int>(*at));
  cursor.setPosition(static_cast<int>(*at + word.size()), QTextCursor::KeepAnchor);
  RichEdit1->setTextCursor(cursor);
  RichEdit1->ensureCursorVisible();
}

// ---------------------------------------------------------------------------
// The draft

void NotesView::TimerRascunhoTimer() {
  if (!EditorModified() || EditorEmpty()) return;
  try {
    WriteNoteDraft(Host().Paths().UserDataDir, {notes_.CurrentNoteName, EditorContent()});
    draftFailed_ = false;
  } catch (const FileError& error) {
    // The reader goes on writing; a draft that cannot be kept is said once
    // until one can be kept again.
    if (draftFailed_) return;
    draftFailed_ = true;
    Host().HostPlatform().ShowWarning(error.what());
  }
}

void NotesView::ForgetDraftWhenSafe() {
  if (!EditorModified() || EditorEmpty()) RemoveNoteDraft(Host().Paths().UserDataDir);
}

void NotesView::OfferDraft() {
  const std::string& folder = Host().Paths().UserDataDir;
  std::optional<NoteDraft> draft;
  try {
    draft = ReadNoteDraft(folder);
  } catch (const LumeiraError& error) {
    // A draft that cannot be read is said, and stays for the reader to rescue.
    Host().HostPlatform().ShowWarning(error.what());
    return;
  }
  if (!draft) return;
  if (!Host().HostPlatform().AskYesNo(Host().UiText(lang_line::kRestoreDraftQuestion))) {
    RemoveNoteDraft(folder);
    return;
  }
  editorClick();
  LoadEditor(draft->Note);
  notes_.CurrentNoteName = draft->NoteName;
  // The draft is not the note's file: saving it over that file asks first.
  notes_.CurrentNoteStamp.reset();
  // Still to be saved: the draft stays until it is.
  SetEditorModified(true);
}

void NotesView::dl15Click() {
  DeleteSelectedNote(notes_, *this, Host().HostPlatform());
}

void NotesView::ListBox2Changed(int row) {
  notes_.SelectedNote = row;
}

bool NotesView::EditorModified() const {
  return RichEdit1->document()->isModified();
}

bool NotesView::EditorEmpty() const {
  return RichEdit1->document()->isEmpty();
}

NoteDocument NotesView::EditorContent() const {
  return ToNoteDocument(*RichEdit1->document());
}

void NotesView::LoadEditor(const NoteDocument& note) {
  // A note is shown whole, even one made longer than the limit elsewhere:
  // the limit is for what the reader puts in.
  loading_ = true;
  ShowNoteInEditor(note, *RichEdit1);
  loading_ = false;
  characters_ = static_cast<std::size_t>(RichEdit1->document()->characterCount() - 1);
  RichEdit1->setFocus();
  FollowSelection();
}

void NotesView::ClearEditor() {
  // A new document starts in the plain format, whatever the caret had before,
  // and the toolbar shows it.
  RichEdit1->clear();
  RichEdit1->setCurrentCharFormat(QTextCharFormat());
  RichEdit1->document()->setModified(false);
  FollowSelection();
}

void NotesView::SetEditorModified(bool modified) {
  RichEdit1->document()->setModified(modified);
}

void NotesView::NoteListChanged(bool refreshed) {
  if (refreshed) search_->ListRefreshed();
  const QSignalBlocker quiet(ListBox2);
  ListBox2->clear();
  for (const std::string& name : notes_.ListedNotes) ListBox2->addItem(ToQString(name));
  ListBox2->setCurrentRow(notes_.SelectedNote);
  if (refreshed) {
    Host().SayStatusText(StatusPanel::Summary, [this, count = notes_.ListedNotes.size()] {
      return NotesCountText(Host().UiText(lang_line::kNotesInList), count,
                            Host().UiText(lang_line::kFilesSuffix));
    });
  }
}

std::optional<PrintPage> NotesView::ContentToPrint() const {
  if (RichEdit1->document()->isEmpty()) return std::nullopt;
  PrintPage page;
  page.Document = PrintCopy(*RichEdit1->document());
  const std::string& name = notes_.CurrentNoteName;
  if (!name.empty()) page.Title = name + ".rtf";
  page.FileName = PdfFileName(name);
  return page;
}

}  // namespace lumeira
