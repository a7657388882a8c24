#include "app/ui/lumeira_application.h"

#include <cstdio>
#include <exception>

#include "base/cp1252.h"

namespace lumeira {

LumeiraApplication::LumeiraApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // No display name: Qt would append it to every caption, clock included. The
  // window and its dialogs carry "Bíblia Lumeira" themselves.
  setApplicationName("lumeira");
}

LumeiraApplication* LumeiraApplication::Instance() {
  return dynamic_cast<LumeiraApplication*>(QCoreApplication::instance());
}

bool LumeiraApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportError(error.what());
  } catch (...) {
    ReportError("Unknown error");
  }
  return false;
}

void LumeiraApplication::ReportError(const std::string& message) {
  // The error box runs its own event loop; an error raised while it is up is
  // written out instead of stacking boxes.
  if (platform_ == nullptr || reporting_) {
    std::fprintf(stderr, "%s\n", Cp1252ToUtf8(message).c_str());
    return;
  }
  reporting_ = true;
  try {
    platform_->ShowErrorBox(message);
  } catch (...) {
  }
  reporting_ = false;
}

}  // namespace lumeira
