/*
 * Runs the study imports end to end: a test gives RunImport an application folder of its own, then
 * reads back the .dat files written there and the messages. Import checks the exit status and
 * returns those messages, while Lines, Fields and Entries take the written files apart again. For
 * failure cases CommentaryCopy builds a library from an installed module, with a changed .conf or
 * damaged index files, and its path is given as the source. The tests that import check for
 * installed modules first and skip without them. ParseImportArguments is tested alone, with no
 * import behind it.
 */
#include "importing/study_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "base/errors.h"
#include "base/file_io.h"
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

// GTEST_SKIP returns from the function it stands in, so this works only directly in a test's body,
// before anything is set up; in a helper it would leave just the helper. The loop stops at the
// first missing module and names that one.
#define SKIP_WITHOUT_MODULES(...)                                                     \
  for (const char* name : {__VA_ARGS__}) {                                            \
    if (!SwordModuleInstalled(name))                                                  \
      GTEST_SKIP() << "SWORD module " << name << " is not installed (Debian package " \
                   << DebianPackageOf(name) << ")";                                   \
  }

// Splits at CRLF only, so a lone "\n" stays inside its line. Empty lines are kept, but a closing
// CRLF adds no empty line after it: "a\r\n\r\nb\r\n" gives "a", "" and "b". The line counts
// checked below rely on that.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // After a last line without CRLF this goes two past the end of the text, which is why the loop
    // tests with < and not with !=.
    start = end + 2;
  }
  return lines;
}

// Splits at tabs and keeps empty fields, so "H1\t\tx" gives three fields and an empty line gives
// one. A field's index therefore stays the same when one before it is empty.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    // Without a further tab, tab is npos and the length is still larger than what is left; substr
    // cuts it at the end of the line.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// A commentary file's entries: header line -> paragraphs.
std::map<std::string, std::vector<std::string>> Entries(const std::string& text) {
  // The map sorts headers as text, so the order of the entries in the file cannot be checked
  // through it, and a header written twice counts once in size().
  std::map<std::string, std::vector<std::string>> entries;
  std::string header;
  const std::vector<std::string> lines = Lines(text);
  // Starts at 2 to pass over the format line and the line with the module's name and description.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (lines[i].starts_with('@')) {
      header = lines[i];
      // Makes the entry even when no paragraph follows, so a header without text is still counted.
      // A repeated header keeps its earlier paragraphs, and the new ones are added after them.
      entries[header];
    } else {
      entries[header].push_back(lines[i]);
    }
  }
  return entries;
}

// Returns both streams joined, standard output first, so a caller can look for a message without
// knowing which one carries it. A wrong status is reported with the whole output, but the test
// goes on.
std::string Import(const std::vector<std::string>& args, int expectedStatus = 0) {
  std::ostringstream out, err;
  const int status = RunImport(args, out, err);
  EXPECT_EQ(status, expectedStatus) << out.str() << err.str();
  return out.str() + err.str();
}

