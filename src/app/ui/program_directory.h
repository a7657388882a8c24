#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace lumeira {

// What the window's command line comes to: the program directory, or a text to
// print and the status to exit with ("--help", an unknown option).
struct ProgramDirectoryChoice {
  std::string Dir;
  std::string Message;  // empty when the window starts
  int ExitStatus = 0;
  bool Starts() const { return Message.empty(); }
};

// AppDir from "--appdir DIR" (or "--appdir=DIR") on the command line, else the
// environment variable LUMEIRA_APPDIR (given here as its value, empty when
// unset), else the folder of the program file; see ResolveProgramDirectory.
ProgramDirectoryChoice ProgramDirectory(const QStringList& arguments,
                                        const QString& environmentValue,
                                        const QString& programFolder);

}  // namespace lumeira
