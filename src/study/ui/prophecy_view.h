#pragma once

#include "platform/ui/view_host.h"

class QLabel;
class QListWidget;
class QTextEdit;

namespace lumeira {

// The prophecy view Panel3: the prophecy side (Label5 over memo2), the
// fulfilment side (Label4 over memo3) and the list of prophecies ListBox3.
// Opened by the menu item "prof".
class ProphecyView : public View {
 public:
  ProphecyView(ViewHost& host, QWidget* parent);

 private:
  void profClick();

  QLabel* Label5 = nullptr;
  QTextEdit* memo2 = nullptr;
  QLabel* Label4 = nullptr;
  QTextEdit* memo3 = nullptr;
  QListWidget* ListBox3 = nullptr;
};

}  // namespace lumeira