// Both lexicons whole: every number from 1 to the last has its line of six
// fields, in order, and H430 and G26 read as the modules give them.
TEST(StudyImport, WritesBothStrongsLexiconsWhole) {
  SKIP_WITHOUT_MODULES(kHebrewLexiconModule, kGreekLexiconModule);
  TempDir dir;
  Import({"--appdir", dir.File("app"), "--lexicons"});
  struct Lexicon {
    const char* File;
    char Letter;
    std::size_t Count;
    const char* Description;
  };
  for (const Lexicon& lexicon :
       {Lexicon{"strong_hebrew.dat", 'H', 8674, "Strongs Real Hebrew Bible Dictionary"},
        Lexicon{"strong_greek.dat", 'G', 5624, "Strong's Greek Dictionary of Bible Words"}}) {
    const std::vector<std::string> lines = Lines(ReadWholeFile(dir.File("app/") + lexicon.File));
    // Two lines stand before the entries. This has to be an ASSERT, since the next checks index
    // into lines and would read past the end of a file that came out empty.
    ASSERT_EQ(lines.size(), lexicon.Count + 2) << lexicon.File;
    EXPECT_EQ(lines[0], "LUMEIRA LEXICON 1");
    EXPECT_EQ(lines[1], lexicon.Description);
    std::size_t withoutWord = 0;  // the numbers Strong left unused ("Not Used")
    for (std::size_t i = 2; i < lines.size(); ++i) {
      const std::vector<std::string> fields = Fields(lines[i]);
      ASSERT_EQ(fields.size(), 6u) << lines[i];
      // The first entry is at index 2, so i - 1 is its number: index 2 must hold H1 and index 8675
      // the last one, H8674. A number left out or written twice shows at the first line that is
      // out of step.
      ASSERT_EQ(fields[0], lexicon.Letter + std::to_string(i - 1)) << "every number, in order";
      if (fields[1].empty()) {
        ++withoutWord;
        EXPECT_NE(fields[5].find("Not Used"), std::string::npos) << lines[i];
      }
    }
    // One upper bound serves both lexicons: at most 109 numbers may lack a word. Without it, a
    // reader that lost the words of many entries could pass wherever the definition holds "Not
    // Used".
    EXPECT_LT(withoutWord, 110u) << lexicon.File;
  }
  // Entry n stands at index n + 1, after the two opening lines, so H430 is read from index 431.
  // Each call reads the file again, and Fields returns copies, so nothing refers to the temporary
  // lines.
  const auto entry = [&](const char* file, std::size_t number) {
    return Fields(Lines(ReadWholeFile(dir.File("app/") + file))[number + 1]);
  };
  const std::vector<std::string> h430 = entry("strong_hebrew.dat", 430);
  EXPECT_EQ(h430[1], "אלהים");
  EXPECT_EQ(h430[2], "'ĕlôhîym");
  EXPECT_EQ(h430[3], "el-o-heem'");
  EXPECT_EQ(h430[4], "gods in the ordinary sense");
  EXPECT_TRUE(h430[5].starts_with("Plural of H433; gods in the ordinary sense;")) << h430[5];
  const std::vector<std::string> g26 = entry("strong_greek.dat", 26);
  EXPECT_EQ(g26[1], "ἀγάπη");
  EXPECT_EQ(g26[2], "agápē");
  EXPECT_EQ(g26[3], "ag-ah'-pay");
  EXPECT_EQ(g26[4], "love, i.e. affection or benevolence");
  // The doubled backslash stands for two characters in the file, a backslash and an n. A break
  // inside a definition is written that way so that the entry stays on one line.
  EXPECT_TRUE(g26[5].starts_with("from G25;\\nlove, i.e. affection")) << g26[5];
}

// MHCC's .conf names zCom4 while its files are zCom: read as zCom, with a
// section over linked verses and the introductions in place.
TEST(StudyImport, ReadsMhccWithTheDriverItsFilesFit) {
  SKIP_WITHOUT_MODULES("MHCC");
  TempDir dir;
  const std::string report = Import({"--appdir", dir.File("app"), "--commentary", "MHCC"});
  EXPECT_NE(report.find("note: zCom4 in its .conf, files of zCom; read as zCom"), std::string::npos)
      << report;
  const std::string text = ReadWholeFile(dir.File("app/Comentarios/mhcc.dat"));
  // Pins the exact start of the file: CRLF endings, the tab between name and description, and a
  // first header giving book 1, chapter 1, verses 1 to 2. The introduction to Genesis comes under
  // that header as a paragraph marked "#".
  EXPECT_TRUE(
      text.starts_with("LUMEIRA COMMENTARY 1\r\nMHCC\tMatthew Henry's Concise Commentary "
                       "on the Whole Bible\r\n@1 1 1 2\r\n# Genesis\r\n"));
  const auto entries = Entries(text);
  EXPECT_GT(entries.size(), 4000u);
  // Genesis 1:8 lies inside the section of verses 6 to 13.
  const auto section = entries.find("@1 1 6 13");
  // Stops the test here when the section is missing, because the lines below dereference the
  // iterator.
  ASSERT_NE(section, entries.end());
  EXPECT_EQ(section->second.front(), "Verses 6-13");
  EXPECT_TRUE(section->second[1].starts_with("The earth was emptiness, but by a word spoken"));
  // John 3 opens with the chapter's outline; the module's first entry, which
  // it gives verses 1-8, comments on the discourse up to verse 21 (John 3:16
  // among them), and its verses 9-21 are empty.
  const auto john3 = entries.find("@43 3 1 8");
  ASSERT_NE(john3, entries.end());
  EXPECT_EQ(john3->second[0], "# Chapter 3");
  std::string joined;
  // The outline and the comment are separate paragraphs, so they are joined and the phrase may
  // stand in any one of them.
  for (const auto& paragraph : john3->second) joined += paragraph + "\n";
  EXPECT_NE(joined.find("God so loved the world"), std::string::npos);
  EXPECT_NE(entries.find("@43 3 22 36"), entries.end());
}

