#include "app/ui/lumeira_application.h"
#include "app/ui/main_window.h"
#include "app/ui/program_directory.h"
#include "app/ui/qt_platform.h"

int main(int argc, char** argv) {
  lumeira::LumeiraApplication app(argc, argv);
  lumeira::QtPlatform platform;
  app.SetErrorPlatform(&platform);
  lumeira::MainWindow window(
      platform, lumeira::ProgramDirectory(app.arguments(), qEnvironmentVariable("LUMEIRA_APPDIR"),
                                          QCoreApplication::applicationDirPath()));
  platform.SetDialogParent(&window);
  window.showMaximized();
  return app.exec();
}
