/*
 * Checks which folders the program works in. ResolveProgramPaths weighs an option, an environment
 * value and the folder of the program, and answers with either one portable folder or the
 * installed set. It looks at the disk, so the tests build small trees in a temporary folder first.
 * XdgUserFolder works out the per-user folders of the installed case, and DataFilePath then
 * searches the resolved paths for a single data file.
 */
#include "base/program_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace lumeira {
namespace {

using lumeira::testing::TempDir;

TEST(ResolveProgramPaths, PortableByOptionEnvironmentOrDataBesideTheProgramElseInstalled) {
  // An installed tree (bin/ with nothing beside the programs) and a portable
  // folder (the programs beside their data, as the build's appdir).
  TempDir dir;
  std::filesystem::create_directories(dir.File("usr/bin"));
  std::filesystem::create_directories(dir.File("appdir"));
  dir.Write("appdir/Portugues.txt", "x");
  const std::string root = dir.Dir();
  const std::string cwd = std::filesystem::current_path().string();
  struct Case {
    std::string Option, Environment, Folder;
    ProgramPaths Expected;
  };
  // The shared data folder is derived from the program's own: usr/bin leads to usr/share/lumeira
  // beside it. The user folders are passed in without a final slash and come out with one.
  const ProgramPaths installed = {root + "usr/share/lumeira/", "/home/r/.local/share/lumeira/",
                                  "/home/r/.config/lumeira/"};
  // The rows run in order of precedence. In the first the option beats "/env", in the fourth the
  // environment beats the data lying in appdir, and only the last, with nothing set and nothing
  // beside the program, is installed. Paths are also made absolute and normalised:
  // "/data/./a/../b" becomes "/data/b/".
  const Case cases[] = {
      {"/data/lumeira", "/env", root + "usr/bin", PortablePaths("/data/lumeira/")},
      {"/data/./a/../b", "", root + "usr/bin", PortablePaths("/data/b/")},
      {"rel", "", root + "usr/bin", PortablePaths(cwd + "/rel/")},
      {"", "/env/dir", root + "appdir", PortablePaths("/env/dir/")},
      {"", "", root + "appdir", PortablePaths(root + "appdir/")},
      {"", "", root + "usr/bin", installed},
  };
  for (const Case& c : cases) {
    const ProgramPaths paths =
        ResolveProgramPaths({c.Option, c.Environment, c.Folder, "/home/r/.local/share/lumeira",
                             "/home/r/.config/lumeira"});
    EXPECT_EQ(paths.DataDir, c.Expected.DataDir) << c.Option << " " << c.Folder;
    EXPECT_EQ(paths.UserDataDir, c.Expected.UserDataDir) << c.Option << " " << c.Folder;
    EXPECT_EQ(paths.ConfigDir, c.Expected.ConfigDir) << c.Option << " " << c.Folder;
    EXPECT_EQ(paths.Portable(), c.Expected.Portable()) << c.Option << " " << c.Folder;
  }
  EXPECT_FALSE(installed.Portable());
}

// A portable folder that has lost a data file, even the language file, stays
// portable: any of the program's files beside it, or its mark, says so.
TEST(ResolveProgramPaths, APortableFolderLosingAFileStaysPortable) {
  TempDir dir;
  for (const char* kept : {"English.txt", "biblia_ing.dat", "lumeira.portable", "Pesquisa"}) {
    // Each name gets a folder of its own, so that it alone has to make the folder portable.
    const std::string folder = dir.File(std::string("p-") + kept);
    std::filesystem::create_directories(folder);
    if (std::string(kept) == "Pesquisa") {
      std::filesystem::create_directories(folder + "/" + kept);
    } else {
      dir.Write(std::string("p-") + kept + "/" + kept, "x");
    }
    const ProgramPaths paths = ResolveProgramPaths(
        {"", "", folder, "/home/r/.local/share/lumeira", "/home/r/.config/lumeira"});
    EXPECT_TRUE(paths.Portable()) << kept;
    EXPECT_EQ(paths.DataDir, folder + "/") << kept;
  }
}

TEST(XdgUserFolder, TheVariableWhenAbsoluteElseUnderHome) {
  EXPECT_EQ(XdgUserFolder("/x/data", "/home/r", ".local/share"), "/x/data/lumeira");
  EXPECT_EQ(XdgUserFolder("", "/home/r", ".local/share"), "/home/r/.local/share/lumeira");
  EXPECT_EQ(XdgUserFolder("relative/cfg", "/home/r", ".config"), "/home/r/.config/lumeira");
}

TEST(DataFilePath, TheReadersOwnCopyFirstThenTheInstalledOne) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("share"));
  std::filesystem::create_directories(dir.File("user"));
  const ProgramPaths paths{dir.Dir() + "share/", dir.Dir() + "user/", dir.Dir() + "config/"};
  dir.Write("share/biblia_ing.dat", "installed");
  dir.Write("share/biblia_es.dat", "installed");
  dir.Write("user/biblia_ing.dat", "own");
  dir.Write("user/biblia_es.dat", "");  // an empty file is no edition
  EXPECT_EQ(DataFilePath(paths, "biblia_ing.dat"), dir.Dir() + "user/biblia_ing.dat");
  EXPECT_EQ(DataFilePath(paths, "biblia_es.dat"), dir.Dir() + "share/biblia_es.dat");
  // dic.dat is in neither folder; the answer is still the path in the shared folder, so a caller
  // must expect that the file may not exist.
  EXPECT_EQ(DataFilePath(paths, "dic.dat"), dir.Dir() + "share/dic.dat");
  EXPECT_EQ(ImportedDataFolder(paths), dir.Dir() + "user/");
  // With portable paths the one folder serves for both, and PortablePaths adds the final slash
  // that is left out here.
  EXPECT_EQ(DataFilePath(PortablePaths(dir.Dir() + "user"), "biblia_ing.dat"),
            dir.Dir() + "user/biblia_ing.dat");
}

}  // namespace
}  // namespace lumeira