TEST(StudyImport, ReadsScofieldAndTheTreasuryOfDavid) {
  SKIP_WITHOUT_MODULES("Scofield", "TDavid");
  TempDir dir;
  const std::string report =
      Import({"--appdir", dir.File("app"), "--commentary", "Scofield", "TDavid"});
  EXPECT_EQ(report.find("note:"), std::string::npos) << "both .conf files name their driver";
  const auto scofield = Entries(ReadWholeFile(dir.File("app/Comentarios/scofield.dat")));
  EXPECT_GT(scofield.size(), 3000u);
  const auto born = scofield.find("@43 3 3 3");
  ASSERT_NE(born, scofield.end());
  std::string joined;
  for (const auto& paragraph : born->second) joined += paragraph + "\n";
  // A reference is written as [[book chapter:verse|shown text]]. The shown text lists verses 3, 5
  // and 6, while the target holds only the first of them, John 3:3 as "43 3:3".
  EXPECT_NE(joined.find("[[43 3:3|John 3:3,5,6]]"), std::string::npos) << joined;

  const auto david = Entries(ReadWholeFile(dir.File("app/Comentarios/tdavid.dat")));
  EXPECT_EQ(david.size(), 151u);
  const auto psalm23 = david.find("@19 23 1 1");
  ASSERT_NE(psalm23, david.end());
  EXPECT_EQ(psalm23->second.front(), "# Psalm 23 OVERVIEW");
}

