#include <QGuiApplication>
#include <cstdio>

#include "app/ui/lumeira_application.h"
#include "app/ui/program_directory.h"
#include "app/ui/window_start.h"
#include "platform/ui/guarded.h"
#include "platform/ui/qt_platform.h"
#include "web/ui/web_engine_setup.h"

int main(int argc, char** argv) {
  lumeira::PrepareWebEngine();
  lumeira::LumeiraApplication app(argc, argv);
  const lumeira::ProgramDirectoryChoice choice =
      lumeira::ProgramDirectory(app.arguments(), lumeira::WindowPathSources());
  if (!choice.Starts()) {
    std::fputs(choice.Message.c_str(), choice.ExitStatus == 0 ? stdout : stderr);
    return choice.ExitStatus;
  }
  lumeira::QtPlatform platform;
  // Offscreen (tests, scripts) there is nobody to close a box.
  const QString qpa = QGuiApplication::platformName();
  const bool withDisplay = qpa != "offscreen" && qpa != "minimal";
  auto window = lumeira::OpenMainWindow(platform, choice.Paths, withDisplay);
  if (!window) return 1;
  lumeira::SetErrorPlatform(&platform);
  platform.SetDialogParent(window.get());
  window->showMaximized();
  const int status = app.exec();
  lumeira::SetErrorPlatform(nullptr);
  return status;
}
