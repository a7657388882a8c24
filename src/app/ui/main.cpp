#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <optional>

#include "app/ui/lumeira_application.h"
#include "app/ui/program_directory.h"
#include "app/ui/window_start.h"
#include "platform/ui/guarded.h"
#include "platform/ui/qt_platform.h"
#include "web/ui/web_engine_setup.h"

namespace {

// --help and --version are answered before the window's application is made,
// which would need a display.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
  const QCoreApplication commandLine(argc, argv);
  const lumeira::ProgramDirectoryChoice answer =
      lumeira::CommandLineAnswer(commandLine.arguments());
  if (answer.Starts()) return std::nullopt;
  std::fputs(answer.Message.c_str(), answer.ExitStatus == 0 ? stdout : stderr);
  return answer.ExitStatus;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = AnswerCommandLine(argc, argv)) return *status;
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