// A copy of an installed commentary in a library folder of its own, its
// .conf changed by `edit`, its index files by `damage`.
std::string CommentaryCopy(const TempDir& dir, const std::string& conf, const std::string& data,
                           const std::function<void(std::string&)>& edit,
                           const std::function<void(const fs::path&)>& damage = {}) {
  const fs::path library = dir.File("library");
  fs::create_directories(library / "mods.d");
  // The copy below would create only the last folder of its target and fail where the parents are
  // missing, so the whole path is made first.
  fs::create_directories(library / data);
  fs::copy(fs::path(lumeira::testing::kSystemSwordLibrary) / data, library / data,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::string text =
      ReadWholeFile(std::string(lumeira::testing::kSystemSwordLibrary) + "/mods.d/" + conf);
  edit(text);
  // The stream is a temporary that closes at the end of this statement, so the .conf is complete
  // on disk before damage runs and before the path is returned.
  std::ofstream(library / "mods.d" / conf) << text;
  // The default is an empty std::function, and calling that would throw std::bad_function_call.
  if (damage) damage(library / data);
  return library.string();
}

// Changes the first occurrence only. A text that is not found must fail the test, or the case
// would run on an unchanged .conf. The ASSERT leaves only this function, so the caller still goes
// on with the text as it was.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

TEST(StudyImport, AWrongDriverIsFixedAndADamagedModuleRefused) {
  SKIP_WITHOUT_MODULES("TDavid");
  {
    // The other way round: zCom named over files of zCom4.
    TempDir dir;
    const std::string library =
        CommentaryCopy(dir, "tdavid.conf", "modules/comments/zcom/tdavid",
                       [](std::string& conf) { Replace(conf, "ModDrv=zCom4", "ModDrv=zCom"); });
    const std::string report = Import({"--appdir", dir.File("app"), "--commentary", library});
    EXPECT_NE(report.find("note: zCom in its .conf, files of zCom4; read as zCom4"),
              std::string::npos)
        << report;
    // The same count as the untouched module gives in the test above, so the replaced driver finds
    // all the entries and not just some of them.
    EXPECT_EQ(Entries(ReadWholeFile(dir.File("app/Comentarios/tdavid.dat"))).size(), 151u);
  }
  {
    // An index cut short fits no driver.
    TempDir dir;
    const std::string library = CommentaryCopy(
        dir, "tdavid.conf", "modules/comments/zcom/tdavid", [](std::string&) {},
        [](const fs::path& data) { fs::resize_file(data / "ot.czv", 1000); });
    const std::string report = Import({"--appdir", dir.File("app"), "--commentary", library}, 1);
    // The message gives the size with a thousands separator, so the 1000 bytes left by resize_file
    // appear as "1,000".
    EXPECT_NE(report.find("SWORD module TDavid cannot be read: its .conf names the driver zCom4, "
                          "but its index files (ot.czv 1,000 bytes"),
              std::string::npos)
        << report;
    EXPECT_FALSE(fs::exists(dir.File("app/Comentarios/tdavid.dat")));
  }
  {
    // Index files of the right size that point at nothing: no entry at all.
    TempDir dir;
    const std::string library = CommentaryCopy(
        dir, "tdavid.conf", "modules/comments/zcom/tdavid", [](std::string&) {},
        [](const fs::path& data) {
          for (const char* index : {"ot.czv", "nt.czv"}) {
            // The size has to be taken before the stream opens, because opening with trunc empties
            // the file. Writing back the same number of zero bytes keeps the check on file sizes
            // satisfied, so the import gets as far as looking for entries.
            const auto size = fs::file_size(data / index);
            std::ofstream(data / index, std::ios::binary | std::ios::trunc)
                << std::string(size, '\0');
          }
        });
    const std::string report = Import({"--appdir", dir.File("app"), "--commentary", library}, 1);
    EXPECT_NE(report.find("SWORD module TDavid has no commentary entry at all; nothing was "
                          "written."),
              std::string::npos)
        << report;
    EXPECT_FALSE(fs::exists(dir.File("app/Comentarios/tdavid.dat")));
  }
}

TEST(StudyImport, WrongKindsAndMissingModulesAreNamed) {
  SKIP_WITHOUT_MODULES(kKjvModule, kHebrewLexiconModule);
  TempDir dir;
  // All four failing imports share this folder, so the last check also shows that none of them
  // left a Hebrew lexicon in it.
  const std::string app = dir.File("app");
  EXPECT_NE(Import({"--appdir", app, "--commentary", kKjvModule}, 1)
                .find("SWORD module engKJV2006eb is a Bible, not a commentary"),
            std::string::npos);
  EXPECT_NE(Import({"--appdir", app, "--lexicons", "Nave"}, 1)
                .find("SWORD module Nave is neither a Bible, a Strong's lexicon nor a commentary"),
            std::string::npos);
  EXPECT_NE(Import({"--appdir", app, "--commentary", "NoSuchCommentary"}, 1)
                .find("SWORD module NoSuchCommentary is not installed. Commentaries there: "),
            std::string::npos);
  // A lexicon of no entry: its index files empty.
  const fs::path library = dir.File("library");
  fs::create_directories(library / "mods.d");
  fs::create_directories(library / "modules/lexdict/zld/strongshebrew");
  for (const char* file : {"dict.idx", "dict.dat", "dict.zdx", "dict.zdt"}) {
    // Opening the stream is enough to create the file with no bytes in it; the temporary closes at
    // once.
    std::ofstream(library / "modules/lexdict/zld/strongshebrew" / file);
  }
  // The installed .conf is copied unchanged, so the module is still found under its real name and
  // only its data is empty.
  fs::copy_file(std::string(lumeira::testing::kSystemSwordLibrary) + "/mods.d/strongshebrew.conf",
                library / "mods.d/strongshebrew.conf");
  EXPECT_NE(Import({"--appdir", app, "--lexicons", library.string()}, 1)
                .find("SWORD module StrongsHebrew has no entry keyed by a Strong's number"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(app + "/strong_hebrew.dat"));
}

TEST(ParseImportArguments, TakesLexiconsCommentariesAndRepositoryModules) {
  const ImportOptions lexicons = ParseImportArguments({"--appdir", "d", "--lexicons"});
  EXPECT_TRUE(lexicons.Lexicons);
  // With --lexicons the list of sources may be empty, whereas --commentary without a source is
  // refused below.
  EXPECT_TRUE(lexicons.Sources.empty());
  const ImportOptions commentaries =
      ParseImportArguments({"--commentary", "MHCC", "/tmp/scofield.zip"});
  EXPECT_TRUE(commentaries.Commentary);
  EXPECT_EQ(commentaries.Sources, (std::vector<std::string>{"MHCC", "/tmp/scofield.zip"}));
  const ImportOptions repository = ParseImportArguments({"--repository", "http://x/raw", "MHCC"});
  // Without --edition no target is set, and the module's name goes into Source, not into Sources,
  // which holds the list given to --commentary.
  EXPECT_FALSE(repository.Target);
  EXPECT_EQ(repository.Source, "MHCC");
  // In order: no source for --commentary, two kinds at once, an edition number for a commentary, a
  // repository with neither a module nor --list, and --commentary together with --repository.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--commentary"},
           {"--lexicons", "--commentary", "MHCC"},
           {"--edition", "2", "--commentary", "MHCC"},
           {"--repository", "http://x/raw"},
           {"--commentary", "MHCC", "--repository", "http://x/raw"},
       }) {
    EXPECT_THROW(ParseImportArguments(bad), UsageError) << bad.front();
  }
}

