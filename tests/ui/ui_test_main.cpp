#include <QFile>
#include <QTemporaryDir>

#include "app/ui/lumeira_application.h"
#include "ui_test_support.h"
#include "web/ui/web_browser.h"
#include "web/ui/web_engine_setup.h"

namespace lumeira::uitest {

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
  lumeira::PrepareWebEngine();
  lumeira::SetWebBrowserModuleFolder(LUMEIRA_APPDIR);
  lumeira::LumeiraApplication app(argc, argv);
  // LUMEIRA_UI_TEST_CLASS=Name runs that class alone, =-Name all the others,
  // so that ctest can run a long class beside the rest.
  const QString only = qEnvironmentVariable("LUMEIRA_UI_TEST_CLASS");
  int failures = 0;
  for (const auto& make : lumeira::uitest::TestClasses()) {
    const std::unique_ptr<QObject> test = make();
    const QString name = QString::fromLatin1(test->metaObject()->className());
    if (!only.isEmpty() && (only.startsWith('-') ? only.mid(1) == name : only != name)) continue;
    failures += QTest::qExec(test.get(), argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
