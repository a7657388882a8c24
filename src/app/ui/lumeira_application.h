#pragma once

#include <QApplication>

#include "platform/platform.h"

namespace lumeira {

// The application-wide error handler: an error no handler catches ends up in the
// event dispatch, where it is shown in the error box and the program goes on.
class LumeiraApplication : public QApplication {
 public:
  LumeiraApplication(int& argc, char** argv);

  // Where the error box goes; without one the message goes to stderr.
  void SetErrorPlatform(Platform* platform) { platform_ = platform; }

  bool notify(QObject* receiver, QEvent* event) override;

  static LumeiraApplication* Instance();

  // Shows an error that reached the top, as the dispatch does.
  void ReportError(const std::string& message);

 private:
  Platform* platform_ = nullptr;
  bool reporting_ = false;
};

}  // namespace lumeira
