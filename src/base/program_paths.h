#pragma once

#include <string>
#include <string_view>

namespace lumeira {

// The three folders the program works in, each absolute and ending with "/",
// in the file system's own encoding.
//
// Installed, the program reads what it ships (language files, pages, flags,
// editions, dictionary, mirrors.txt) from DataDir, found from its own binary
// (../share/lumeira from bin/), and writes what the reader makes into the
// reader's own folders: notes, saved searches, mail groups and log, the
// address history and imported editions into UserDataDir; the display
// preferences (Font/) and the choices lang.txt and langb.txt into ConfigDir.
// Portable (--appdir DIR, LUMEIRA_APPDIR, or a program folder that holds its
// data beside the binary, as the build's appdir does), all three are the one
// program directory.
struct ProgramPaths {
  std::string DataDir;
  std::string UserDataDir;
  std::string ConfigDir;

  bool Portable() const { return DataDir == UserDataDir && UserDataDir == ConfigDir; }
};

// Everything in the one program directory appDir.
ProgramPaths PortablePaths(const std::string& appDir);

// What the folders are chosen from.
struct ProgramPathSources {
  std::string AppDirOption;       // --appdir DIR, empty when not given
  std::string EnvironmentAppDir;  // LUMEIRA_APPDIR, empty when unset
  std::string ProgramFolder;      // the folder of the running binary
  std::string UserDataFolder;     // the reader's data folder for Lumeira
  std::string UserConfigFolder;   // the reader's configuration folder for Lumeira
};

// The option, else the environment variable, else the program folder when it
// holds the program's data (a portable folder): then everything is there.
// Otherwise the installed layout: DataDir from the program folder, the
// reader's folders as given.
ProgramPaths ResolveProgramPaths(const ProgramPathSources& sources);

// The reader's folder for Lumeira by the XDG rule, for the programs that do
// not ask Qt: `xdgValue` (the value of XDG_DATA_HOME or XDG_CONFIG_HOME, used
// only when absolute) else home + "/" + underHome (".local/share",
// ".config"), then "/lumeira". The window's QStandardPaths gives the same.
std::string XdgUserFolder(const std::string& xdgValue, const std::string& home,
                          std::string_view underHome);

// ProgramPathSources of a command-line tool: the environment's LUMEIRA_APPDIR,
// HOME and XDG folders, and the folder of the running binary.
ProgramPathSources ToolPathSources(const std::string& appDirOption, const char* argv0);

// A data file a reader may import for themselves (an edition, the
// dictionary): their own copy in UserDataDir when there is one, else the
// installed one in DataDir.
std::string DataFilePath(const ProgramPaths& paths, std::string_view fileName);

// Where lumeira-import writes the editions and the dictionary it makes: the
// reader's data folder (the program directory when portable).
std::string ImportedDataFolder(const ProgramPaths& paths);

// The folder of the running program file (argv0 when the system does not say).
std::string ProgramFolder(const char* argv0);

}  // namespace lumeira
