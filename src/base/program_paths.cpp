#include "base/program_paths.h"

#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

// The data folder as seen from the binary's folder, set by the build from the
// install layout (../share/lumeira for bin/ and share/lumeira/).
#ifndef LUMEIRA_DATA_FROM_BIN
#define LUMEIRA_DATA_FROM_BIN "../share/lumeira"
#endif

namespace lumeira {

namespace fs = std::filesystem;

namespace {

// A program folder holding any of the program's data, or the mark a reader
// may leave there, is a portable folder: the build's appdir, or a copy of it
// used as it is. Any one of them does, so that one file lost from such a
// folder does not send the program, and the reader's saves, elsewhere (the
// messages then name the file missing in that folder). An installed bin/
// holds none of them.
constexpr const char* kPortableSigns[] = {"lumeira.portable",
                                          "Portugues.txt",
                                          "English.txt",
                                          "Spanish.txt",
                                          "lang.txt",
                                          "dic.dat",
                                          "biblia_c.dat",
                                          "biblia_ing.dat",
                                          "biblia_es.dat",
                                          "flags",
                                          "Anotacoes_Biblia",
                                          "Pesquisa",
                                          "Font"};

bool HoldsProgramData(const fs::path& folder) {
  std::error_code ec;
  for (const char* sign : kPortableSigns) {
    if (fs::exists(folder / sign, ec)) return true;
  }
  return false;
}

std::string FolderPath(const fs::path& folder) {
  std::error_code ec;
  fs::path path = fs::absolute(folder, ec);
  if (ec) path = folder;
  std::string resolved = path.lexically_normal().string();
  if (resolved.empty() || resolved.back() != '/') resolved += '/';
  return resolved;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (home.empty()) {
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) home = entry->pw_dir;
  }
  return home;
}

}  // namespace

ProgramPaths PortablePaths(const std::string& appDir) {
  const std::string dir = FolderPath(appDir);
  return {dir, dir, dir};
}

ProgramPaths ResolveProgramPaths(const ProgramPathSources& sources) {
  if (!sources.AppDirOption.empty()) return PortablePaths(sources.AppDirOption);
  if (!sources.EnvironmentAppDir.empty()) return PortablePaths(sources.EnvironmentAppDir);
  const fs::path program(sources.ProgramFolder);
  if (HoldsProgramData(program)) return PortablePaths(sources.ProgramFolder);
  return {FolderPath(program / LUMEIRA_DATA_FROM_BIN), FolderPath(sources.UserDataFolder),
          FolderPath(sources.UserConfigFolder)};
}

std::string XdgUserFolder(const std::string& xdgValue, const std::string& home,
                          std::string_view underHome) {
  // As the XDG rule says, a relative value is ignored.
  const fs::path base = !xdgValue.empty() && xdgValue.front() == '/'
                            ? fs::path(xdgValue)
                            : fs::path(home) / fs::path(underHome);
  return (base / "lumeira").lexically_normal().string();
}

ProgramPathSources ToolPathSources(const std::string& appDirOption, const char* argv0) {
  const std::string home = HomeFolder();
  return {appDirOption, Environment("LUMEIRA_APPDIR"), ProgramFolder(argv0),
          XdgUserFolder(Environment("XDG_DATA_HOME"), home, ".local/share"),
          XdgUserFolder(Environment("XDG_CONFIG_HOME"), home, ".config")};
}

std::string DataFilePath(const ProgramPaths& paths, std::string_view fileName) {
  const std::string own = paths.UserDataDir + std::string(fileName);
  std::error_code ec;
  if (!paths.Portable() && fs::file_size(own, ec) > 0 && !ec) return own;
  return paths.DataDir + std::string(fileName);
}

std::string ImportedDataFolder(const ProgramPaths& paths) {
  return paths.UserDataDir;
}

std::string ProgramFolder(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0 ? argv0 : "", ec);
  return exe.parent_path().string();
}

}  // namespace lumeira
