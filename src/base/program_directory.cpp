/*
 * Picks the program directory from the first non-empty source, and finds the running binary's
 * folder through /proc, with argv0 as the fallback.
 */
#include "base/program_directory.h"

#include <filesystem>

namespace lumeira {

namespace fs = std::filesystem;

std::string ResolveProgramDirectory(const std::string& appDirOption,
                                    const std::string& environmentValue,
                                    const std::string& programFolder) {
  std::string dir = appDirOption;
  if (dir.empty()) dir = environmentValue;
  if (dir.empty()) dir = programFolder;
  std::error_code ec;
  fs::path path = fs::absolute(dir, ec);
  if (ec) path = dir;
  std::string resolved = path.lexically_normal().string();
  // Normalizing keeps a final slash, so "/opt/x/" stays as it is and "/opt/x" gains one.
  if (resolved.empty() || resolved.back() != '/') resolved += '/';
  return resolved;
}

std::string ProgramFolder(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // A null argv0 becomes an empty path.
  if (ec) exe = fs::absolute(argv0 ? argv0 : "", ec);
  return exe.parent_path().string();
}

}  // namespace lumeira
