/*
 * Checks that the first non-empty source among option, environment and program folder wins, and
 * that the result is an absolute, normalised path ending in a slash.
 */
#include "base/program_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lumeira {
namespace {

TEST(ResolveProgramDirectory, OptionThenEnvironmentThenProgramFolder) {
  // The relative option "rel" is resolved against the working directory, which is known only at
  // run time.
  const std::string cwd = std::filesystem::current_path().string();
  struct Case {
    std::string Option, Environment, Folder, Expected;
  };
  const Case cases[] = {
      {"/data/lumeira", "/env", "/usr/bin", "/data/lumeira/"},
      {"/data/x/", "", "/usr/bin", "/data/x/"},
      {"", "/env/dir", "/usr/bin", "/env/dir/"},
      {"", "", "/opt/lumeira", "/opt/lumeira/"},
      {"rel", "", "/usr/bin", cwd + "/rel/"},
      {"/data/./a/../b", "", "/usr/bin", "/data/b/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveProgramDirectory(c.Option, c.Environment, c.Folder), c.Expected) << c.Option;
  }
}

}  // namespace
}  // namespace lumeira
