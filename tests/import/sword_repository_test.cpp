/*
 * Puts a SWORD repository together on disk, serves it from a local HTTP server and runs listings,
 * installs and broken downloads against it. MakeRepository fills the folder from installed
 * modules, and PythonHttpServer then gives the address passed to --repository. Results are judged
 * by the messages, by the edition file compared byte for byte with one made from the installed
 * module, and by FilesBelow, which shows what is left on disk. The address parser is tested
 * without any server.
 */
#include "importing/sword_repository.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "base/errors.h"
#include "base/file_io.h"
#include "importing/edition_import.h"
#include "importing/sword_modules.h"
#include "importing/sword_source.h"
#include "lumeira_import/import_command.h"
#include "support/sword_repository_fixture.h"
#include "support/temp_dir.h"

namespace lumeira::ingest {
namespace {

namespace fs = std::filesystem;
using lumeira::testing::MakeSwordRepository;
using lumeira::testing::PythonHttpServer;
using lumeira::testing::TempDir;

// Relative to the root of a SWORD library, so the same path serves to fill the repository and to
// name the files expected in the application's sword folder.
constexpr const char* kKjvData = "modules/texts/ztext/engKJV2006eb";

// The GTEST_SKIP inside returns from the enclosing function, so this belongs at the top of a
// test's body and not in a helper.
#define SKIP_WITHOUT_KJV                                                                \
  if (!SwordModuleInstalled(kKjvModule))                                                \
  GTEST_SKIP() << "SWORD module " << kKjvModule << " is not installed (Debian package " \
               << DebianPackageOf(kKjvModule) << ")"

// A repository of the King James Bible and Nave's dictionary, as the Debian
// packages install them.
void MakeRepository(const std::string& folder) {
  MakeSwordRepository(folder, {"engKJV2006eb.conf", "nave.conf"},
                      {kKjvData, "modules/lexdict/zld/nave"});
}

// Everything below a folder, as paths relative to it.
std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  // The iterator would throw on a folder that does not exist; here that simply counts as no files.
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Only regular files are listed, so an empty folder left behind does not show.
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
  }
  // Directory iteration has no fixed order, so the list is sorted to make it comparable.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(SwordRepository, ListsItsBibleModules) {
  SKIP_WITHOUT_KJV;
  TempDir dir;
  MakeRepository(dir.File("repo"));
  const PythonHttpServer server = PythonHttpServer::Serving(dir.File("repo"));
  const std::vector<ModuleInfo> bibles = ListRepositoryBibles(server.Url());
  // An ASSERT, because the checks below read the first element.
  ASSERT_EQ(bibles.size(), 1u) << "the dictionary is no Bible";
  EXPECT_EQ(bibles[0].Name, "engKJV2006eb");
  EXPECT_EQ(bibles[0].Language, "en");
  EXPECT_EQ(bibles[0].Description, "King James Version");

  std::ostringstream out, err;
  ASSERT_EQ(RunImport({"--repository", server.Url(), "--list"}, out, err), 0) << err.str();
  // Nave's topical dictionary is neither a Bible, a Strong's lexicon nor a
  // commentary: not offered.
  EXPECT_EQ(out.str(), "Bible       engKJV2006eb  en  King James Version\n");
}

// An enciphered module whose .conf holds no key is listed as locked, and its
// import is refused with a message saying it needs a key.
TEST(SwordRepository, ALockedModuleIsMarkedAndNotImported) {
  SKIP_WITHOUT_KJV;
  TempDir dir;
  MakeRepository(dir.File("repo"));
  std::string conf = ReadFileBytes(dir.File("repo/mods.d/engKJV2006eb.conf"));
  // 14 is the length of "[engKJV2006eb]", twelve letters and digits and two brackets. Only the
  // section name changes, so the copy still points at the same data files under a second module
  // name.
  conf.replace(conf.find("[engKJV2006eb]"), 14, "[lockedKJV]");
  dir.Write("repo/mods.d/lockedkjv.conf", conf + "\nCipherKey=\n");
  // The repository's packed index is made again so that it holds the new .conf, and this has to
  // happen before the listing is requested. With -C the paths inside start at mods.d and not at
  // the temporary folder.
  const std::string tar =
      "tar -C '" + dir.File("repo") + "' -czf '" + dir.File("repo") + "/mods.d.tar.gz' mods.d";
  ASSERT_EQ(std::system(tar.c_str()), 0);
  const PythonHttpServer server = PythonHttpServer::Serving(dir.File("repo"));

  std::ostringstream out, err;
  ASSERT_EQ(RunImport({"--repository", server.Url(), "--list"}, out, err), 0) << err.str();
  // Names are padded to the longest one plus two spaces: "lockedKJV" has nine letters and gets
  // five spaces, to reach the fourteen columns of "engKJV2006eb".
  EXPECT_NE(out.str().find("lockedKJV     en  King James Version  [locked: needs a key]\n"),
            std::string::npos)
      << out.str();
  // The line break directly after the description shows that the module that is not locked carries
  // no mark.
  EXPECT_NE(out.str().find("engKJV2006eb  en  King James Version\n"), std::string::npos);

  std::ostringstream importOut, importErr;
  EXPECT_EQ(RunImport({"--appdir", dir.File("app"), "--edition", "2", "--repository", server.Url(),
                       "lockedKJV"},
                      importOut, importErr),
            1);
  EXPECT_NE(importErr.str().find("is locked"), std::string::npos) << importErr.str();
  EXPECT_FALSE(fs::exists(dir.File("app/biblia_ing.dat")));
}