// A repository offers its Bible, lexicon and commentary apart, and a module
// named without an edition is imported where its kind belongs.
TEST(StudyImport, ARepositoryListsEveryKindAndImportsACommentary) {
  SKIP_WITHOUT_MODULES(kKjvModule, kGreekLexiconModule, "Scofield");
  TempDir dir;
  MakeSwordRepository(dir.File("repo"), {"engKJV2006eb.conf", "strongsgreek.conf", "scofield.conf"},
                      {"modules/texts/ztext/engKJV2006eb", "modules/lexdict/zld/strongsgreek",
                       "modules/comments/zcom/scofield"});
  // Has to outlive every import below, since each one fetches from it.
  PythonHttpServer server = PythonHttpServer::Serving(dir.File("repo"));
  const std::string list = Import({"--repository", server.Url(), "--list"});
  // The kind is padded to twelve columns, so "Bible" is followed by seven spaces and "commentary"
  // by two.
  EXPECT_NE(list.find("Bible       engKJV2006eb"), std::string::npos) << list;
  EXPECT_NE(list.find("lexicon     StrongsGreek"), std::string::npos) << list;
  EXPECT_NE(list.find("commentary  Scofield"), std::string::npos) << list;
  EXPECT_LT(list.find("Bible"), list.find("lexicon"));

  const std::string app = dir.File("app");
  const std::string report = Import({"--appdir", app, "--repository", server.Url(), "Scofield"});
  EXPECT_GT(Entries(ReadWholeFile(app + "/Comentarios/scofield.dat")).size(), 3000u) << report;
  // The downloaded module stays in the application folder's own sword library beside the
  // commentary made from it.
  EXPECT_TRUE(fs::exists(app + "/sword/mods.d/scofield.conf")) << report;
  // A commentary's kind settles where it goes, but a Bible could fill any of three editions, so it
  // is refused until one is chosen.
  EXPECT_NE(Import({"--appdir", app, "--repository", server.Url(), "engKJV2006eb"}, 1)
                .find("is a Bible: it becomes an edition (1, 2 or 3), chosen with --edition N."),
            std::string::npos);
}

}  // namespace
}  // namespace lumeira::ingest
