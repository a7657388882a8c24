#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

#include "notes/pane_menu.h"
#include "platform/platform.h"

class QComboBox;
class QTextEdit;
class QWidget;

namespace lumeira {

class ViewHost;

// The fonts and backgrounds the reader chooses for the reading and prophecy
// panes, the lists and the notes editor: applied at once, kept in the folder
// Font and applied again at every start.
class PanePreferences : public QObject {
 public:
  PanePreferences(ViewHost& host, QWidget* window, QTextEdit* notes, QComboBox* background);

  // The start-up block: every file there is, applied to its controls.
  void Apply();

  void dl5Click();
  void dl6Click();
  // Fonte1Click and CordeFundo1Click on the pane the context menu was opened on.
  void Fonte1Click(PopupTarget target);
  void CordeFundo1Click(PopupTarget target);
  // The notes editor's background from ColorBox2, kept with its list position.
  void NotesBackgroundChosen(int index);

 private:
  QWidget* Control(const char* name) const;
  QWidget* Memo(PopupTarget target) const;
  std::vector<QWidget*> Lists() const;
  std::optional<FontChoice> AskFont(const QWidget* shown);
  std::optional<std::uint32_t> AskColour(const QWidget* shown);

  ViewHost& host_;
  QWidget* window_;
  QTextEdit* notes_;
  QComboBox* background_;
};

}  // namespace lumeira
