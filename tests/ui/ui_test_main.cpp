#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/ui/lumeira_application.h"
#include "platform/ui/background_job.h"
#include "ui_test_support.h"
#include "web/ui/web_engine_setup.h"

namespace lumeira::uitest {

// A test that needs a second process of its own runs this binary again.
int RunChildIfAsked();

std::vector<std::function<std::unique_ptr<QObject>()>>& TestClasses() {
  static std::vector<std::function<std::unique_ptr<QObject>()>> classes;
  return classes;
}

}  // namespace lumeira::uitest

int main(int argc, char** argv) {
  // Qt wants a private runtime folder; the tests make their own.
  QTemporaryDir runtimeDir;
  QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without lang.txt the window speaks the system's language: the tests start
  // from a system in none of the three, so Portuguese, unless a test says.
  qunsetenv("LC_ALL");
  qunsetenv("LC_MESSAGES");
  qputenv("LANG", "C.UTF-8");
  lumeira::PrepareWebEngine();
  lumeira::LumeiraApplication app(argc, argv);
  if (const int child = lumeira::uitest::RunChildIfAsked(); child >= 0) return child;
  // "--class Name" first runs that class alone; the rest goes to Qt Test.
  QString only;
  std::vector<char*> args(argv, argv + argc);
  if (args.size() > 2 && QByteArray(args[1]) == "--class") {
    only = QString::fromLocal8Bit(args[2]);
    args.erase(args.begin() + 1, args.begin() + 3);
  }
  int failures = 0;
  bool found = only.isEmpty();
  for (const auto& make : lumeira::uitest::TestClasses()) {
    const std::unique_ptr<QObject> test = make();
    const QString name = QString::fromLatin1(test->metaObject()->className()).section("::", -1);
    if (!only.isEmpty() && name != only) continue;
    found = true;
    failures += QTest::qExec(test.get(), static_cast<int>(args.size()), args.data());
  }
  if (!found) {
    std::fprintf(stderr, "No test class %s\n", qPrintable(only));
    return 1;
  }
  const int status = failures == 0 ? 0 : 1;
  // As the program does at its end: a worker still stuck in a network call
  // is left behind, never waited for long nor torn down under.
  if (!lumeira::WaitForBackgroundWork(std::chrono::seconds(5))) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
