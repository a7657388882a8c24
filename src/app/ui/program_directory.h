#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace lumeira {

// AppDir: "--appdir DIR" on the command line, else the environment variable
// LUMEIRA_APPDIR (given here as its value, empty when unset), else the folder of
// the program file. Always absolute and ending with "/", in the file system's
// own encoding. Exits with the usage text for "--help" or an unknown option.
std::string ProgramDirectory(const QStringList& arguments, const QString& environmentValue,
                             const QString& programFolder);

}  // namespace lumeira
