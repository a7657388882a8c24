#include <cstdio>

#include "app/ui/lumeira_application.h"
#include "app/ui/main_window.h"
#include "app/ui/program_directory.h"
#include "platform/ui/qt_platform.h"

int main(int argc, char** argv) {
  lumeira::LumeiraApplication app(argc, argv);
  const lumeira::ProgramDirectoryChoice appDir =
      lumeira::ProgramDirectory(app.arguments(), qEnvironmentVariable("LUMEIRA_APPDIR"),
                                QCoreApplication::applicationDirPath());
  if (!appDir.Starts()) {
    std::fputs(appDir.Message.c_str(), appDir.ExitStatus == 0 ? stdout : stderr);
    return appDir.ExitStatus;
  }
  lumeira::QtPlatform platform;
  app.SetErrorPlatform(&platform);
  lumeira::MainWindow window(platform, appDir.Dir);
  platform.SetDialogParent(&window);
  window.showMaximized();
  return app.exec();
}
