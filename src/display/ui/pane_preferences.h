#pragma once

#include <QColor>
#include <cstdint>
#include <optional>
#include <vector>

#include "notes/pane_menu.h"
#include "platform/platform.h"
#include "platform/ui/view_host.h"

class QWidget;

namespace lumeira {

// The fonts and backgrounds the reader chooses for the reading and prophecy
// panes, the lists of every view and the notes editor: applied at once, kept
// in the folder Font and applied again at every start. The buttons and menu
// items that ask for a choice belong to their views, which signal it; this
// view shows nothing of its own and stays hidden in the window.
class PanePreferences : public View {
  Q_OBJECT

 public:
  PanePreferences(ViewHost& host, QWidget* parent);

  // The start-up block: every file there is, applied to its controls.
  void Apply();

  // The list font and background (the reading view's dl5 and dl6), for every
  // list the host names.
  void dl5Click();
  void dl6Click();
  // Fonte1Click and CordeFundo1Click on the pane the context menu was opened on.
  void Fonte1Click(PopupTarget target);
  void CordeFundo1Click(PopupTarget target);
  // The notes editor's background, chosen in the notes toolbar; kept with the
  // position of the colour in its box.
  void NotesBackgroundChosen(const QColor& colour, int index);

 signals:
  // At start-up: the position the notes toolbar's background box shows.
  void NotesBackgroundRestored(int index);

 private:
  QWidget* Memo(PopupTarget target) const;
  std::optional<FontChoice> AskFont(const QWidget* shown);
  std::optional<std::uint32_t> AskColour(const QWidget* shown);
};

}  // namespace lumeira
