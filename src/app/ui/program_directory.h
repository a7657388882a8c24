#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "base/program_paths.h"

namespace lumeira {

// What the window's command line comes to: the program's folders, or a text to
// print and the status to exit with ("--help", an unknown option).
struct ProgramDirectoryChoice {
  ProgramPaths Paths;
  std::string Message;  // empty when the window starts
  int ExitStatus = 0;
  bool Starts() const { return Message.empty(); }
};

// "--help" or "--version", answered before any window is made (no display is
// needed); the choice Starts() when the command line asks for anything else.
ProgramDirectoryChoice CommandLineAnswer(const QStringList& arguments);

// The folders from "--appdir DIR" (or "--appdir=DIR") on the command line, else
// from the rest of `sources` (see ResolveProgramPaths).
ProgramDirectoryChoice ProgramDirectory(const QStringList& arguments, ProgramPathSources sources);

// The sources of the running window: LUMEIRA_APPDIR, the program's folder and
// the reader's data and configuration locations (QStandardPaths).
ProgramPathSources WindowPathSources();

}  // namespace lumeira
