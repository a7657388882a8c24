#pragma once

#include <QPointer>
#include <vector>

#include "platform/ui/view_host.h"

class QAction;
class QShortcut;

namespace lumeira {

// Reading full screen: F11 (or TelaCheia in the menu Leitura) gives the whole
// screen to the text, hiding the tool strip, the lists, the menu bar and the
// status bar; Escape or F11 again brings back exactly what was shown before,
// the window's state included. Escape keeps its other uses outside full
// screen.
class FullScreenReading : public View {
 public:
  FullScreenReading(ViewHost& host, QWidget* parent);

  void ApplyLanguage() override;
  bool Active() const { return active_; }

 private:
  // F11: full screen, or back from it.
  void TelaCheiaClick();
  void Enter();
  void Leave();

  struct HiddenControl {
    QPointer<QWidget> Control;
    bool WasHidden = false;
  };
  bool active_ = false;
  std::vector<HiddenControl> hidden_;
  Qt::WindowStates windowState_;
  QAction* TelaCheia = nullptr;
  QShortcut* escape_ = nullptr;
};

}  // namespace lumeira
