#include "app/ui/lumeira_application.h"

#include <exception>

#include "platform/ui/guarded.h"

namespace lumeira {

LumeiraApplication::LumeiraApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // No display name: Qt would append it to every caption, clock included. The
  // window and its dialogs carry "Bíblia Lumeira" themselves.
  setApplicationName("lumeira");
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

}  // namespace lumeira
