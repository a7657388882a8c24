#include "notes/ui/notes_view.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QShortcut>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/file_io.h"
#include "notes/ui/note_text_document.h"
#include "notes/ui/pane_context_menu.h"
#include "notes/ui/pane_preferences.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"

namespace lumeira {
namespace {

constexpr LanguageRow kLanguageRows[] = {
    {34, "dl26", TextTarget::Hint, "Localizar"},
    {41, "dl18", TextTarget::Hint, "Novo Documento"},
    {42, "dl14", TextTarget::Hint, "Salvar Para a Lista"},
    {43, "dl21", TextTarget::Hint, "Abre arquivo selecionado na lista"},
    {44, "dl15", TextTarget::Hint, "Excluir Arquivo selecionado na Lista"},
};

// Lines of the language file the notes use (the window itself asks line 61
// when it closes over unsaved notes).
constexpr int kOpenQuestionLine = 62;
constexpr int kCountBeforeLine = 64;
constexpr int kCountAfterLine = 65;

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
  ListBox2->setFixedWidth(181);
  body->addWidget(RichEdit1, 1);
  body->addWidget(ListBox2);
  column->addLayout(body, 1);
  ApplyLanguageRows(this, kLanguageRows);

  preferences_ = new PanePreferences(host, this, RichEdit1, ColorBox2);
  menu_ = new PaneContextMenu(host, *preferences_, this);
  CreateFolders(host.Paths().UserDataDir + "Anotacoes_Biblia");

  // The toolbar follows the caret on every key and on the release of the
  // left mouse button.
  RichEdit1->installEventFilter(this);
  RichEdit1->viewport()->installEventFilter(this);
  // The usual keys of a word processor press the style buttons.
  for (const auto& [keys, button] :
       {std::pair{QKeySequence::Bold, ToolButton1}, std::pair{QKeySequence::Italic, ToolButton2},
        std::pair{QKeySequence::Underline, ToolButton3}}) {
    auto* shortcut = new QShortcut(keys, RichEdit1, nullptr, nullptr, Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
  }

  GuardedConnect(host.MenuAction("editor"), &QAction::triggered, this, &NotesView::editorClick);
  GuardedConnect(findChild<QToolButton*>("dl18"), &QToolButton::clicked, this,
                 &NotesView::dl18Click);
  GuardedConnect(findChild<QToolButton*>("dl14"), &QToolButton::clicked, this,
                 &NotesView::dl14Click);
  GuardedConnect(findChild<QToolButton*>("dl21"), &QToolButton::clicked, this,
                 &NotesView::dl21Click);
  GuardedConnect(findChild<QToolButton*>("dl15"), &QToolButton::clicked, this,
                 &NotesView::dl15Click);
  GuardedConnect(ListBox2, &QListWidget::currentRowChanged, this, &NotesView::ListBox2Changed);
  host.AddStartupStep(StartupStep::DisplayPreferences, [this] { preferences_->Apply(); });
}

NotesView::~NotesView() = default;

void NotesView::ApplyLanguage() {
  auto line = [this](int number) -> const std::string& { return Host().UiText(number); };
  ApplyLanguageRows(this, kLanguageRows, line);
  menu_->ApplyLanguage();
}

void NotesView::AttachToPanes() {
  menu_->AttachToPanes();
  QWidget* window = this->window();
  if (auto* dl5 = window->findChild<QAbstractButton*>("dl5")) {
    GuardedConnect(dl5, &QAbstractButton::clicked, preferences_, &PanePreferences::dl5Click);
  }
  if (auto* dl6 = window->findChild<QAbstractButton*>("dl6")) {
    GuardedConnect(dl6, &QAbstractButton::clicked, preferences_, &PanePreferences::dl6Click);
  }
}

// ---------------------------------------------------------------------------
// The view and its file commands

void NotesView::editorClick() {
  if (!Host().OpenOtherView(ViewId::Notes)) return;
  RefreshNoteList(notes_, *this);
}

void NotesView::dl18Click() {
  NewNote(notes_, *this, Host().HostPlatform());
}

void NotesView::dl14Click() {
  SaveNote(notes_, *this, Host().HostPlatform());
}

void NotesView::dl21Click() {
  OpenSelectedNote(notes_, *this, Host().HostPlatform(), {Host().UiText(kOpenQuestionLine)});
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
  ShowNoteInEditor(note, *RichEdit1);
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
  const QSignalBlocker quiet(ListBox2);
  ListBox2->clear();
  for (const std::string& name : notes_.ListedNotes) ListBox2->addItem(ToQString(name));
  ListBox2->setCurrentRow(notes_.SelectedNote);
  if (refreshed) {
    Host().SetStatusText(3,
                         NotesCountText(Host().UiText(kCountBeforeLine), notes_.ListedNotes.size(),
                                        Host().UiText(kCountAfterLine)));
  }
}

}  // namespace lumeira
