/*
 * Checks the import of Bibles in Zefania XML at three levels: telling the format from the root
 * element, reading the markup in a small hand-written text, and running the whole import command.
 * The command tests use a large input built here: the installed King James module is read through
 * BibleBuilder, written out as marked-up Zefania and kept for reuse. One test expects that text to
 * yield the same edition as the module; the other spoils copies of it and expects a refusal. Both
 * need the module, so they skip before asking for the text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/file_io.h"
#include "import_test_support.h"
#include "importing/bible_builder.h"
#include "importing/bible_source.h"
#include "importing/edition_import.h"
#include "importing/sword_modules.h"
#include "importing/sword_source.h"
#include "importing/zefania_reader.h"
#include "lumeira_import/import_command.h"
#include "scripture/data_files.h"
#include "support/temp_dir.h"

namespace lumeira::ingest {
namespace {

using lumeira::testing::TempDir;

// Goes through the text once, character by character, so the ampersand of an entity just written
// is not escaped a second time. Quotes are left alone, which suits text between tags but not an
// attribute value.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// The King James text as a Zefania file, with the markup such files carry
// around and inside verses: the file's description, headings, Strong's marks
// on the first word, styles, notes and line breaks. None of it changes a verse.
std::string KjvAsZefania() {
  BibleBuilder builder;
  ReadSwordBible(kKjvModule, builder);
  const SourceBible bible = builder.Build();
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!--Visit the online documentation-->\n"
      "<XMLBIBLE xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" biblename=\"KJV\">\n"
      "<INFORMATION><title>King James Version</title><language>ENG</language></INFORMATION>\n";
  // Runs on through the whole Bible without a reset, so the marks fall on changing verse numbers
  // and also combine: the 15th verse gets a Strong's mark and a line break, the 21st a Strong's
  // mark and a style.
  int count = 0;
  for (const auto& book : bible.Books) {
    xml += "<BIBLEBOOK bnumber=\"" + std::to_string(book.Number) + "\" bname=\"B\">\n";
    for (const auto& chapter : book.Chapters) {
      xml += "<CHAPTER cnumber=\"" + std::to_string(chapter.Number) + "\">";
      xml += "<CAPTION vref=\"1\">Heading " + std::to_string(chapter.Number) + "</CAPTION>\n";
      for (const auto& verse : chapter.Verses) {
        // Escaping has to come before any markup is added, or the tags themselves would be escaped
        // and read back as verse text.
        std::string text = Escaped(verse.Text);
        const auto space = text.find(' ');
        ++count;
        // A verse of one word has no space to end the first word at, so it goes without the mark.
        if (space != std::string::npos && count % 3 == 0) {
          text = "<gr str=\"" + std::to_string(count) + "\">" + text.substr(0, space) + "</gr>" +
                 text.substr(space);
        }
        // The break stands in for a space, so the reader must turn it back into one for the verse
        // to stay the same. This step has to follow the Strong's mark, whose tag holds a space but
        // always has the verse's own spaces after it, and precede the style and the note, whose
        // spaces could be found instead.
        if (const auto last = text.rfind(' '); last != std::string::npos && count % 5 == 0) {
          text.replace(last, 1, "<BR art=\"x-nl\" />");
        }
        if (count % 7 == 0) text = "<STYLE css=\"color:#800\">" + text + "</STYLE>";
        // Added last, so the note stands after the verse and outside any style; its words must all
        // vanish on reading.
        if (count % 11 == 0) text += "<NOTE type=\"x-studynote\">a <b>note</b> 1:2</NOTE>";
        xml += "<VERS vnumber=\"" + std::to_string(verse.Number) + "\">" + text + "</VERS>\n";
      }
      xml += "</CHAPTER>\n";
    }
    xml += "</BIBLEBOOK>\n";
  }
  // A book beyond the 66 (the apocrypha come after them).
  xml +=
      "<BIBLEBOOK bnumber=\"67\" bname=\"Tobit\"><CHAPTER cnumber=\"1\">"
      "<VERS vnumber=\"1\">Tobit</VERS></CHAPTER></BIBLEBOOK>\n";
  return xml + "</XMLBIBLE>\n";
}

// Builds the text on the first call and hands the same string to later callers, so the module is
// read and marked up once per run of the program.
const std::string& KjvZefania() {
  static const std::string xml = KjvAsZefania();
  return xml;
}

// Changes the first occurrence only, in a copy, so the shared King James text stays whole for the
// next case. A missing pattern fails the test but still returns the text unchanged; EXPECT is used
// because ASSERT cannot stand in a function that returns a value.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in, which has
// to be the test body.
#define SKIP_WITHOUT_KJV                                                                \
  if (!SwordModuleInstalled(kKjvModule))                                                \
  GTEST_SKIP() << "SWORD module " << kKjvModule << " is not installed (Debian package " \
               << DebianPackageOf(kKjvModule) << ")"

// A Zefania file made from the King James module gives, byte for byte, the
// edition the module itself gives, whatever the file's name.
TEST(ZefaniaImport, GivesTheEditionTheModuleGives) {
  SKIP_WITHOUT_KJV;
  TempDir dir;
  dir.Write("bible.xml", KjvZefania());
  // Both runs import as edition 2 and so write the same file name; separate program directories
  // keep the second from replacing the first.
  std::ostringstream moduleOut, zefaniaOut, err;
  ASSERT_EQ(RunImport({"--appdir", dir.File("module"), "--edition", "2"}, moduleOut, err), 0)
      << err.str();
  ASSERT_EQ(RunImport({"--appdir", dir.File("zefania"), "--edition", "2", dir.File("bible.xml")},
                      zefaniaOut, err),
            0)
      << err.str();
  EXPECT_NE(zefaniaOut.str().find("from Zefania XML file " + dir.File("bible.xml")),
            std::string::npos);
  EXPECT_NE(zefaniaOut.str().find("left out, not among the 66 books: Tobit (book 67)"),
            std::string::npos)
      << zefaniaOut.str();
  EXPECT_NE(zefaniaOut.str().find("66 books, 1,189 headings, 31,102 verse lines"),
            std::string::npos)
      << zefaniaOut.str();
  // Compared inside EXPECT_TRUE so that a difference does not print two whole Bibles.
  EXPECT_TRUE(ReadFileBytes(dir.File("module/biblia_ing.dat")) ==
              ReadFileBytes(dir.File("zefania/biblia_ing.dat")));
}

// What the Zefania reader makes of the markup inside a verse.
TEST(ReadZefania, KeepsTheVerseTextOnly) {
  const std::string xml =
      "<XMLBIBLE><BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">"
      "<PROLOG>Introduction</PROLOG><CAPTION>The creation</CAPTION>"
      "<VERS vnumber=\"1\">In the <gr str=\"7225\">beginning</gr><NOTE>Or, <STYLE>first</STYLE>"
      "</NOTE> God<BR/>created.</VERS>"
      "<VERS vnumber=\"2-3\"><STYLE fs=\"italic\">Bridged</STYLE> &amp; <XREF fscope=\"x\"/>"
      "done<REMARK>r</REMARK>.</VERS><VERS vnumber=\"4\"/>"
      "</CHAPTER></BIBLEBOOK></XMLBIBLE>";
  BibleBuilder builder;
  ReadZefania(xml, "x.xml", builder);
  // The bridge 2-3 puts its whole text in verse 2 and leaves verse 3 present but empty, as the
  // empty element does for verse 4. In verse 1 the note goes together with the style nested in it,
  // and the line break becomes the space before "created."
  const std::map<testing::VerseId, std::string> expected = {
      {{1, 1, 1}, "In the beginning God created."},
      {{1, 1, 2}, "Bridged & done."},
      {{1, 1, 3}, ""},
      {{1, 1, 4}, ""},
  };
  EXPECT_EQ(testing::VerseTexts(builder.Build()), expected);
}

TEST(KindOfXml, KnowsTheFormatByItsRootElement) {
  struct Case {
    const char* xml;
    SourceKind kind;
  };
  // What precedes the root must not mislead: an XML declaration, a comment, a byte order mark or a
  // DOCTYPE. A namespace prefix on the root is accepted too, while another root, plain text and
  // empty input are all Unknown.
  const Case cases[] = {
      {"<?xml version=\"1.0\"?><!-- a comment --><osis xmlns=\"x\"><osisText/></osis>",
       SourceKind::OsisFile},
      {"<osis:osis xmlns:osis=\"x\"/>", SourceKind::OsisFile},
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<usfx><book id=\"GEN\"/></usfx>",
       SourceKind::UsfxFile},
      {"<!DOCTYPE XMLBIBLE>\n<XMLBIBLE biblename=\"ACF\"><BIBLEBOOK bnumber=\"1\"/></XMLBIBLE>",
       SourceKind::ZefaniaFile},
      {"<html><body>Not found</body></html>", SourceKind::Unknown},
      {"In the beginning", SourceKind::Unknown},
      {"", SourceKind::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(KindOfXml(c.xml), c.kind) << c.xml;
}

// A damaged Zefania file is refused as the OSIS and USFX ones are: the message
// names the problem and its place, the edition already there stays byte for
// byte, and no temporary file is left beside it.
TEST(ZefaniaImport, RefusesADamagedFileAndKeepsTheOldEdition) {
  SKIP_WITHOUT_KJV;
  const std::string& kjv = KjvZefania();
  // Must match the generated text exactly, including the line break between the two tags. Naming
  // the book makes it unique, so the extra verse 2 lands in Ruth and the chapter's own verse 2
  // becomes the repeat.
  const std::string ruth2 = "<BIBLEBOOK bnumber=\"8\" bname=\"B\">\n<CHAPTER cnumber=\"1\">";
  struct Case {
    const char* name;
    std::string xml;
    std::vector<std::string> messages;
  };
  // The first cut adds 7, the length of the closing verse tag, so the text stops after a complete
  // verse with its chapter still open. Patterns without a book hit Genesis, where they first
  // occur. The huge numbers are expected back as 1,000,000, the value at which reading them stops,
  // and the bridge 2-1234567 is reported at 177, the first number past the limit of 176.
  const Case cases[] = {
      {"cut off half-way",
       kjv.substr(0, kjv.find("</VERS>", kjv.size() / 2) + 7),
       {"the file ends inside <", "root element <XMLBIBLE> is never closed",
        "Nothing was written"}},
      {"closing tags missing",
       kjv.substr(0, kjv.rfind("</BIBLEBOOK>")),
       {"the file ends inside <BIBLEBOOK>"}},
      {"verse 0",
       Replaced(kjv, "<VERS vnumber=\"1\">",
                "<VERS vnumber=\"0\">Title</VERS><VERS vnumber=\"1\">"),
       {"(1 problem):\n  Genesis 1:0: verse number 0\n"}},
      {"a verse given twice",
       Replaced(kjv, ruth2, ruth2 + "<VERS vnumber=\"2\">again</VERS>"),
       {"Ruth 1:2: the verse is given twice"}},
      {"a huge verse number",
       Replaced(kjv, "<VERS vnumber=\"2\">", "<VERS vnumber=\"99999999999999\">"),
       {"verse number 1,000,000 or more (no chapter has more than 176 verses)"}},
      {"a huge chapter number",
       Replaced(kjv, "<CHAPTER cnumber=\"2\">", "<CHAPTER cnumber=\"4000000000\">"),
       {"chapter number 1,000,000 (no book has more than 150 chapters)"}},
      {"a bridge from a huge number",
       Replaced(kjv, "<VERS vnumber=\"2\">", "<VERS vnumber=\"99999999999-3\">"),
       {"verse number 1,000,000 or more"}},
      {"a bridge to a huge number",
       Replaced(kjv, "<VERS vnumber=\"2\">", "<VERS vnumber=\"2-1234567\">"),
       {"verse number 177 (no chapter has more than 176 verses)"}},
  };
  const std::string old = "the edition that was there before\r\n";
  for (const auto& c : cases) {
    // A fresh directory for each case, so the file count below sees nothing from an earlier one.
    TempDir dir;
    dir.Write("acf.zefania.xml", c.xml);
    dir.Write("biblia_ing.dat", old);
    std::ostringstream out, err;
    EXPECT_EQ(
        RunImport({"--appdir", dir.Dir(), "--edition", "2", dir.File("acf.zefania.xml")}, out, err),
        1)
        << c.name;
    for (const auto& message : c.messages) {
      EXPECT_NE(err.str().find(message), std::string::npos) << c.name << ": " << err.str();
    }
    EXPECT_TRUE(ReadFileBytes(dir.File("biblia_ing.dat")) == old) << c.name;
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Dir())) {
      ++files;
    }
    // The two are the XML input and the old edition; a leftover temporary file would make it
    // three.
    EXPECT_EQ(files, 2u) << c.name;
  }
}

}  // namespace
}  // namespace lumeira::ingest
