#include "search/ui/find_command.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>

#include "platform/ui/guarded.h"
#include "search/ui/editor_find_pane.h"

namespace lumeira {

namespace {

// Wraps whichever kind of editor the pane is.
std::unique_ptr<FindPane> PaneFor(QWidget* widget) {
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    return std::make_unique<EditorFindPane<QPlainTextEdit>>(plain);
  }
  if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
    return std::make_unique<EditorFindPane<QTextEdit>>(rich);
  }
  return nullptr;
}

}  // namespace

FindCommand::FindCommand(ViewHost& host, FindState& state, QWidget* parent)
    : View(host, parent), state_(state) {
  setObjectName("FindCommand");
  hide();
}

FindCommand::~FindCommand() = default;

void FindCommand::AttachToPanes() {
  QWidget* memo1 = Host().Pane("memo1");
  QWidget* richEdit1 = Host().Pane("RichEdit1");
  readingPane_ = PaneFor(memo1);
  notesPane_ = PaneFor(richEdit1);

  // The find buttons sit on the bars of the views that own the panes.
  QWidget* window = Host().MenuBar()->window();
  if (auto* dl3 = window->findChild<QAbstractButton*>("dl3")) {
    GuardedConnect(dl3, &QAbstractButton::clicked, this, &FindCommand::dl3Click);
  }
  if (auto* dl26 = window->findChild<QAbstractButton*>("dl26")) {
    GuardedConnect(dl26, &QAbstractButton::clicked, this, &FindCommand::dl26Click);
  }

  // Ctrl+F and F3 anywhere in the window while the reading or notes view is in
  // front.
  auto* find = new QShortcut(QKeySequence::Find, window);
  GuardedConnect(find, &QShortcut::activated, this, &FindCommand::FindKey);
  auto* again = new QShortcut(QKeySequence::FindNext, window);
  GuardedConnect(again, &QShortcut::activated, this, &FindCommand::RepeatFindKey);
}

FindPane* FindCommand::CurrentPane() {
  switch (Host().CurrentView()) {
    case ViewId::Reading:
      return readingPane_.get();
    case ViewId::Notes:
      return notesPane_.get();
    default:
      return nullptr;
  }
}

void FindCommand::dl3Click() {
  StartFind(Host().HostPlatform(), state_, CurrentPane());
}

void FindCommand::dl26Click() {
  StartFind(Host().HostPlatform(), state_, CurrentPane());
}

void FindCommand::FindKey() {
  if (FindPane* pane = CurrentPane()) StartFind(Host().HostPlatform(), state_, pane);
}

void FindCommand::RepeatFindKey() {
  if (FindPane* pane = CurrentPane()) RepeatFind(Host().HostPlatform(), state_, pane);
}

}  // namespace lumeira
