#include <QGuiApplication>

#include "app/ui/lumeira_application.h"
#include "app/ui/program_directory.h"
#include "app/ui/qt_platform.h"
#include "app/ui/window_start.h"
#include "platform/ui/guarded.h"

int main(int argc, char** argv) {
  lumeira::LumeiraApplication app(argc, argv);
  lumeira::QtPlatform platform;
  // Offscreen (tests, scripts) there is nobody to close a box.
  const QString qpa = QGuiApplication::platformName();
  const bool withDisplay = qpa != "offscreen" && qpa != "minimal";
  auto window = lumeira::OpenMainWindow(
      platform,
      [&] {
        return lumeira::ProgramDirectory(app.arguments(), qEnvironmentVariable("LUMEIRA_APPDIR"),
                                         QCoreApplication::applicationDirPath());
      },
      withDisplay);
  if (!window) return 1;
  lumeira::SetErrorPlatform(&platform);
  platform.SetDialogParent(window.get());
  window->showMaximized();
  const int status = app.exec();
  lumeira::SetErrorPlatform(nullptr);
  return status;
}
