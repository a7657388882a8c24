#include "app/ui/program_directory.h"

#include <QCommandLineParser>
#include <QFile>

#include "base/program_directory.h"

namespace lumeira {

ProgramDirectoryChoice ProgramDirectory(const QStringList& arguments,
                                        const QString& environmentValue,
                                        const QString& programFolder) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8("Bíblia Lumeira"));
  const QCommandLineOption helpOption({"h", "help"}, "Shows this help.");
  parser.addOption(helpOption);
  const QCommandLineOption appDirOption("appdir", "Program directory with the data files.", "DIR");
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
  choice.Dir = ResolveProgramDirectory(QFile::encodeName(parser.value(appDirOption)).toStdString(),
                                       QFile::encodeName(environmentValue).toStdString(),
                                       QFile::encodeName(programFolder).toStdString());
  return choice;
}

}  // namespace lumeira
