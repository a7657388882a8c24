#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <string>

#include "platform/ui/view_host.h"
#include "scripture/scripture_state.h"
#include "study/study_state.h"
#include "study/ui/hover_note.h"

class QDialog;
class QPlainTextEdit;

namespace lumeira {

// The dictionary under the pointer: while the pointer moves over a text pane,
// the entry of the word under it goes to the dictionary's status panel (as
// much as fits), the panel's tooltip shows the start of the entry, and a click
// on the panel opens the whole entry in a window of its own.
class DictionaryHoverWatcher : public QObject {
 public:
  DictionaryHoverWatcher(ViewHost& host, StudyState& study, const ScriptureStore& scripture,
                         QObject* parent);

  // Watches the pointer over a pane (memo1, memo2, memo3, RichEdit1).
  void Watch(QWidget* pane);
  // What else is said of a word (its Strong's numbers): its card shows by the
  // pointer, a click on the word or on the dictionary panel opens it whole.
  void SetNote(HoverNote* note) { note_ = note; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PaneMouseMove(QWidget* pane, const QPoint& point);
  void PaneClick(QWidget* pane, const QPoint& point);
  void ShowEntry(std::size_t index);
  void StatusPanelClick();

  HoverNote* note_ = nullptr;
  bool noteShown_ = false;  // the last word under the pointer had a note
  ViewHost& host_;
  StudyState& study_;
  const ScriptureStore& scripture_;
  std::map<QObject*, QWidget*> panes_;  // viewport -> pane
  std::size_t shownIndex_ = 0;
  bool shown_ = false;
  QPointer<QDialog> entryWindow_;
  QPlainTextEdit* entryText_ = nullptr;
};

}  // namespace lumeira
