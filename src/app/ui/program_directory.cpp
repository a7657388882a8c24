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

namespace {

struct WindowCommandLine {
  QCommandLineParser Parser;
  QCommandLineOption HelpOption{{"h", "help"}, "Shows this help."};
  QCommandLineOption VersionOption{"version", "Shows the version."};
  QCommandLineOption AppDirOption{
      "appdir", "Portable program directory: data files and everything the reader saves.", "DIR"};
  ProgramDirectoryChoice Answer;  // a message when the command line is answered alone

  explicit WindowCommandLine(const QStringList& arguments) {
    Parser.setApplicationDescription(QString::fromUtf8("Bíblia Lumeira"));
    Parser.addOption(HelpOption);
    Parser.addOption(VersionOption);
    Parser.addOption(AppDirOption);
    if (!Parser.parse(arguments)) {
      Answer.Message = (Parser.errorText() + "\n\n" + Parser.helpText()).toStdString();
      Answer.ExitStatus = 1;
    } else if (Parser.isSet(HelpOption)) {
      Answer.Message = Parser.helpText().toStdString();
    } else if (Parser.isSet(VersionOption)) {
      Answer.Message = "lumeira " LUMEIRA_VERSION "\n";
    }
  }
};

}  // namespace

ProgramDirectoryChoice CommandLineAnswer(const QStringList& arguments) {
  // A command line in error may still hold Qt's own options (-platform …),
  // which only the window's application takes off; it is answered there.
  const WindowCommandLine line(arguments);
  return line.Answer.ExitStatus == 0 ? line.Answer : ProgramDirectoryChoice{};
}

ProgramDirectoryChoice ProgramDirectory(const QStringList& arguments, ProgramPathSources sources) {
  const WindowCommandLine line(arguments);
  if (!line.Answer.Starts()) return line.Answer;
  sources.AppDirOption = Encoded(line.Parser.value(line.AppDirOption));
  ProgramDirectoryChoice choice;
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
