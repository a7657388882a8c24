/*
 * Exercises the text side of the importer with small inputs written in the tests: entity decoding,
 * XML tokens and nesting, markup flattening, number and marker handling, and book codes. Raw XML
 * goes through XmlTokenizer, whose tokens are fed one by one to ElementNesting; verses go into
 * BibleBuilder, which hands back a SourceBible and a list of problems. The tests share no state,
 * so their order does not matter. Several compare whole error messages, so a change of wording in
 * the importer has to be made here as well.
 */
#include <gtest/gtest.h>

#include <climits>

#include <vector>

#include "base/errors.h"
#include "base/parsing.h"
#include "import_test_support.h"
#include "importing/bible_builder.h"
#include "importing/book_ids.h"
#include "importing/xml_tokens.h"

namespace lumeira::ingest {
namespace {

// Decoding makes a single pass: "&amp;amp;" gives "&amp;", not "&". A numeric reference stays as
// written when it names no character, such as zero, the surrogate 0xD800 or 99999999, which is
// above 0x10FFFF, and when a stray letter follows its digits. Leading zeros are accepted up to a
// point: eight digits still give é, ten do not.
TEST(DecodeEntities, DecodesPredefinedAndNumericReferences) {
  struct Case {
    const char* raw;
    const char* decoded;
  };
  const Case cases[] = {
      {"a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;", "a & b <c> \"d\" 'e'"},
      {"&#233;&#xE9;&#XE9; &#8212; &#x1F600;", "ééé — 😀"},
      {"&amp;amp;", "&amp;"},
      // Not entities, or not ones the program knows: kept as written.
      {"AT&T; R&D", "AT&T; R&D"},
      {"&nbsp; &#0; &#xD800; &#99999999; &#12a;", "&nbsp; &#0; &#xD800; &#99999999; &#12a;"},
      {"trailing &", "trailing &"},
      // A reference is found only a few bytes ahead, never far beyond.
      {"&ampersandsxx; &#00000233;", "&ampersandsxx; é"},
      {"&#0000000233;", "&#0000000233;"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeEntities(c.raw), c.decoded) << c.raw;
}

TEST(XmlTokenizer, ReadsTagsAttributesAndText) {
  // The prologue must yield no token, though its comment and its DOCTYPE subset both hold a ">"
  // that could end them too early. The quoted note value sets the same trap for attributes. CDATA
  // comes as a Text token of its own, not joined to "the", and its "<raw>" stays plain text.
  const std::string xml =
      "\xEF\xBB\xBF<?xml version=\"1.0\"?><!-- a > comment --><!DOCTYPE x [<!ENTITY e \"v\">]>"
      "<verse osisID='Gen.1.1' note=\"a > b &amp; c\">In <w lemma=\"x\"/>the<![CDATA[ <raw> ]]>"
      "</verse>";
  XmlTokenizer tokenizer(xml, "t");
  std::vector<std::string> seen;
  XmlToken token;
  while (tokenizer.Next(token)) {
    switch (token.Kind) {
      case TokenKind::Text:
        seen.push_back("text:" + token.Text);
        break;
      case TokenKind::StartTag:
        seen.push_back("start:" + std::string(token.Name) + " osisID=" + token.Attribute("osisID") +
                       " note=" + token.Attribute("note"));
        break;
      case TokenKind::EmptyTag:
        seen.push_back("empty:" + std::string(token.Name) + " lemma=" + token.Attribute("lemma"));
        break;
      case TokenKind::EndTag:
        seen.push_back("end:" + std::string(token.Name));
        break;
    }
  }
  const std::vector<std::string> expected = {
      "start:verse osisID=Gen.1.1 note=a > b & c",
      "text:In ",
      "empty:w lemma=x",
      "text:the",
      "text: <raw> ",
      "end:verse",
  };
  EXPECT_EQ(seen, expected);
}

TEST(XmlTokenizer, ALessThanThatStartsNoTagIsText) {
  // A "<" before a blank, before "=" or at the very end opens no tag, and the input comes back as
  // one Text token instead of being split at these places.
  XmlTokenizer tokenizer("a < b <= c <", "t");
  XmlToken token;
  ASSERT_TRUE(tokenizer.Next(token));
  EXPECT_EQ(token.Text, "a < b <= c <");
  EXPECT_FALSE(tokenizer.Next(token));
}

TEST(XmlTokenizer, UnclosedMarkupIsAnErrorWithItsLine) {
  const char* broken[] = {"a\n\n<b", "a\n\n<b c=\"x>", "a\n\n<!-- x", "a\n\n<![CDATA[ x",
                          "a\n\n<b <c>"};
  for (const char* xml : broken) {
    XmlTokenizer tokenizer(xml, "f.xml");
    XmlToken token;
    try {
      // The text before the markup may come out as a token first, so the loop reads on until Next
      // throws; a normal end falls through to ADD_FAILURE.
      while (tokenizer.Next(token)) {
      }
      ADD_FAILURE() << "no error for " << xml;
    } catch (const LumeiraError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("f.xml, line 3: ", 0), 0u) << e.what();
    }
  }
}

// Shapes of damaged input that once took time growing with the square of their
// size; here only what they give is checked (bench/core_readers_bench.cpp
// times them).
TEST(XmlReaders, LongDamagedShapesGiveTheirPlainResult) {
  const std::string bare(1 << 20, '&');
  EXPECT_EQ(DecodeEntities(bare + "amp;"), bare);  // the last one is "&amp;"

  // Deep nesting, then end tags that match nothing, then the real ones.
  std::string xml = "<usfx>";
  // With the root the depth reaches 5,001, below the limit the next test checks. The 100,000
  // unmatched q end tags must be passed over without an error, leaving the real end tags to
  // complete the document.
  for (int i = 0; i < 5000; ++i) xml += "<p>";
  for (int i = 0; i < 100000; ++i) xml += "</q>";
  for (int i = 0; i < 5000; ++i) xml += "</p>";
  xml += "</usfx>";
  XmlTokenizer tokenizer(xml, "deep.xml");
  ElementNesting nesting(tokenizer);
  XmlToken token;
  while (tokenizer.Next(token)) nesting.Feed(token);
  EXPECT_NO_THROW(nesting.CheckComplete(tokenizer));
}

TEST(ElementNesting, RefusesNestingDeeperThanAnyBible) {
  std::string xml = "<usfx>\n";
  for (std::size_t i = 0; i < ElementNesting::kDeepestNesting; ++i) xml += "<p>";
  XmlTokenizer tokenizer(xml, "deep.xml");
  ElementNesting nesting(tokenizer);
  XmlToken token;
  try {
    while (tokenizer.Next(token)) nesting.Feed(token);
    FAIL() << "no error";
  } catch (const LumeiraError& e) {
    EXPECT_EQ(std::string(e.what()),
              "deep.xml, line 2: elements nested more than 10,000 deep: the file is damaged or "
              "no Bible source");
  }
}

TEST(FlattenMarkup, DropsTagsAndKeepsWordsApart) {
  EXPECT_EQ(
      testing::Squeezed(FlattenMarkup(
          R"(<entryFree n="AARON"> <def> <lb/>→ Lineage of <ref osisRef="Exod.6.16">Ex 6:16</ref>;<lb/>→ Marriage<list><item>One</item><item>Two</item></list></def> </entryFree>)")),
      "→ Lineage of Ex 6:16; → Marriage One Two");
  // Inline tags leave no gap, so "Je" and "sus" join, while lb and item above separate words. This
  // result is not squeezed first, so an extra blank would fail here.
  EXPECT_EQ(FlattenMarkup("<hi>Je</hi>sus &amp; <b>x</b>"), "Jesus & x");
}

// Books 0 and 67 lie outside 1 to 66 and are dropped without a problem entry. The second text for
// 1:1:1 is reported and the first one kept. Touch makes verse 3 exist with an empty text.
TEST(BibleBuilder, OrdersVersesAndKeepsWhatCannotBeAVerseAsAProblem) {
  BibleBuilder builder;
  builder.Add(40, 1, 2, "second");
  builder.Add(1, 2, 1, "Genesis two");
  builder.Add(1, 1, 1, "first");
  builder.Touch(1, 1, 3);
  builder.Add(0, 1, 1, "no book");
  builder.Add(67, 1, 1, "no book");
  // Each of these is a damaged source, not a verse.
  builder.Add(1, 1, 1, "again");
  builder.Add(1, 0, 1, "introduction");
  builder.Add(1, 1, 0, "heading");
  builder.Add(1, 1, 177, "beyond Psalm 119");
  // Text that is not UTF-8 is reported and yet kept byte for byte; the problem message shows it
  // read as Latin-1, where 0xE3 is ã.
  builder.Add(1, 1, 4, "N\xE3o \xE9 UTF-8");
  const std::map<testing::VerseId, std::string> expected = {
      {{1, 1, 1}, "first"},       {{1, 1, 3}, ""},        {{1, 1, 4}, "N\xE3o \xE9 UTF-8"},
      {{1, 2, 1}, "Genesis two"}, {{40, 1, 2}, "second"},
  };
  const SourceBible bible = builder.Build();
  EXPECT_EQ(testing::VerseTexts(bible), expected);
  // VerseTexts returns a sorted map, which would hide the builder's own order, so the order of the
  // books is checked on the vector itself.
  ASSERT_EQ(bible.Books.size(), 2u);
  EXPECT_EQ(bible.Books[0].Number, 1);
  EXPECT_EQ(bible.Books[1].Number, 40);

  std::vector<std::string> problems;
  for (const auto& p : builder.Problems()) {
    problems.push_back(std::to_string(p.Chapter) + ":" + std::to_string(p.Verse) + " " + p.What);
  }
  // Problems are expected in the order of the calls that caused them, not sorted by place.
  const std::vector<std::string> expectedProblems = {
      "1:1 the verse is given twice",
      "0:1 chapter number 0",
      "1:0 verse number 0",
      "1:177 verse number 177 (no chapter has more than 176 verses)",
      "1:4 text that is not UTF-8 (byte 0xE3 in \"Não é UTF-8\"); the file may be Latin-1: "
      "convert it to UTF-8 or say its encoding in its XML declaration",
  };
  EXPECT_EQ(problems, expectedProblems);
  EXPECT_EQ(builder.ProblemCount(), 5u);
}

// A value too large becomes kSmallIntegerLimit; cutting off digits instead could leave a number
// that passes for a real chapter or verse. INT_MAX is capped too, while 999999 comes back whole. A
// range such as "5-6" gives its start, and text without a leading digit gives 0.
TEST(LeadingNumber, NeverShortensALongNumber) {
  EXPECT_EQ(LeadingNumber("12"), 12);
  EXPECT_EQ(LeadingNumber("5-6"), 5);
  EXPECT_EQ(LeadingNumber("x"), 0);
  EXPECT_EQ(LeadingNumber("999999"), 999999);
  EXPECT_EQ(LeadingNumber("99999999999999"), kSmallIntegerLimit);
  EXPECT_EQ(LeadingNumber("2147483647"), kSmallIntegerLimit);
}

// An opening marker takes the blank after it along, while a closing one, ending in "*", leaves it:
// "words\wj* end" becomes "words end". The text is changed in place and the return value counts
// the markers of both kinds.
TEST(RemoveStrayUsfmMarkers, RemovesMarkersAndTheirBlank) {
  struct Case {
    const char* text;
    const char* cleaned;
    std::size_t removed;
  };
  const Case cases[] = {
      {"by my name \\nd JEHOVAH was I", "by my name JEHOVAH was I", 1},
      {"the \\nd LORD\\+nd*, therefore", "the LORD, therefore", 2},
      {"\\q1 line \\wj words\\wj* end", "line words end", 3},
      {"no markers", "no markers", 0},
      // A backslash not followed by a marker name stays.
      {"a \\ b \\1 c\\", "a \\ b \\1 c\\", 0},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(RemoveStrayUsfmMarkers(text), c.removed) << c.text;
    EXPECT_EQ(text, c.cleaned) << c.text;
  }
  // The builder strips markers on its own when a verse is added: the count is read before Build is
  // called.
  BibleBuilder builder;
  builder.Add(2, 6, 3, "name \\nd JEHOVAH");
  EXPECT_EQ(builder.StrayMarkersRemoved(), 1u);
  EXPECT_EQ(builder.Build().Books[0].Chapters[0].Verses[0].Text, "name JEHOVAH");
}

// In Latin-1, ÷ sits among the lowercase letters, where the usual step of 0x20 would turn it into
// ×, and the capital of ÿ lies outside that set; both must stay. An ending after a curly or a
// straight apostrophe keeps its case.
TEST(UpperName, RaisesTheNameButNotItsPossessiveEnding) {
  EXPECT_EQ(UpperName("Lord"), "LORD");
  EXPECT_EQ(UpperName("Senhor Jeová"), "SENHOR JEOVÁ");
  EXPECT_EQ(UpperName("señor ÿ ÷"), "SEÑOR ÿ ÷");
  EXPECT_EQ(UpperName("Lord’s"), "LORD’s");
  EXPECT_EQ(UpperName("Lord's"), "LORD's");
}

TEST(BookIds, KnowsTheSixtySixBooksByBothNames) {
  struct Case {
    const char* osis;
    const char* usfm;
    int book;
  };
  const Case cases[] = {{"Gen", "GEN", 1},   {"Ps", "PSA", 19},    {"Song", "SNG", 22},
                        {"Mal", "MAL", 39},  {"Matt", "MAT", 40},  {"Phil", "PHP", 50},
                        {"Phlm", "PHM", 57}, {"3John", "3JN", 64}, {"Rev", "REV", 66},
                        {"Tob", "TOB", 0},   {"gen", "xyz", 0},    {"", "", 0}};
  // The result 0 means no known book, as for "Tob" or empty text. OSIS ids are matched with their
  // case, so "gen" gives 0, while the USFM code "jhn" below is accepted in lowercase.
  for (const auto& c : cases) {
    EXPECT_EQ(BookNumberFromOsisId(c.osis), c.book) << c.osis;
    EXPECT_EQ(BookNumberFromUsfmCode(c.usfm), c.book) << c.usfm;
  }
  EXPECT_EQ(BookNumberFromUsfmCode("jhn"), 43);
  for (int book = 1; book <= 66; ++book) {
    EXPECT_EQ(BookNumberFromOsisId(OsisIdOf(book)), book);
  }
}

}  // namespace
}  // namespace lumeira::ingest
