#include "app/ui/lumeira_application.h"

#include <QIcon>
#include <exception>

#include "platform/ui/guarded.h"

namespace lumeira {

LumeiraApplication::LumeiraApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("lumeira");
  // The application's title. With a desktop file name Qt leaves the window's
  // own caption alone ("==//==", then the clock) instead of appending it.
  setApplicationDisplayName(QString::fromUtf8("Bíblia Lumeira"));
  setDesktopFileName("lumeira");
  // The installed icon (share/icons/hicolor), for the window and the task bar.
  setWindowIcon(QIcon::fromTheme("lumeira"));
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
