/*
 * Turns the window's command line and surroundings into the program's folders, or into a text to
 * print instead of starting. CommandLineAnswer judges the arguments with Qt's own options filtered
 * out, which works before an application object has removed them. ProgramDirectory parses its
 * arguments unfiltered, so Qt's options must be gone from them by then, and puts the --appdir
 * value into the sources that WindowPathSources can supply. Both use the same parser set-up, so
 * they agree on what is an error.
 */
#include "app/ui/program_directory.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace lumeira {

namespace {

// Paths leave Qt in the encoding the system uses for file names, ready for the plain string file
// functions.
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
    // Parsing goes through parse and not process, which would print and exit by itself. An error
    // is tested first, so an unknown option beside --help gives the error text and status 1; help
    // and version keep status 0.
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

// The command line without the options the window's application takes for
// itself (QGuiApplication, QApplication and the X11 platform), so that the
// rest can be judged before any display is opened.
QStringList WithoutQtOptions(const QStringList& arguments) {
  static const QStringList withValue = {"platform",
                                        "platformpluginpath",
                                        "platformtheme",
                                        "plugin",
                                        "qwindowgeometry",
                                        "qwindowicon",
                                        "qwindowtitle",
                                        "session",
                                        "display",
                                        "geometry",
                                        "title",
                                        "icon",
                                        "name",
                                        "visual",
                                        "ncols",
                                        "cmap",
                                        "im",
                                        "inputstyle",
                                        "style",
                                        "stylesheet"};
  static const QStringList flags = {"reverse",     "nograb",      "dograb",       "sync",
                                    "widgetcount", "testability", "qmljsdebugger"};
  QStringList kept;
  // For example, "prog -platform offscreen --help" keeps "prog --help": the name takes its value
  // along. "--style=fusion" carries its value inside, so just that one argument is dropped.
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--") {
      // What follows "--" is positional even if it looks like a Qt option, so the rest is kept
      // whole, the marker included.
      kept << arguments.mid(i);
      break;
    }
    if (i == 0 || !argument.startsWith('-')) {
      kept << argument;
      continue;
    }
    // One or two dashes are accepted alike, and the name is compared without them.
    QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
    const qsizetype equals = name.indexOf('=');
    const bool valueJoined = equals >= 0;
    if (valueJoined) name.truncate(equals);
    if (withValue.contains(name)) {
      if (!valueJoined) ++i;  // the value is the next argument
    } else if (!flags.contains(name)) {
      kept << argument;
    }
  }
  return kept;
}

}  // namespace

ProgramDirectoryChoice CommandLineAnswer(const QStringList& arguments) {
  const WindowCommandLine line(WithoutQtOptions(arguments));
  return line.Answer;
}

ProgramDirectoryChoice ProgramDirectory(const QStringList& arguments, ProgramPathSources sources) {
  const WindowCommandLine line(arguments);
  if (!line.Answer.Starts()) return line.Answer;
  // The value is empty when the option was not given, which leaves the choice to the other
  // sources.
  sources.AppDirOption = Encoded(line.Parser.value(line.AppDirOption));
  ProgramDirectoryChoice choice;
  choice.Paths = ResolveProgramPaths(sources);
  return choice;
}

// Needs the application object to exist: Qt finds the program's folder through it, and the data
// and configuration locations depend on the application's name.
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
