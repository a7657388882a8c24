#pragma once

#include <QApplication>

namespace lumeira {

// The last net under the guarded handlers: an error that still reaches the
// event dispatch is shown in the error box and the program goes on.
class LumeiraApplication : public QApplication {
 public:
  LumeiraApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace lumeira
