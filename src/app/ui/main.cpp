#include <QCommandLineParser>
#include <QDir>
#include <QFile>

#include "app/ui/lumeira_application.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_platform.h"

namespace {

// --appdir DIR, else LUMEIRA_APPDIR, else the folder of the program file.
std::string ProgramDirectory(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8("Bíblia Lumeira"));
  parser.addHelpOption();
  QCommandLineOption appDirOption("appdir", "Program directory with the data files.", "DIR");
  parser.addOption(appDirOption);
  parser.process(arguments);
  QString dir = parser.value(appDirOption);
  if (dir.isEmpty()) dir = qEnvironmentVariable("LUMEIRA_APPDIR");
  if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath();
  dir = QDir(dir).absolutePath();
  if (!dir.endsWith('/')) dir += '/';
  return QFile::encodeName(dir).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  lumeira::LumeiraApplication app(argc, argv);
  lumeira::QtPlatform platform;
  app.SetErrorPlatform(&platform);
  lumeira::MainWindow window(platform, ProgramDirectory(app.arguments()));
  platform.SetDialogParent(&window);
  window.showMaximized();
  return app.exec();
}
