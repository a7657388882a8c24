#include "app/ui/lumeira_application.h"

#include <QIcon>
#include <exception>

#include "base/message_language.h"
#include "display/ui/desktop_palette.h"
#include "platform/ui/guarded.h"

namespace lumeira {

LumeiraApplication::LumeiraApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("lumeira");
  // No display name: Qt would append it to every caption (" — Bíblia
  // Lumeira"), and the clock caption already starts with the program's name.
  // The window's own caption ("==//==", then the clock) is what the desktop
  // shows; the message boxes carry the title themselves.
  setDesktopFileName("lumeira");
  // The installed icon (share/icons/hicolor), for the window and the task bar;
  // where the theme has none (a portable folder), the program's own copy.
  QIcon own;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    own.addFile(QString(":/icons/lumeira-%1.png").arg(size), QSize(size, size));
  }
  setWindowIcon(QIcon::fromTheme("lumeira", own));
  FollowDesktopPalette(*this);
}

bool LumeiraApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportError(error.what());
  } catch (...) {
    ReportError(UnknownErrorMessage());
  }
  return false;
}

}  // namespace lumeira
