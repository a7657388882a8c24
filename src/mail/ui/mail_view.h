#pragma once

#include "platform/ui/view_host.h"

class QToolButton;

namespace lumeira {

// The mail panel Panel9: the message and server fields, the buttons enviar and
// Button2..Button12, the status box Memo4 and the lists grupo and listbox4.
// Opened by SpeedButton1 on the tool strip, which this view puts there.
class MailView : public View {
 public:
  MailView(ViewHost& host, QWidget* parent);

 private:
  void SpeedButton1Click();

  QToolButton* SpeedButton1 = nullptr;
};

}  // namespace lumeira
