/*
 * Checks the side file of Strong's numbers that an import writes next to an edition, in which
 * numbers are tied to words by their position in the verse. KingJamesStrongs imports the King
 * James module once, parses the edition and the side file into maps keyed by book, chapter and
 * verse, and its tests compare these with what the diatheke program prints. They are skipped when
 * the module or the program is absent. The last test needs neither: it imports a generated OSIS
 * Bible with numbers, then one without, into the same directory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "base/file_io.h"
#include "importing/book_ids.h"
#include "importing/sword_modules.h"
#include "importing/sword_source.h"
#include "lumeira_import/import_command.h"
#include "scripture/book_tables.h"
#include "strongs/strong_number.h"
#include "strongs/verse_words.h"
#include "support/temp_dir.h"

namespace lumeira::ingest {
namespace {

using lumeira::testing::TempDir;
using Place = std::tuple<int, int, int>;

// The verse lines of a laid-out edition by book, chapter and verse.
std::map<Place, std::string> EditionVerses(const std::string& text, Edition edition) {
  const std::vector<std::string>& names = BookTablesFor(edition).BookNames;
  std::map<Place, std::string> verses;
  int book = 0;
  int chapter = 0;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // The lines may end in CR LF, and getline removes only the LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('>') && line.size() > 1) {
      // Book names can hold blanks, so the last blank separates the chapter: ">1 John 3" gives "1
      // John" and 3. The search starts one character before the end, so a blank closing the line
      // is not taken for the separator.
      const std::size_t blank = line.find_last_of(' ', line.size() - 2);
      const std::string name = line.substr(1, blank - 1);
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) book = static_cast<int>(i) + 1;
      }
      chapter = std::stoi(line.substr(blank + 1));
      continue;
    }
    const std::size_t blank = line.find(' ');
    // Verse lines start with their number; anything else, and whatever comes before the first
    // heading, is passed over.
    if (book == 0 || blank == std::string::npos || line[0] < '0' || line[0] > '9') continue;
    verses[{book, chapter, std::stoi(line.substr(0, blank))}] = line.substr(blank + 1);
  }
  return verses;
}

// A side-file line's spans: the last word of each and its numbers.
struct SideSpan {
  // Word positions count from 1 and both ends are included, so a span of one word has First equal
  // to Last.
  std::size_t First = 0;
  std::size_t Last = 0;
  std::vector<std::string> Numbers;
};
std::map<Place, std::vector<SideSpan>> SideFileSpans(const std::string& text) {
  std::map<Place, std::vector<SideSpan>> spans;
  std::istringstream in(text);
  std::string line;
  // The first line is the format header, not a verse.
  std::getline(in, line);
  while (std::getline(in, line)) {
    // Extraction with >> treats the CR at the line's end as white space, so it needs no trimming
    // here.
    std::istringstream fields(line);
    int book = 0, chapter = 0, verse = 0;
    fields >> book >> chapter >> verse;
    std::string span;
    while (fields >> span) {
      SideSpan s;
      const std::size_t colon = span.find(':');
      const std::size_t dash = span.find('-');
      s.First = std::stoul(span.substr(0, colon));
      // Without a dash, find gives npos, which is greater than the colon's position, and the span
      // is one word. For "5-6:H853,H8064" the dash is at 1 and the colon at 3, so First is 5 and
      // Last 6; stoul stops at the colon.
      s.Last = dash < colon ? std::stoul(span.substr(dash + 1)) : s.First;
      std::string numbers = span.substr(colon + 1);
      // The end of the text counts as a final comma. With "H853,H8064" the pieces start at 0 and
      // 5, then the position becomes 11, past the size of 10, and the loop ends.
      for (std::size_t at = 0; at <= numbers.size();) {
        std::size_t comma = numbers.find(',', at);
        if (comma == std::string::npos) comma = numbers.size();
        s.Numbers.push_back(numbers.substr(at, comma - at));
        at = comma + 1;
      }
      spans[{book, chapter, verse}].push_back(std::move(s));
    }
  }
  return spans;
}

// Collects the command's standard output. If the pipe cannot be opened the result is empty, and
// the callers' assertions on the output then fail.
std::string OutputOf(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[65536];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
  ::pclose(pipe);
  return output;
}

bool HaveDiatheke() {
  return std::filesystem::exists("/usr/bin/diatheke");
}

// What diatheke shows of a verse with "-o n": each run of number tags follows
// the last word of the words it tags. The tags in the order they come, and
// the word before each.
struct DiathekeTag {
  std::string LastWord;
  std::vector<std::string> Numbers;
};
std::vector<DiathekeTag> DiathekeTags(std::string_view verseText) {
  std::vector<DiathekeTag> tags;
  static const std::regex tag(R"(<([HG]\d+)>)");
  std::string lastWord;
  // The regex iterators point into this string, so it has to outlive the loop.
  std::string text(verseText);
  std::size_t at = 0;
  bool joined = false;  // the previous token was a tag too
  for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) {
    const std::string before = text.substr(at, it->position() - at);
    const std::vector<TextSpan> words = VerseWords(before);
    // Diatheke pads its numbers with zeros; parsing and printing them again gives the side file's
    // form, so "H0430" becomes "H430".
    const std::string number = StrongNumberText(*ParseStrongNumber((*it)[1].str()));
    // Words before a tag start a new entry; a tag with no word since the last one joins that
    // entry. "God <H0430><H0853> created <H1254>" gives God with H430 and H853, then created with
    // H1254.
    if (!words.empty()) {
      lastWord = before.substr(words.back().Start, words.back().Length);
      joined = false;
    }
    if (joined) {
      tags.back().Numbers.push_back(number);
    } else {
      tags.push_back({lastWord, {number}});
    }
    joined = true;
    at = it->position() + it->length();
  }
  return tags;
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in, which has
// to be the test body itself.
#define SKIP_WITHOUT_KJV_AND_DIATHEKE                                            \
  if (!SwordModuleInstalled(kKjvModule) || !HaveDiatheke())                      \
  GTEST_SKIP() << "needs the SWORD module " << kKjvModule << " (Debian package " \
               << DebianPackageOf(kKjvModule) << ") and diatheke (Debian package diatheke)"

// One import of the King James module for every test of the suite.
class KingJamesStrongs : public ::testing::Test {
 protected:
  // Failures are not asserted here but left in status_ and report_, which each test checks and
  // prints. When the module is absent or the import fails, the maps stay empty.
  static void SetUpTestSuite() {
    if (!SwordModuleInstalled(kKjvModule)) return;
    dir_ = new TempDir;
    std::ostringstream out, err;
    // No source file is named: edition 2 is read from the installed module.
    status_ = RunImport({"--appdir", dir_->File("app"), "--edition", "2"}, out, err);
    report_ = out.str() + err.str();
    if (status_ != 0) return;
    verses_ = EditionVerses(ReadWholeFile(dir_->File("app/biblia_ing.dat")), Edition::KingJames);
    side_ = ReadWholeFile(dir_->File("app/biblia_ing_strong.dat"));
    spans_ = SideFileSpans(side_);
  }
  static void TearDownTestSuite() {
    // The pointer is still null when the module was absent, and deleting null does nothing.
    delete dir_;
    dir_ = nullptr;
  }

  // GoogleTest makes a new fixture object for each test, so whatever the single import leaves for
  // them has to be static.
  static TempDir* dir_;
  static int status_;
  static std::string report_;
  static std::map<Place, std::string> verses_;
  static std::string side_;
  static std::map<Place, std::vector<SideSpan>> spans_;
};
TempDir* KingJamesStrongs::dir_ = nullptr;
// Not zero until an import has succeeded, so a setup that returned early cannot look like success.
int KingJamesStrongs::status_ = -1;
std::string KingJamesStrongs::report_;
std::map<Place, std::string> KingJamesStrongs::verses_;
std::string KingJamesStrongs::side_;
std::map<Place, std::vector<SideSpan>> KingJamesStrongs::spans_;

// The words the side file numbers, read in the edition, are the words
// diatheke shows each number after, with the same numbers in the same order.
TEST_F(KingJamesStrongs, SpansAgreeWithDiathekeVerseByVerse) {
  // The skip has to come before the status check: without the module status_ is still -1, and the
  // test would fail instead of being skipped.
  SKIP_WITHOUT_KJV_AND_DIATHEKE;
  ASSERT_EQ(status_, 0) << report_;
  // Pins the header, the CR LF endings and the first verse: in "In the beginning God created the
  // heaven and the earth", beginning is word 3 and earth word 10.
  EXPECT_TRUE(
      side_.starts_with("LUMEIRA STRONG 1\r\n1 1 1 3:H7225 4:H430 5:H1254 7:H8064 "
                        "8:H853 10:H776\r\n"));
  struct Verse {
    Place At;
    const char* Key;
  };
  const Verse verses[] = {
      {{1, 1, 1}, "Gen 1:1"},      {{19, 23, 1}, "Ps 23:1"}, {{43, 3, 16}, "John 3:16"},
      {{66, 22, 21}, "Rev 22:21"}, {{2, 6, 3}, "Exod 6:3"},  {{19, 90, 1}, "Ps 90:1"},
  };
  for (const Verse& verse : verses) {
    const std::string shown =
        OutputOf(std::string("diatheke -b engKJV2006eb -f plain -o n -k '") + verse.Key + "'");
    // The verse's own text follows its "Book c:v: " label; a psalm's title
    // before it is no part of it.
    const std::size_t label = shown.find(": ", shown.find(':') + 1);
    ASSERT_NE(label, std::string::npos) << shown;
    // Stops at the end of the verse's line, so that whatever diatheke prints after it is not read
    // as words.
    const std::string text = shown.substr(label + 2, shown.find('\n', label) - label - 2);
    const std::vector<DiathekeTag> expected = DiathekeTags(text);
    const std::string& line = verses_.at(verse.At);
    const std::vector<TextSpan> words = VerseWords(line);
    const std::vector<SideSpan>& spans = spans_.at(verse.At);
    // Both lists are indexed together below, so a difference in length has to end the test here.
    ASSERT_EQ(spans.size(), expected.size()) << verse.Key << ": " << text;
    for (std::size_t i = 0; i < spans.size(); ++i) {
      ASSERT_LE(spans[i].Last, words.size()) << verse.Key;
      // Last counts from 1 and the vector from 0. The word is cut from the edition's own line,
      // which ties the side file's positions to the text they number.
      const TextSpan word = words[spans[i].Last - 1];
      EXPECT_EQ(line.substr(word.Start, word.Length), expected[i].LastWord)
          << verse.Key << ", span " << i + 1;
      EXPECT_EQ(spans[i].Numbers, expected[i].Numbers) << verse.Key << ", span " << i + 1;
    }
  }
}

// The verses that carry a number, counted in diatheke's whole Bible: a label
// line of a verse that holds the tag.
TEST_F(KingJamesStrongs, VersesCarryingANumberAreThoseDiathekeShows) {
  SKIP_WITHOUT_KJV_AND_DIATHEKE;
  ASSERT_EQ(status_, 0) << report_;
  const std::string bible =
      OutputOf("diatheke -b engKJV2006eb -f plain -o n -k 'Gen 1:1-Rev 22:21'");
  // Accepts a book name with an optional number, Arabic or Roman, as in "II Samuel 3:4: ". Lines
  // without such a label, titles for instance, are not counted.
  static const std::regex label(R"(^\s*([1-3] |I{1,3} )?[A-Z][A-Za-z ]+ \d+:\d+: )");
  std::map<std::string, std::size_t> diatheke;
  std::size_t verseLines = 0;
  std::istringstream in(bible);
  std::string line;
  while (std::getline(in, line)) {
    if (!std::regex_search(line, label)) continue;
    ++verseLines;
    // A verse counts once for each tag however often it repeats it. The angle brackets make the
    // match exact, so a longer number cannot be taken for this one.
    for (const char* tag : {"<H0430>", "<G0026>"}) {
      if (line.find(tag) != std::string::npos) ++diatheke[tag];
    }
  }
  ASSERT_EQ(verseLines, 31102u) << "every verse of diatheke's output is on its label's line";
  std::map<std::string, std::size_t> side;
  for (const auto& [place, spans] : spans_) {
    // Flags instead of a running count, so that a verse with several spans of the same number adds
    // one, as on diatheke's side.
    bool h430 = false, g26 = false;
    for (const SideSpan& span : spans) {
      for (const std::string& number : span.Numbers) {
        h430 = h430 || number == "H430";
        g26 = g26 || number == "G26";
      }
    }
    // The keys are spelled like diatheke's padded tags so that the two maps can be compared
    // directly.
    side["<H0430>"] += h430 ? 1 : 0;
    side["<G0026>"] += g26 ? 1 : 0;
  }
  EXPECT_EQ(side, diatheke);
  // A floor, so that two sides agreeing on far too few verses do not pass.
  EXPECT_GT(side["<H0430>"], 2000u);
}

// A complete Bible in OSIS whose Genesis 1 tags its words; the other books
// have one verse per chapter and no tags.
std::string TaggedOsis(bool tagged) {
  std::string xml = "<osis><osisText>";
  for (int book = 1; book <= kBookCount; ++book) {
    const std::string id(OsisIdOf(book));
    xml += "<div type=\"book\" osisID=\"" + id + "\">";
    for (int chapter = 1; chapter <= kChapterCounts[book - 1]; ++chapter) {
      const std::string c = id + "." + std::to_string(chapter);
      xml += "<chapter osisID=\"" + c + "\">";
      if (book == 1 && chapter == 1 && tagged) {
        // The second verse has a lemma that is no Strong's number and must yield no line in the
        // side file. In the first, one w element holds two words and two numbers, which gives a
        // span with a list.
        xml +=
            "<verse osisID=\"Gen.1.1\">No <w lemma=\"strong:H7225\">princípio</w> criou "
            "<w lemma=\"strong:H0430\">Deus</w> <w lemma=\"strong:H0853 "
            "strong:H8064\">os céus</w> e <w lemma=\"strong:H0776\">a terra</w>.</verse>"
            "<verse osisID=\"Gen.1.2\">Sem <w lemma=\"x-morph:1\">números</w>.</verse>";
      } else {
        xml += "<verse osisID=\"" + c + ".1\">Texto.</verse>";
      }
      xml += "</chapter>";
    }
    xml += "</div>";
  }
  return xml + "</osisText></osis>";
}

// Both imports go to the same directory and their order matters: the second has to find the side
// file the first one left. In "No princípio criou Deus os céus e a terra", "os céus" is words 5
// and 6, hence "5-6:H853,H8064" below.
TEST(StrongSideFile, AnOsisFileWritesItAndASourceWithoutNumbersRemovesIt) {
  TempDir dir;
  const std::string app = dir.File("app");
  dir.Write("tagged.osis.xml", TaggedOsis(true));
  dir.Write("plain.osis.xml", TaggedOsis(false));
  std::ostringstream out, err;
  ASSERT_EQ(RunImport({"--appdir", app, "--edition", "1", dir.File("tagged.osis.xml")}, out, err),
            0)
      << err.str();
  EXPECT_EQ(ReadWholeFile(app + "/biblia_c_strong.dat"),
            "LUMEIRA STRONG 1\r\n1 1 1 2:H7225 4:H430 5-6:H853,H8064 8-9:H776\r\n");
  EXPECT_NE(out.str().find("Strong's numbers: " + app + "/biblia_c_strong.dat"), std::string::npos)
      << out.str();

  // Fresh streams, so that the message looked for can come only from the second import.
  std::ostringstream out2, err2;
  ASSERT_EQ(RunImport({"--appdir", app, "--edition", "1", dir.File("plain.osis.xml")}, out2, err2),
            0)
      << err2.str();
  // A side file left behind would number words by their positions in a text that has been
  // replaced.
  EXPECT_FALSE(std::filesystem::exists(app + "/biblia_c_strong.dat"));
  EXPECT_NE(out2.str().find("no Strong's numbers in this source"), std::string::npos) << out2.str();
}

}  // namespace
}  // namespace lumeira::ingest
