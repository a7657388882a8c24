/*
 * Runs the import command in process and checks its three answers: the status it returns (0 done,
 * 1 import failed, 2 bad command line), the text on its two streams and the files left in the
 * program directory. Many tests start from CompleteSource, a generated Bible that imports without
 * error, and change it with Replaced, substr or erase, so that the expected message follows from a
 * known change. OtherFiles then shows whether anything besides the source and the edition was left
 * behind. The edition is scrambled on disk, so a test that reads its text calls Descramble first.
 */
#include "importing/edition_import.h"
#include "lumeira_import/import_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <thread>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "import_test_support.h"
#include "importing/book_ids.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"
#include "scripture/edition_writer.h"
#include "support/failing_disk.h"
#include "support/temp_dir.h"

namespace lumeira::ingest {
namespace {

using lumeira::testing::TempDir;

// Options and SOURCE may come in any order, and a value may follow its option or be joined to it
// with "=". An empty Target means that no edition was asked for. Edition 3 is accepted here
// without a SOURCE and edition 2 with one, while edition 1 without one is refused in the next
// test.
TEST(ParseImportArguments, AcceptsTheDocumentedCommandLines) {
  struct Case {
    std::vector<std::string> args;
    std::string appDir;
    std::optional<Edition> edition;
    std::string source;
  };
  const Case cases[] = {
      {{"--appdir", "/tmp/x"}, "/tmp/x", std::nullopt, ""},
      {{"--appdir", "d", "--edition", "1", "acf.osis.xml"},
       "d",
       Edition::Portuguese,
       "acf.osis.xml"},
      {{"--edition", "1", "Modulo", "--appdir", "d"}, "d", Edition::Portuguese, "Modulo"},
      {{"--appdir=d", "--edition", "3"}, "d", Edition::Spanish, ""},
      {{"--appdir", "d", "--edition", "2", "kjv.usfx.xml"},
       "d",
       Edition::KingJames,
       "kjv.usfx.xml"},
  };
  for (const auto& c : cases) {
    const ImportOptions options = ParseImportArguments(c.args);
    EXPECT_EQ(options.AppDir, c.appDir);
    EXPECT_EQ(options.Target, c.edition);
    EXPECT_EQ(options.Source, c.source);
  }
}

// Each row has a single fault: a missing or empty value, an edition outside 1 to 3, edition 1 with
// no SOURCE, a SOURCE with no edition, a second SOURCE, a repeated option, an unknown option. The
// arguments are joined only to name the row when it fails.
TEST(ParseImportArguments, RejectsWhatItCannotRun) {
  const std::vector<std::vector<std::string>> bad = {
      {"--appdir"},
      {"--appdir", ""},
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
  // A usage error goes wholly to the error stream, so the output stream must stay empty. Status 2
  // sets it apart from the 1 of an import that was started and failed.
  EXPECT_EQ(RunImport({"--appdir", "d", "--edition", "1"}, out, err), 2);
  EXPECT_NE(err.str().find("Edition 1 (Portuguese) needs a SOURCE"), std::string::npos);
  EXPECT_NE(err.str().find("Usage:"), std::string::npos);
  EXPECT_TRUE(out.str().empty());

  std::ostringstream helpOut, helpErr;
  // Help is an answer and not an error: status 0, on the output stream, and given although
  // --appdir is absent.
  EXPECT_EQ(RunImport({"--help"}, helpOut, helpErr), 0);
  EXPECT_NE(helpOut.str().find("--edition 1 SOURCE"), std::string::npos);
}

// A complete Bible in OSIS or USFX: every chapter of the 66 books with two
// verses, the second of which names its book, chapter and verse. Books listed
// in `leaveOut` are not written.
std::string CompleteSource(bool osis, const std::set<int>& leaveOut = {}) {
  // Indexed by book - 1, so the order must match the numbering of OsisIdOf and kChapterCounts:
  // "GEN" is book 1, "MAT" book 40, "REV" book 66. A code moved here would put a book's chapters
  // under another book's name.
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
        // The first verse carries an accented letter, an entity and an inner element, so every
        // chapter exercises decoding and tag removal; it must come out as "Início & fim".
        xml += "<verse osisID=\"" + id + "." + c + ".1\">Início &amp; <w>fim</w></verse>";
        // The second verse spells out its own place, for example "Gen 1:2", which lets a test find
        // one verse in the source or the output. The USFX branch uses the OSIS id in this text as
        // well, so both formats must import to the same words.
        xml += "<verse osisID=\"" + id + "." + c + ".2\">" + id + " " + c + ":2</verse>";
        xml += "</chapter>";
      } else {
        // Here the verse marks are empty elements inside <p>, whereas the OSIS verse encloses its
        // text. That is why a file cut in mid-verse is reported as ending inside <p> for USFX and
        // inside <verse> for OSIS.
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
    // This must be checked before Descramble, which changes the string in place; afterwards the
    // book name is expected to be readable.
    EXPECT_EQ(text.find(W("Gênesis")), std::string::npos) << "edition 1 is stored scrambled";
    Descramble(text);
    EXPECT_TRUE(
        text.starts_with(W(">Gênesis 1 \r\n1 Início & fim\r\n2 Gen 1:2\r\n>Gênesis 2 \r\n")));
    // A line holding only "+" stands between the last chapter of Malachi and the first of Matthew,
    // and is the one plus sign counted below.
    EXPECT_NE(text.find(W("2 Mal 4:2\r\n+\r\n>Mateus 1 \r\n1 Início & fim\r\n")),
              std::string::npos);
    EXPECT_TRUE(text.ends_with(W(">Apocalipse 22 \r\n1 Início & fim\r\n2 Rev 22:2\r\n>\r\n")));
    // The source has 1,189 chapters with two verses each, hence the 2,378 verse lines reported
    // above. The ">" bytes number one more than the headings, 1,190, because the text closes with
    // a ">" on a line of its own.
    const LayoutCounts counts = CountLayout(text);
    EXPECT_EQ(counts.Headings, 1189);
    EXPECT_EQ(counts.GreaterBytes, 1190u);
    EXPECT_EQ(counts.PlusBytes, 1u);
  }
}

TEST(RunImport, AnIncompleteSourceNamesWhatIsMissingAndWritesNothing) {
  TempDir dir;
  // Books 2 and 57 are Exodus and Philemon. A book left out whole counts as one missing item,
  // however many chapters it has, so with Ruth 3 the message says 3, and it names them in book
  // order.
  std::string xml = CompleteSource(true, {2, 57});
  // Ruth 3 goes too.
  const std::size_t ruth3 = xml.find("<chapter osisID=\"Ruth.3\">");
  // The search for the closing tag starts at Ruth 3, so it finds that chapter's own end; 10 is the
  // length of "</chapter>", which has to go too or the markup would no longer balance.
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
      {dir.File("bible.txt"), "it is no Bible the program knows (it is not XML)"},
      {dir.File("broken.usfx.xml"), dir.File("broken.usfx.xml") + ", line 2: tag never closed"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunImport({"--appdir", dir.File("app"), "--edition", "1", c.source}, out, err), 1);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

// Changes the first occurrence only, in a copy, so one generated source can serve many cases. A
// pattern that is not found fails the test, as the source would otherwise be imported undamaged;
// the check is an EXPECT because ASSERT cannot be used in a function that returns a value.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The files of a folder other than those named.
std::vector<std::string> OtherFiles(const std::string& dir, const std::set<std::string>& known) {
  // Returns names and not a count, so a failed comparison with the empty list shows which file was
  // left. Folders directly inside are listed too, but not what they hold.
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (!known.contains(name)) others.push_back(name);
  }
  return others;
}

// A damaged source is refused: the message names the problem and its place,
// and the edition already in the program directory stays as it was, byte for
// byte, with no temporary file left beside it.
TEST(RunImport, RefusesADamagedSourceAndKeepsTheOldEdition) {
  const std::string osis = CompleteSource(true);
  const std::string usfx = CompleteSource(false);
  const std::string revelation22 = "<verse osisID=\"Rev.22.2\">Rev 2";
  struct Case {
    const char* name;
    bool osis;
    std::string xml;
    std::vector<std::string> messages;
  };
  // The cuts are measured from the start of a verse tag. In OSIS 30 characters keep the 25 of the
  // tag and "Rev 2"; in USFX 15 keep the 11 of the tag and "Rev ". Both end inside the text of the
  // last verse. For the numbers, 999999 is still reported as it stands, while 1234567 and
  // 2147483647 are both reported as 1000000, with the wording "1,000,000 or more".
  const Case cases[] = {
      {"cut inside the last chapter",
       true,
       osis.substr(0, osis.find(revelation22) + 30),
       {"the file ends inside <verse>", "its root element <osis> is never closed",
        "Nothing was written to"}},
      {"closing tags missing",
       true,
       osis.substr(0, osis.rfind("</osisText>")),
       {"the file ends inside <osisText>"}},
      {"USFX cut inside a verse",
       false,
       usfx.substr(0, usfx.find("<v id=\"2\"/>Rev 22:2") + 15),
       {"the file ends inside <p>", "root element <usfx>"}},
      {"verse 0",
       true,
       Replaced(osis, "<chapter osisID=\"Gen.1\">",
                "<chapter osisID=\"Gen.1\"><verse osisID=\"Gen.1.0\">Título</verse>"),
       {"(1 problem):\n  Genesis 1:0: verse number 0\n"}},
      {"verse 0 in USFX",
       false,
       Replaced(usfx, "<v id=\"2\"/>Exod 3:2", "<v id=\"0\"/>Exod 3:2"),
       {"Exodus 3:0: verse number 0"}},
      {"a verse given twice",
       true,
       Replaced(osis, "<verse osisID=\"Ruth.2.2\">",
                "<verse osisID=\"Ruth.2.1\">de novo</verse><verse osisID=\"Ruth.2.2\">"),
       {"Ruth 2:1: the verse is given twice"}},
      {"a huge verse number",
       true,
       Replaced(osis, "<verse osisID=\"Gen.1.2\">", "<verse osisID=\"Gen.1.1234567\">"),
       {"Genesis 1:1000000: verse number 1,000,000 or more (no chapter has more than 176 "
        "verses)"}},
      {"a verse number beyond any integer in USFX",
       false,
       Replaced(usfx, "<v id=\"2\"/>Gen 1:2", "<v id=\"2147483647\"/>Gen 1:2"),
       {"(1 problem):\n  Genesis 1:1000000: verse number 1,000,000 or more (no chapter"}},
      {"a huge verse number in USFX",
       false,
       Replaced(usfx, "<v id=\"2\"/>Gen 1:2", "<v id=\"999999\"/>Gen 1:2"),
       {"Genesis 1:999999: verse number 999,999"}},
      {"Latin-1 in a file that says UTF-8",
       true,
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
           Replaced(osis, "<verse osisID=\"Exod.1.1\">In\xC3\xAD",
                    "<verse osisID=\"Exod.1.1\">In\xED"),
       {"Exodus 1:1: text that is not UTF-8 (byte 0xED in \"Início & fim\")"}},
  };
  // Any recognisable bytes will do, as the test only asks that they survive. They are written
  // afresh for every case, so no case can profit from the state another left.
  const std::string old = "the edition that was there before\r\n";
  for (const auto& c : cases) {
    TempDir dir;
    const std::string name = c.osis ? "acf.osis.xml" : "acf.usfx.xml";
    dir.Write(name, c.xml);
    dir.Write("biblia_c.dat", old);
    std::ostringstream out, err;
    EXPECT_EQ(RunImport({"--appdir", dir.Dir(), "--edition", "1", dir.File(name)}, out, err), 1)
        << c.name;
    for (const auto& message : c.messages) {
      EXPECT_NE(err.str().find(message), std::string::npos) << c.name << ": " << err.str();
    }
    EXPECT_TRUE(ReadWholeFile(dir.File("biblia_c.dat")) == old) << c.name;
    EXPECT_EQ(OtherFiles(dir.Dir(), {name, "biblia_c.dat"}), std::vector<std::string>{}) << c.name;
  }
}

// Numbering that differs from the usual one is written, and named.
// The import's row of the table of failed writes (tests/core/failed_writes_test.cpp).
TEST(RunImport, AFullOrReadOnlyDiskIsReportedNamingTheEditionAndKeepsTheOldOne) {
  // The sources lie in a directory of their own, so filling or locking the disk under test affects
  // writing the edition and not reading the source.
  TempDir sources;
  sources.Write("acf.osis.xml", CompleteSource(true));
  sources.Write("acf.usfx.xml", CompleteSource(false));
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "on a full disk" : "in a read-only folder");
    lumeira::testing::FailingDisk disk;
    if (full && !disk.CanFill()) GTEST_SKIP() << "no tmpfs can be mounted here to fill";
    std::ostringstream out, err;
    // The first import runs while the disk still works and must succeed, so there is a real
    // edition to lose. The snapshot is taken after it, and the failed second import must leave the
    // contents equal to that snapshot.
    ASSERT_EQ(RunImport({"--appdir", disk.Dir(), "--edition", "1", sources.File("acf.osis.xml")},
                        out, err),
              0)
        << err.str();
    const auto before = lumeira::testing::Contents(disk.Dir());
    if (full) {
      disk.Fill();
    } else if (!disk.MakeReadOnly()) {
      GTEST_SKIP() << "neither a read-only mount nor chattr +i is possible here";
    }
    EXPECT_EQ(RunImport({"--appdir", disk.Dir(), "--edition", "1", sources.File("acf.usfx.xml")},
                        out, err),
              1);
    EXPECT_NE(err.str().find(disk.Dir() + "biblia_c.dat"), std::string::npos) << err.str();
    EXPECT_EQ(lumeira::testing::Contents(disk.Dir()), before);
  }
}

