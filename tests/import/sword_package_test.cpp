#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "base/file_io.h"
#include "importing/edition_import.h"
#include "importing/sword_modules.h"
#include "importing/sword_source.h"
#include "lumeira_import/import_command.h"
#include "support/sword_repository_fixture.h"
#include "support/temp_dir.h"

namespace lumeira::ingest {
namespace {

using lumeira::testing::TempDir;

#define SKIP_WITHOUT_KJV                                                                \
  if (!SwordModuleInstalled(kKjvModule))                                                \
  GTEST_SKIP() << "SWORD module " << kKjvModule << " is not installed (Debian package " \
               << DebianPackageOf(kKjvModule) << ")"

// Packs the files of folder (paths relative to it, as given) into a .zip.
void Zip(const std::string& zip, const std::string& folder,
         const std::vector<std::string>& entries) {
  std::string script = "import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1], 'w')\n";
  for (const auto& entry : entries) {
    script += "z.write(sys.argv[2] + '/' + '" + entry + "', '" + entry + "')\n";
  }
  script += "z.close()\n";
  const std::string command =
      "/usr/bin/python3 -c \"" + script + "\" '" + zip + "' '" + folder + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The King James module as a SWORD folder, as a .zip and by its .conf gives the
// edition the installed module gives.
TEST(SwordPackages, FolderZipAndConfGiveTheInstalledModulesEdition) {
  SKIP_WITHOUT_KJV;
  TempDir dir;
  const std::string data = "modules/texts/ztext/engKJV2006eb";
  lumeira::testing::MakeSwordRepository(dir.File("kjv"), {"engKJV2006eb.conf"}, {data});
  std::vector<std::string> entries = {"mods.d/engKJV2006eb.conf"};
  for (const char* file : {"nt.bzs", "nt.bzv", "nt.bzz", "ot.bzs", "ot.bzv", "ot.bzz"}) {
    entries.push_back(data + "/" + file);
  }
  Zip(dir.File("kjv.zip"), dir.File("kjv"), entries);

  std::ostringstream out, err;
  ASSERT_EQ(RunImport({"--appdir", dir.File("installed"), "--edition", "2"}, out, err), 0);
  const std::string expected = ReadFileBytes(dir.File("installed/biblia_ing.dat"));
  for (const std::string& source :
       {dir.File("kjv"), dir.File("kjv.zip"), dir.File("kjv/mods.d/engKJV2006eb.conf")}) {
    TempDir app;
    std::ostringstream sourceOut, sourceErr;
    ASSERT_EQ(RunImport({"--appdir", app.Dir(), "--edition", "2", source}, sourceOut, sourceErr), 0)
        << source << ": " << sourceErr.str();
    EXPECT_NE(sourceOut.str().find("SWORD module engKJV2006eb (King James Version)"),
              std::string::npos)
        << sourceOut.str();
    EXPECT_TRUE(ReadFileBytes(app.File("biblia_ing.dat")) == expected) << source;
  }
}

// An archive entry that would land outside the folder it is unpacked into is
// refused before anything is written there.
TEST(SwordPackages, AZipThatClimbsOutIsRefused) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("evil/mods.d"));
  dir.Write("evil/mods.d/x.conf", "[X]\nDataPath=./modules/texts/rawtext/x/\nModDrv=RawText\n");
  const std::string script =
      "import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1], 'w')\n"
      "z.writestr('mods.d/x.conf', open(sys.argv[2]).read())\n"
      "z.writestr('../../lumeira-escaped.txt', 'out')\nz.close()\n";
  const std::string command = "/usr/bin/python3 -c \"" + script + "\" '" + dir.File("x.zip") +
                              "' '" + dir.File("evil/mods.d/x.conf") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ostringstream out, err;
  EXPECT_EQ(RunImport({"--appdir", dir.File("app"), "--edition", "1", dir.File("x.zip")}, out, err),
            1);
  EXPECT_NE(err.str().find("would be written outside the folder it is unpacked into"),
            std::string::npos)
      << err.str();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path().parent_path() /
                                       "lumeira-escaped.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir.File("app/biblia_c.dat")));
}

// A module archive is a zip of a module's size: a tar under a zip's name
// (its first member named to look like one, a pipe inside that libsword would
// wait on for ever) and a zip of countless entries are refused with a
// message, before anything reads them.
TEST(SwordPackages, ArchivesThatAreNoModuleAreRefused) {
  const struct {
    const char* name;
    const char* python;  // writes the archive to sys.argv[1]
    const char* message;
  } cases[] = {
      {"a tar named .zip",
       "import sys, tarfile, io\n"
       "t = tarfile.open(sys.argv[1], 'w', format=tarfile.USTAR_FORMAT)\n"
       "i = tarfile.TarInfo('PK\\x03\\x04-first'); i.size = 1; t.addfile(i, io.BytesIO(b'x'))\n"
       "f = tarfile.TarInfo('modules/texts/rawtext/x/ot'); f.type = tarfile.FIFOTYPE; "
       "t.addfile(f)\n"
       "t.close()\n",
       "Cannot unpack"},
      {"too many entries",
       "import sys, zipfile\n"
       "z = zipfile.ZipFile(sys.argv[1], 'w')\n"
       "[z.writestr('f%d' % n, '') for n in range(10001)]\nz.close()\n",
       "more than 10000 entries"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string command =
        "/usr/bin/python3 -c \"" + std::string(c.python) + "\" '" + dir.File("module.zip") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << c.name;
    std::ostringstream out, err;
    EXPECT_EQ(RunImport({"--appdir", dir.File("app"), "--edition", "1", dir.File("module.zip")},
                        out, err),
              1)
        << c.name;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << c.name << ": " << err.str();
    EXPECT_FALSE(std::filesystem::exists(dir.File("app/biblia_c.dat"))) << c.name;
  }
}

}  // namespace
}  // namespace lumeira::ingest
