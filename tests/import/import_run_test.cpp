#include "import_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/cp1252.h"
#include "base/file_io.h"
#include "book_ids.h"
#include "import_test_support.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"
#include "scripture/edition_writer.h"
#include "support/temp_dir.h"

namespace lumeira::import {
namespace {

using lumeira::testing::TempDir;

TEST(ParseImportArguments, AcceptsTheDocumentedCommandLines) {
  struct Case {
    std::vector<std::string> args;
    std::string appDir;
    int edition;
    std::string source;
  };
  const Case cases[] = {
      {{"--appdir", "/tmp/x"}, "/tmp/x", 0, ""},
      {{"--appdir", "d", "--edition", "1", "acf.osis.xml"}, "d", 1, "acf.osis.xml"},
      {{"--edition", "1", "Modulo", "--appdir", "d"}, "d", 1, "Modulo"},
      {{"--appdir=d", "--edition", "3"}, "d", 3, ""},
      {{"--appdir", "d", "--edition", "2", "kjv.usfx.xml"}, "d", 2, "kjv.usfx.xml"},
  };
  for (const auto& c : cases) {
    const ImportOptions options = ParseImportArguments(c.args);
    EXPECT_EQ(options.AppDir, c.appDir);
    EXPECT_EQ(options.Edition, c.edition);
    EXPECT_EQ(options.Source, c.source);
  }
}

TEST(ParseImportArguments, RejectsWhatItCannotRun) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"--appdir"},
      {"--appdir", ""},
      {"--edition", "2"},
      {"--appdir", "d", "--edition"},
      {"--appdir", "d", "--edition", "4", "x"},
      {"--appdir", "d", "--edition", "1"},
      {"--appdir", "d", "source-without-edition"},
      {"--appdir", "d", "--edition", "1", "a", "b"},
      {"--appdir", "d", "--appdir", "e"},
      {"--appdir", "d", "--verbose"},
  };
  for (const auto& args : bad) {
    std::string joined;
    for (const auto& arg : args) joined += arg + " ";
    EXPECT_THROW(ParseImportArguments(args), UsageError) << joined;
  }
}

TEST(RunImport, BadCommandLineGivesUsageAndStatusTwo) {
  std::ostringstream out, err;
  EXPECT_EQ(RunImport({"--appdir", "d", "--edition", "1"}, out, err), 2);
  EXPECT_NE(err.str().find("Edition 1 (Portuguese) needs a SOURCE"), std::string::npos);
  EXPECT_NE(err.str().find("Usage:"), std::string::npos);
  EXPECT_TRUE(out.str().empty());

  std::ostringstream helpOut, helpErr;
  EXPECT_EQ(RunImport({"--help"}, helpOut, helpErr), 0);
  EXPECT_NE(helpOut.str().find("--edition 1 SOURCE"), std::string::npos);
}

// A complete Bible in OSIS or USFX: every chapter of the 66 books with two
// verses, the second of which names its book, chapter and verse. Books listed
// in `leaveOut` are not written.
std::string CompleteSource(bool osis, const std::set<int>& leaveOut = {}) {
  static const char* const kUsfm[] = {
      "GEN", "EXO", "LEV", "NUM", "DEU", "JOS", "JDG", "RUT", "1SA", "2SA", "1KI",
      "2KI", "1CH", "2CH", "EZR", "NEH", "EST", "JOB", "PSA", "PRO", "ECC", "SNG",
      "ISA", "JER", "LAM", "EZK", "DAN", "HOS", "JOL", "AMO", "OBA", "JON", "MIC",
      "NAM", "HAB", "ZEP", "HAG", "ZEC", "MAL", "MAT", "MRK", "LUK", "JHN", "ACT",
      "ROM", "1CO", "2CO", "GAL", "EPH", "PHP", "COL", "1TH", "2TH", "1TI", "2TI",
      "TIT", "PHM", "HEB", "JAS", "1PE", "2PE", "1JN", "2JN", "3JN", "JUD", "REV"};
  std::string xml = osis ? "<osis><osisText>" : "<usfx>";
  for (int book = 1; book <= kBookCount; ++book) {
    if (leaveOut.contains(book)) continue;
    const std::string id(OsisIdOf(book));
    xml += osis ? "<div type=\"book\" osisID=\"" + id + "\">"
                : "<book id=\"" + std::string(kUsfm[book - 1]) + "\">";
    for (int chapter = 1; chapter <= kChapterCounts[book - 1]; ++chapter) {
      const std::string c = std::to_string(chapter);
      if (osis) {
        xml += "<chapter osisID=\"" + id + "." + c + "\">";
        xml += "<verse osisID=\"" + id + "." + c + ".1\">Início &amp; <w>fim</w></verse>";
        xml += "<verse osisID=\"" + id + "." + c + ".2\">" + id + " " + c + ":2</verse>";
        xml += "</chapter>";
      } else {
        xml += "<c id=\"" + c + "\"/><p><v id=\"1\"/>Início &amp; <w>fim</w><ve/>";
        xml += "<v id=\"2\"/>" + id + " " + c + ":2<ve/></p>";
      }
    }
    xml += osis ? "</div>" : "</book>";
  }
  return xml + (osis ? "</osisText></osis>" : "</usfx>");
}

