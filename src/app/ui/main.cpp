#include <QCoreApplication>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/ui/folder_owner.h"
#include "app/ui/lumeira_application.h"
#include "app/ui/program_directory.h"
#include "app/ui/window_start.h"
#include "i18n/language_file.h"
#include "platform/ui/background_job.h"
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
  // What is said before the window (its folder taken, a window that cannot
  // start) speaks the reader's language too.
  lumeira::SpeakMessagesIn(lumeira::StartLanguage(choice.Paths.ConfigDir));
  lumeira::QtPlatform platform;
  // Offscreen (tests, scripts) there is nobody to close a box.
  const QString qpa = QGuiApplication::platformName();
  const bool withDisplay = qpa != "offscreen" && qpa != "minimal";
  // One window a user folder: a second start brings the first forward.
  std::optional<lumeira::FolderOwner> owner(std::in_place, choice.Paths.UserDataDir);
  switch (owner->TryClaim()) {
    case lumeira::FolderOwner::Claim::Owner:
      break;
    case lumeira::FolderOwner::Claim::BroughtForward:
      std::fputs("Lumeira is open on this folder already: its window was brought forward.\n",
                 stdout);
      return 0;
    case lumeira::FolderOwner::Claim::Busy:
      lumeira::ReportStartFailure(
          platform, lumeira::FolderOwner::BusyMessage(choice.Paths.UserDataDir), withDisplay);
      return 1;
  }
  auto window = lumeira::OpenMainWindow(platform, choice.Paths, withDisplay);
  if (!window) return 1;
  QObject::connect(&*owner, &lumeira::FolderOwner::BringForwardRequested, window.get(),
                   [w = window.get()] {
                     if (w->isMinimized()) w->showMaximized();
                     w->raise();
                     w->activateWindow();
                   });
  lumeira::SetErrorPlatform(&platform);
  platform.SetDialogParent(window.get());
  window->showMaximized();
  const int status = app.exec();
  lumeira::SetErrorPlatform(nullptr);
  // The window's jobs are cancelled as it goes; what they compute stops at
  // its next check. A download stuck until its time-out is not waited for:
  // the program then leaves at once, its folder given up, without tearing
  // down what that worker might still touch.
  window.reset();
  if (!lumeira::WaitForBackgroundWork(std::chrono::seconds(2))) {
    owner.reset();
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
