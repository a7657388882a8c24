#include "app/ui/program_directory.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>

namespace lumeira {

std::string ProgramDirectory(const QStringList& arguments, const QString& environmentValue,
                             const QString& programFolder) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8("Bíblia Lumeira"));
  parser.addHelpOption();
  const QCommandLineOption appDirOption("appdir", "Program directory with the data files.", "DIR");
  parser.addOption(appDirOption);
  parser.process(arguments);
  QString dir = parser.value(appDirOption);
  if (dir.isEmpty()) dir = environmentValue;
  if (dir.isEmpty()) dir = programFolder;
  dir = QDir(dir).absolutePath();
  if (!dir.endsWith('/')) dir += '/';
  return QFile::encodeName(dir).toStdString();
}

}  // namespace lumeira
