/*
 * Starts and repeats a text search in the reading or notes pane, through wrappers that hide which
 * editor class each pane uses. AttachToPanes has to run first: it wraps the panes the host hands
 * over and ties the window's find keys to this object. Each click or key then asks the host afresh
 * which view is in front, so the choice of pane is not stored between calls.
 */
#include "search/ui/find_command.h"

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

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
  // A null widget also ends here, since qobject_cast returns null for null.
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
  const TextPanes panes = Host().Panes();
  readingPane_ = PaneFor(panes.Reading);
  notesPane_ = PaneFor(panes.Notes);
  QWidget* window = this->window();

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
  // With no pane in front the key does nothing, while the two buttons call StartFind even then,
  // with a null pane.
  if (FindPane* pane = CurrentPane()) StartFind(Host().HostPlatform(), state_, pane);
}

void FindCommand::RepeatFindKey() {
  if (FindPane* pane = CurrentPane()) RepeatFind(Host().HostPlatform(), state_, pane);
}

}  // namespace lumeira