TEST(RunImport, NamesGapsAndShortChaptersAsWarnings) {
  TempDir dir;
  // Only the number changes, so verse 5 still reads "Gen 1:2" in the output. Numbers 2 to 4 become
  // the gap of three verses, each written as a line with its number and no text.
  dir.Write("acf.osis.xml", Replaced(CompleteSource(true), "<verse osisID=\"Gen.1.2\">",
                                     "<verse osisID=\"Gen.1.5\">"));
  std::ostringstream out, err;
  ASSERT_EQ(
      RunImport({"--appdir", dir.Dir(), "--edition", "1", dir.File("acf.osis.xml")}, out, err), 0)
      << err.str();
  EXPECT_NE(out.str().find("warning: verse numbers the source skips (each written as an empty "
                           "line): Genesis 1:2-4 (3 verses)\n"),
            std::string::npos)
      << out.str();
  // The count goes by the highest verse number: Genesis 1 holds two verses but is given as 5 of
  // 31. With two verses per chapter every chapter is short except Psalm 117, which has just two,
  // so 1,188 are short; 20 are named and 1,168 remain for the closing words.
  EXPECT_NE(out.str().find("warning: chapters with fewer verses than the King James "
                           "versification has (editions differ a little here): Genesis 1 (5 of "
                           "31), Genesis 2 (2 of 25), "),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find(", and 1,168 more\n"), std::string::npos) << out.str();
  std::string text = ReadWholeFile(dir.File("biblia_c.dat"));
  Descramble(text);
  EXPECT_TRUE(
      text.starts_with(W(">Gênesis 1 \r\n1 Início & fim\r\n2 \r\n3 \r\n4 \r\n5 Gen 1:2\r\n")));
}

