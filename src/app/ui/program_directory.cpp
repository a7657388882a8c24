#include "app/ui/program_directory.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace lumeira {

namespace {

std::string Encoded(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

ProgramDirectoryChoice ProgramDirectory(const QStringList& arguments, ProgramPathSources sources) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8("Bíblia Lumeira"));
  const QCommandLineOption helpOption({"h", "help"}, "Shows this help.");
  parser.addOption(helpOption);
  const QCommandLineOption appDirOption(
      "appdir", "Portable program directory: data files and everything the reader saves.", "DIR");
  parser.addOption(appDirOption);
  ProgramDirectoryChoice choice;
  if (!parser.parse(arguments)) {
    choice.Message = (parser.errorText() + "\n\n" + parser.helpText()).toStdString();
    choice.ExitStatus = 1;
    return choice;
  }
  if (parser.isSet(helpOption)) {
    choice.Message = parser.helpText().toStdString();
    return choice;
  }
  sources.AppDirOption = Encoded(parser.value(appDirOption));
  choice.Paths = ResolveProgramPaths(sources);
  return choice;
}

ProgramPathSources WindowPathSources() {
  ProgramPathSources sources;
  sources.EnvironmentAppDir = Encoded(qEnvironmentVariable("LUMEIRA_APPDIR"));
  sources.ProgramFolder = Encoded(QCoreApplication::applicationDirPath());
  sources.UserDataFolder =
      Encoded(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  sources.UserConfigFolder =
      Encoded(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  return sources;
}

}  // namespace lumeira