TEST(RunImport, WritesEditionOneFromOsisAndUsfxFiles) {
  for (const bool osis : {true, false}) {
    TempDir dir;
    const std::string source = dir.File(osis ? "acf.osis.xml" : "acf.usfx.xml");
    dir.Write(osis ? "acf.osis.xml" : "acf.usfx.xml", CompleteSource(osis));
    const std::string appDir = dir.File("app");  // made by the importer

    std::ostringstream out, err;
    ASSERT_EQ(RunImport({"--appdir", appDir, "--edition", "1", source}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("66 books, 1,189 headings, 2,378 verse lines"), std::string::npos)
        << out.str();
    EXPECT_FALSE(FileExists(appDir + "/biblia_ing.dat"));

    std::string text = ReadWholeFile(appDir + "/biblia_c.dat");
    EXPECT_EQ(text.find(W("Gênesis")), std::string::npos) << "edition 1 is stored scrambled";
    Descramble(text);
    EXPECT_TRUE(
        text.starts_with(W(">Gênesis 1 \r\n1 Início & fim\r\n2 Gen 1:2\r\n>Gênesis 2 \r\n")));
    EXPECT_NE(text.find(W("2 Mal 4:2\r\n+\r\n>Mateus 1 \r\n1 Início & fim\r\n")),
              std::string::npos);
    EXPECT_TRUE(text.ends_with(W(">Apocalipse 22 \r\n1 Início & fim\r\n2 Rev 22:2\r\n>\r\n")));
    const LayoutCounts counts = CountLayout(text);
    EXPECT_EQ(counts.Headings, 1189);
    EXPECT_EQ(counts.GreaterBytes, 1190u);
    EXPECT_EQ(counts.PlusBytes, 1u);
  }
}

TEST(RunImport, AnIncompleteSourceNamesWhatIsMissingAndWritesNothing) {
  TempDir dir;
  std::string xml = CompleteSource(true, {2, 57});
  // Ruth 3 goes too.
  const std::size_t ruth3 = xml.find("<chapter osisID=\"Ruth.3\">");
  xml.erase(ruth3, xml.find("</chapter>", ruth3) + 10 - ruth3);
  dir.Write("part.osis.xml", xml);

  std::ostringstream out, err;
  EXPECT_EQ(RunImport({"--appdir", dir.File("app"), "--edition", "1", dir.File("part.osis.xml")},
                      out, err),
            1);
  EXPECT_NE(err.str().find("(3 missing): Exodus (Exod, the whole book), Ruth 3, "
                           "Philemon (Phlm, the whole book)"),
            std::string::npos)
      << err.str();
  EXPECT_FALSE(FileExists(dir.File("app/biblia_c.dat")));
}

TEST(RunImport, UnreadableSourcesAreErrorsNamingThem) {
  TempDir dir;
  dir.Write("bible.txt", "not a bible");
  dir.Write("broken.usfx.xml", "<usfx><book id=\"GEN\">\n<c id=\"1\"/><v id=\"1\"");
  struct Case {
    std::string source;
    std::string message;
  };
  const Case cases[] = {
      {dir.File("missing.osis.xml"), "Source file not found: " + dir.File("missing.osis.xml")},
      {dir.File("bible.txt"), "a source file must be OSIS XML named *.osis.xml"},
      {dir.File("broken.usfx.xml"), dir.File("broken.usfx.xml") + ", line 2: tag never closed"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunImport({"--appdir", dir.File("app"), "--edition", "1", c.source}, out, err), 1);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace lumeira::import
