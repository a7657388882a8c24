/*
 * Checks the bytes and fields that the importers of dictionaries and commentaries make out of
 * module markup. ParseLexiconEntry splits one entry into fields, and LexiconFileBytes joins the
 * parsed entries into a tab-separated file. CommentaryParagraphs turns markup into lines of plain
 * text with links, asking a callback for each reference's passage, and CommentaryFileBytes puts
 * such lines under their verse headers.
 */
#include <gtest/gtest.h>

#include "importing/commentary_file.h"
#include "importing/lexicon_file.h"

namespace lumeira::ingest {
namespace {

// The shape of StrongsGreek: the word in Greek and in Beta code, the
// transliteration, the derivation in <orig>, the renderings after ":--", and
// the further forms of an article outside the definition.
constexpr const char* kGreekEntry =
    R"(<entryFree n="03588">  <orth>ὁ</orth> <orth type="writing">O(</orth> )"
    R"(<orth rend="bold" type="trans">ho</orth> <pron rend="italic">ho</pron><lb/> , including )"
    R"(the feminine <orth>ἡ</orth> <orth type="writing">H(</orth> <orth rend="bold" )"
    R"(type="trans">hē</orth><lb/> <def><orig>from <ref target="StrongsGreek:0025">G25</ref>;)"
    R"(</orig><lb/> the definite   article; the \ one:--the, this.</def> </entryFree>)";

TEST(ParseLexiconEntry, SplitsTheGreekShapeIntoItsFields) {
  const LexiconEntry entry = ParseLexiconEntry({Lexicon::Greek, 3588}, kGreekEntry);
  EXPECT_EQ(entry.Original, "ὁ");
  EXPECT_EQ(entry.Transliteration, "ho");
  EXPECT_EQ(entry.Pronunciation, "ho");
  // The gloss starts after the <orig> derivation and stops at the first ";", with runs of blanks
  // made one.
  EXPECT_EQ(entry.ShortDefinition, "the definite article");
  // "\\n" here is a backslash and an "n", not a line break, so an entry stays on one line of the
  // file. A backslash of the text is doubled to keep the two apart. The Beta code forms are left
  // out.
  EXPECT_EQ(entry.FullEntry,
            ", including the feminine ἡ hē\\nfrom G25;\\nthe definite article; the \\\\ one:--the, "
            "this.");
}

// Without <orig>, the derivation is the clause up to the first ";", so the gloss is the second
// clause. Braces go, their words stay.
TEST(ParseLexiconEntry, TakesTheHebrewDerivationOffTheGlossAndCutsALongOne) {
  const LexiconEntry entry = ParseLexiconEntry(
      {Lexicon::Hebrew, 430},
      R"(<entryFree n="430"><orth>אלהים</orth><lb/><orth type="trans">'ĕlôhîym</orth>)"
      R"(<def>Plural of <ref target="StrongsHebrew:433">H433</ref>; <hi rend="italic">gods</hi> )"
      R"(in the {ordinary} sense; but used: - {angels} X mighty.</def></entryFree>)");
  EXPECT_EQ(entry.ShortDefinition, "gods in the ordinary sense");
  EXPECT_EQ(entry.FullEntry,
            "Plural of H433; gods in the ordinary sense; but used: - angels X mighty.");

  std::string words;
  // The words come to 410 bytes (10 of 6 and 50 of 7), more than a short definition may hold.
  for (int i = 0; i < 60; ++i) words += "word" + std::to_string(i) + " ";
  const LexiconEntry longOne =
      ParseLexiconEntry({Lexicon::Greek, 1}, "<def><orig>x;</orig>" + words + "</def>");
  EXPECT_LE(longOne.ShortDefinition.size(), kShortDefinitionBytes);
  EXPECT_TRUE(longOne.ShortDefinition.ends_with("\xE2\x80\xA6"));
  // The ellipsis is three bytes in UTF-8; without them the rest must be a prefix of the words.
  const std::string cut = longOne.ShortDefinition.substr(0, longOne.ShortDefinition.size() - 3);
  // The added blank proves the word is whole: "word1" cut out of "word12" would be followed by
  // "2".
  EXPECT_TRUE(words.starts_with(cut + " ")) << "cut at the end of a word: " << cut;
}

TEST(LexiconFileBytes, OneLineOfSixFieldsPerNumberInOrder) {
  std::vector<LexiconEntry> entries = {
      ParseLexiconEntry({Lexicon::Greek, 26}, "<orth>ἀγάπη</orth><def>love\tfeast</def>"),
      ParseLexiconEntry({Lexicon::Greek, 3}, "<orth>x</orth>"),
      ParseLexiconEntry({Lexicon::Greek, 26}, "<orth>again</orth>"),
  };
  // Entries are sorted by number, the first of two with the same number wins, and a tab inside a
  // field becomes a blank, since tabs part the fields.
  EXPECT_EQ(LexiconFileBytes("Greek\tdictionary", entries),
            "LUMEIRA LEXICON 1\r\nGreek dictionary\r\n"
            "G3\tx\t\t\t\t\r\n"
            "G26\tἀγάπη\t\t\tlove feast\tlove feast\r\n");
}

// References resolve to the passage of their first verse, as a stub of the
// module's versification would.
std::string Resolve(std::string_view reference) {
  // An unknown reference such as Tob.1.1 gives an empty passage, and the paragraph then keeps its
  // words without a link.
  if (reference == "John.3.16") return "43 3:16";
  if (reference == "Gen.1.1-Gen.1.5") return "1 1:1-5";
  return {};
}

TEST(CommentaryParagraphs, HeadingsParagraphsReferencesAndNothingElse) {
  const std::vector<std::string> paragraphs = CommentaryParagraphs(
      R"(<div type="x-milestone" subType="x-preverse" sID="pv1"/><title type="x-s2">Chapter )"
      R"(3</title> <div sID="p1" type="x-p"/>See <reference osisRef="John.3.16">John 3:16</reference>)"
      R"( and <reference osisRef="Gen.1.1-Gen.1.5">Ge 1:1-5</reference>, not )"
      R"(<reference osisRef="Tob.1.1">Tobit</reference><note>a note</note>.<div eID="p1" type="x-p"/>)"
      R"(<hi type="bold">@home</hi> [[not a link]] <table><row><cell>one</cell><cell>(1-2)</cell>)"
      R"(</row></table><lb/>  <lb/><p>a|b</p>)",
      Resolve);
  // A line starting with "@" would read as an entry header, hence the blank before "@home"; "[["
  // is split so that it opens no link.
  const std::vector<std::string> expected = {
      "# Chapter 3",
      "See [[43 3:16|John 3:16]] and [[1 1:1-5|Ge 1:1-5]], not Tobit.",
      " @home [ [not a link] ]",
      "one (1-2)",
      "a|b",
  };
  EXPECT_EQ(paragraphs, expected);
}

TEST(CommentaryFileBytes, HeaderEntriesAndTheirParagraphs) {
  const std::vector<CommentaryEntry> entries = {
      {1, 0, 0, 0, {"# Genesis", "The book."}},
      {1, 1, 6, 13, {"Verses 6-13"}},
      {1, 2, 1, 1, {}},
  };
  // The third entry has no paragraphs, so not even its header is written.
  EXPECT_EQ(CommentaryFileBytes("MHCC", "Concise\tCommentary", entries),
            "LUMEIRA COMMENTARY 1\r\nMHCC\tConcise Commentary\r\n"
            "@1 0 0 0\r\n# Genesis\r\nThe book.\r\n@1 1 6 13\r\nVerses 6-13\r\n");
  EXPECT_EQ(CommentaryFileName("TDavid"), "Comentarios/tdavid.dat");
}

}  // namespace
}  // namespace lumeira::ingest