TEST(RunImport, ReadsAFileInTheEncodingItsDeclarationNames) {
  TempDir dir;
  // The byte 0xED is the one refused above in a file declared as UTF-8; under this declaration it
  // is the letter í. Only Genesis 1:1 is rewritten, and the other verses keep their two-byte form,
  // so the check below looks at the first verse alone.
  const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" +
                             Replaced(CompleteSource(true), "<verse osisID=\"Gen.1.1\">In\xC3\xAD",
                                      "<verse osisID=\"Gen.1.1\">In\xED");
  dir.Write("acf.osis.xml", latin1);
  std::ostringstream out, err;
  ASSERT_EQ(
      RunImport({"--appdir", dir.Dir(), "--edition", "1", dir.File("acf.osis.xml")}, out, err), 0)
      << err.str();
  std::string text = ReadWholeFile(dir.File("biblia_c.dat"));
  Descramble(text);
  EXPECT_TRUE(text.starts_with(W(">Gênesis 1 \r\n1 Início & fim\r\n")));
}

// Core's file messages are Windows-1252 and paths are UTF-8: both must reach
// the terminal as UTF-8.
TEST(RunImport, MessagesAreUtf8) {
  TempDir dir;
  dir.Write("acf.osis.xml", CompleteSource(true));
  std::filesystem::create_directories(dir.File("pasta-ação"));
  // The program directory is given as the path of an existing file, so it cannot be created. The
  // accents in the path and in the message must both arrive intact in the same line.
  const std::string notAFolder = dir.File("pasta-ação/arquivo");
  dir.Write("pasta-ação/arquivo", "a file where the program directory should be");
  std::ostringstream out, err;
  EXPECT_EQ(
      RunImport({"--appdir", notAFolder, "--edition", "1", dir.File("acf.osis.xml")}, out, err), 1);
  EXPECT_NE(err.str().find("Não foi possível criar a pasta: " + notAFolder), std::string::npos)
      << err.str();
}

