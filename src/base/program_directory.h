#pragma once

#include <string>

namespace lumeira {

// AppDir, the same for the window and the command-line tools: the directory
// given with --appdir (empty when not given), else the environment variable
// LUMEIRA_APPDIR (its value, empty when unset), else the folder of the program
// file. Always absolute and ending with "/", in the file system's own encoding.
std::string ResolveProgramDirectory(const std::string& appDirOption,
                                    const std::string& environmentValue,
                                    const std::string& programFolder);

// The folder of the running program file (argv0 when the system does not say).
std::string ProgramFolder(const char* argv0);

}  // namespace lumeira