// Downloaded from the repository, the module gives the same edition as the
// installed one, and stays in the program's own SWORD folder.
TEST(SwordRepository, InstallsAModuleAndImportsIt) {
  SKIP_WITHOUT_KJV;
  TempDir dir;
  MakeRepository(dir.File("repo"));
  const PythonHttpServer server = PythonHttpServer::Serving(dir.File("repo"));
  std::ostringstream out, err;
  ASSERT_EQ(RunImport({"--appdir", dir.File("app"), "--edition", "2", "--repository", server.Url(),
                       "engKJV2006eb"},
                      out, err),
            0)
      << err.str();
  EXPECT_NE(out.str().find("from SWORD repository " + server.Url()), std::string::npos)
      << out.str();
  std::ostringstream installedOut;
  // Without --repository the same import reads the installed module, and its own folder keeps the
  // two editions apart for the comparison.
  ASSERT_EQ(RunImport({"--appdir", dir.File("installed"), "--edition", "2"}, installedOut, err), 0);
  // Compared inside EXPECT_TRUE so that a difference does not print two whole Bibles.
  EXPECT_TRUE(ReadFileBytes(dir.File("app/biblia_ing.dat")) ==
              ReadFileBytes(dir.File("installed/biblia_ing.dat")));

  // Only that module, nothing of the download's working folders.
  const std::vector<std::string> expected = {
      "mods.d/engKJV2006eb.conf",        std::string(kKjvData) + "/nt.bzs",
      std::string(kKjvData) + "/nt.bzv", std::string(kKjvData) + "/nt.bzz",
      std::string(kKjvData) + "/ot.bzs", std::string(kKjvData) + "/ot.bzv",
      std::string(kKjvData) + "/ot.bzz"};
  std::vector<std::string> files = FilesBelow(dir.File("app/sword"));
  std::vector<std::string> sortedExpected = expected;
  std::sort(sortedExpected.begin(), sortedExpected.end());
  // The whole lists must match, so one file too many fails the test just as a missing one does.
  EXPECT_EQ(files, sortedExpected);
  BibleBuilder builder;
  // The folder must also work as a library by itself, read without the repository.
  EXPECT_NO_THROW(ReadSwordFolderBible(dir.File("app/sword"), builder, "engKJV2006eb"));
}

// A repository that cannot be reached, or a download that breaks off half-way
// through a file: a plain message, and neither an edition nor a module (nor
// any half of one) is left behind; the edition already there stays.
TEST(SwordRepository, AFailedDownloadLeavesNothingBehind) {
  SKIP_WITHOUT_KJV;
  TempDir dir;
  MakeRepository(dir.File("repo"));
  // Serves the repository but breaks off while sending ot.bzz, one of the module's data files, so
  // the failure comes in the middle of an install.
  const PythonHttpServer cutting = PythonHttpServer::CuttingOff(dir.File("repo"), "ot.bzz");
  struct Case {
    const char* name;
    std::string url;
    std::string message;
  };
  // The second case uses the same server with a folder below the repository's root, where no
  // module index lies, and gets the same message as a closed port.
  const Case cases[] = {
      {"nothing listens there", testing::LocalHttpServer::ClosedSite(), "cannot be reached"},
      {"no repository at that address", cutting.Url("modules/"), "cannot be reached"},
      {"cut off half-way", cutting.Url(),
       "broke off before it was complete; nothing was installed"},
  };
  for (const auto& c : cases) {
    TempDir app;
    // Written under the name that edition 2 uses, so a failed import that opened its target too
    // early would destroy it.
    app.Write("biblia_ing.dat", "the edition that was there before\r\n");
    const auto start = std::chrono::steady_clock::now();
    std::ostringstream out, err;
    EXPECT_EQ(
        RunImport({"--appdir", app.Dir(), "--edition", "2", "--repository", c.url, "engKJV2006eb"},
                  out, err),
        1)
        << c.name;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << c.name << ": " << err.str();
    EXPECT_NE(err.str().find("Nothing was written to"), std::string::npos) << c.name;
    // A generous limit that only catches an import left waiting on a dead connection; the steady
    // clock is not moved by changes to the system time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << c.name;
    EXPECT_EQ(ReadFileBytes(app.File("biblia_ing.dat")), "the edition that was there before\r\n");
    // With the old edition as the only file, neither a partly downloaded module nor a working file
    // can have stayed.
    EXPECT_EQ(FilesBelow(app.Dir()), std::vector<std::string>{"biblia_ing.dat"}) << c.name;
  }
}

TEST(SwordRepository, AddressesAreCheckedBeforeAnyConnection) {
  // The scheme comes back in capitals, and the slash at the end of the path is dropped.
  const RepositoryAddress https =
      ParseRepositoryAddress("https://www.crosswire.org/ftpmirror/pub/sword/raw/");
  EXPECT_EQ(https.Type, "HTTPS");
  EXPECT_EQ(https.Host, "www.crosswire.org");
  EXPECT_EQ(https.Directory, "/ftpmirror/pub/sword/raw");
  // The port stays part of Host, and an address without a path gives "/" as its directory, not an
  // empty string.
  const RepositoryAddress local = ParseRepositoryAddress("http://127.0.0.1:8000");
  EXPECT_EQ(local.Host, "127.0.0.1:8000");
  EXPECT_EQ(local.Directory, "/");
  // In order: nothing at all, no scheme, an unsupported scheme, no host, a space in the host and a
  // "|" in the path.
  for (const char* bad : {"", "crosswire.org/raw", "gopher://x/y", "http:///raw", "http://a b/raw",
                          "http://host/raw|x"}) {
    EXPECT_THROW(ParseRepositoryAddress(bad), LumeiraError) << bad;
  }
}

}  // namespace
}  // namespace lumeira::ingest