// Two imports into one program directory: each writes a temporary file of its
// own, so one edition wins whole and neither import fails on the other's file.
TEST(RunImport, TwoImportsAtOnceLeaveOneWholeEdition) {
  TempDir dir;
  const std::string first = CompleteSource(true);
  const std::string second =
      Replaced(CompleteSource(true), "Gen.1.1\">In\xC3\xAD", "Gen.1.1\">Come\xC3\xA7");
  dir.Write("first.osis.xml", first);
  dir.Write("second.osis.xml", second);
  const auto import = [&](const std::string& source) {
    std::ostringstream out, err;
    return RunImport({"--appdir", dir.Dir(), "--edition", "1", dir.File(source)}, out, err);
  };
  // Each source is first imported alone to learn the exact bytes it gives. They must differ, or
  // the comparison after each round could not tell a mixture from a whole edition.
  ASSERT_EQ(import("first.osis.xml"), 0);
  const std::string firstBytes = ReadWholeFile(dir.File("biblia_c.dat"));
  ASSERT_EQ(import("second.osis.xml"), 0);
  const std::string secondBytes = ReadWholeFile(dir.File("biblia_c.dat"));
  ASSERT_NE(firstBytes, secondBytes);

  // Repeated because the two threads may interleave differently each time. Both statuses are read
  // only after the joins, and start at -1, which is no status the command gives in these tests, so
  // one never set would show as a failure.
  for (int round = 0; round < 6; ++round) {
    int statusA = -1;
    int statusB = -1;
    std::thread a([&] { statusA = import("first.osis.xml"); });
    std::thread b([&] { statusB = import("second.osis.xml"); });
    a.join();
    b.join();
    EXPECT_EQ(statusA, 0) << "round " << round;
    EXPECT_EQ(statusB, 0) << "round " << round;
    const std::string bytes = ReadWholeFile(dir.File("biblia_c.dat"));
    EXPECT_TRUE(bytes == firstBytes || bytes == secondBytes) << "round " << round;
    EXPECT_EQ(OtherFiles(dir.Dir(), {"first.osis.xml", "second.osis.xml", "biblia_c.dat"}),
              std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace lumeira::ingest

namespace lumeira::ingest {
namespace {

// A cancelled import throws before it writes: the old edition stays whole
// and no temporary file is left.
TEST(ImportEditionFrom, ACancelledImportWritesNothing) {
  TempDir dir;
  dir.Write("acf.xml", CompleteSource(true));
  dir.Write("biblia_c.dat", "old\r\n");
  // The flag is set before the call and the source is complete, so cancelling is the only reason
  // to stop. The options keep its address, so it has to outlive the import.
  std::atomic<bool> cancel{true};
  RepositoryOptions options;
  options.Cancel = &cancel;
  std::ostringstream out;
  EXPECT_THROW(
      ImportEditionFrom({Edition::Portuguese, dir.File("acf.xml"), "", dir.Dir()}, out, options),
      ImportCancelled);
  EXPECT_EQ(ReadFileBytes(dir.File("biblia_c.dat")), "old\r\n");
  EXPECT_EQ(OtherFiles(dir.Dir(), {"acf.xml", "biblia_c.dat"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace lumeira::ingest
