#include "app/ui/lumeira_application.h"

#include <exception>

#include "platform/ui/guarded.h"

namespace lumeira {

LumeiraApplication::LumeiraApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("lumeira");
  // No display name: Qt would append it to every caption (" — Bíblia
  // Lumeira"), and the clock caption already starts with the program's name.
  // The window's own caption ("==//==", then the clock) is what the desktop
  // shows; the message boxes carry the title themselves.
  setDesktopFileName("lumeira");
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
