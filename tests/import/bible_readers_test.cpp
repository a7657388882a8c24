#include <gtest/gtest.h>

#include "base/errors.h"
#include "import_test_support.h"
#include "importing/bible_builder.h"
#include "importing/osis_reader.h"
#include "importing/usfx_reader.h"
#include "importing/zefania_reader.h"

namespace lumeira::ingest {
namespace {

using testing::ReadFixture;
using testing::VerseId;
using testing::VerseTexts;

// Both fixtures hold Genesis 1, Psalm 3 and Matthew 1 with the markup their
// format puts around verses; each reader must give exactly these texts.
TEST(ReadOsis, ExtractsTheVerseTextsOfTheFixture) {
  BibleBuilder builder;
  ReadOsis(ReadFixture("tiny.osis.xml"), "tiny.osis.xml", builder);
  const std::map<VerseId, std::string> expected = {
      // Strong's numbers and morphology go, the words they mark stay.
      {{1, 1, 1}, "No princípio criou Deus os céus e a terra."},
      // A note with its reference and highlighted words goes; line breaks are blanks.
      {{1, 1, 2}, "E a terra era sem forma e vazia; e havia trevas sobre a face do abismo."},
      {{1, 1, 3}, "E disse Deus: Haja luz & houve luz — “luz” <ok>."},
      // Milestone verses across poetry lines; the psalm title is not verse 1.
      {{19, 3, 1}, "SENHOR, como se têm multiplicado os meus adversários!"},
      // A note whose inner element is never closed still ends at </note>.
      {{19, 3, 2}, "Muitos dizem: Não há socorro."},
      {{19, 3, 4}, "Com a minha voz clamei ao LORD’s monte."},
      // The readers keep ">" and "+"; replacing them is the writer's work.
      {{40, 1, 1}, "Livro > da geração + de Jesus Cristo."},
      // A verse that names two ids: the text goes to the first.
      {{40, 1, 2}, "Abraão gerou a Isaque; e Isaque gerou a Jacó."},
      {{40, 1, 3}, ""},
  };
  EXPECT_EQ(VerseTexts(builder.Build()), expected);
  EXPECT_EQ(builder.SkippedBooks(), std::set<std::string>{"Tob"});
}

TEST(ReadUsfx, ExtractsTheVerseTextsOfTheFixture) {
  BibleBuilder builder;
  ReadUsfx(ReadFixture("tiny.usfx.xml"), "tiny.usfx.xml", builder);
  const std::map<VerseId, std::string> expected = {
      {{1, 1, 1}, "No princípio criou Deus os céus e a terra."},
      // Footnote, cross-reference and remark go; the verse has no <ve/> and
      // ends at the next verse, past a heading that is not its text.
      {{1, 1, 2}, "E a terra era sem forma e vazia; e havia trevas sobre a face do abismo."},
      {{1, 1, 3}, "E disse Deus: Haja luz & houve luz — “luz”."},
      {{19, 3, 1}, "SENHOR, como se têm multiplicado os meus adversários!"},
      // A bridged verse: text to the first number, an empty line for the other;
      // the alternate verse number is not text.
      {{19, 3, 2}, "Muitos dizem: Selá."},
      {{19, 3, 3}, ""},
      // Ended by the next chapter; the endnote goes.
      {{19, 3, 5}, "Eu me deitei e dormi; acordei, porque o LORD’s me sustentou."},
      // Ended by the end of the book.
      {{19, 4, 1}, "Ouve-me quando eu clamo."},
      {{40, 1, 1}, "Livro > da geração + de Jesus Cristo."},
      {{40, 1, 2}, "E disse: Vinde a mim."},
  };
  EXPECT_EQ(VerseTexts(builder.Build()), expected);
  EXPECT_EQ(builder.SkippedBooks(), std::set<std::string>{"TOB"});
}

// The fragments a SWORD module stores for one verse, as the KJV module has them.
TEST(OsisVerseText, KeepsOnlyTheVerseOfAModuleEntry) {
  struct Case {
    const char* fragment;
    const char* text;
  };
  const Case cases[] = {
      {R"(In the <w lemma="strong:H7225">beginning</w> <w lemma="strong:H0430">God</w>.)",
       "In the beginning God."},
      {R"(<div type="x-milestone" subType="x-preverse" sID="pv2099"/><title canonical="true" type="psalm">A <w lemma="strong:H4210">Psalm</w> of David.</title> <lg sID="gen2600"/> <l level="1" sID="gen2601"/> <div type="x-milestone" subType="x-preverse" eID="pv2099"/><divineName><w lemma="strong:H3068">Lord</w></divineName>, how are they increased! <l eID="gen2601" level="1"/>)",
       "LORD, how are they increased!"},
      {R"(of the <divineName>LORD</divineName>.<note placement="foot"><reference type="annotateRef">119.1 </reference>undefiled: or, perfect</note> <l eID="gen4635" level="1"/>)",
       "of the LORD."},
      {R"(<q marker="" who="Jesus"><w lemma="strong:G3107">Blessed</w> <seg type="x-nested"><transChange type="added">are</transChange></seg> the poor</q>)",
       "Blessed are the poor"},
      {R"(Amen.  <chapter eID="Rev.22"/> <div eID="gen9339" type="x-p"/> <div canonical="true" eID="gen9239" osisID="Rev" type="book"/>)",
       "Amen."},
      {"a < b &amp; c", "a < b & c"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(testing::Squeezed(OsisVerseText(c.fragment)), c.text) << c.fragment;
  }
}

// A heading inside a verse (the speaker over a part of the Song of Songs, a
// section heading, a title) is not the verse's text in any format, as a psalm
// title is not: read, searched and shown, the verse holds its words alone.
TEST(BibleReaders, HeadingsInsideAVerseAreNotItsText) {
  using Reader = void (*)(std::string_view, const std::string&, BibleBuilder&);
  struct Case {
    const char* format;
    Reader read;
    std::string xml;
  };
  const std::string osisHead =
      R"(<osis><osisText><div type="book" osisID="Song"><chapter osisID="Song.1">)";
  const Case cases[] = {
      {"OSIS speaker", ReadOsis,
       osisHead + R"(<verse osisID="Song.1.2"/><speaker>Beloved</speaker> Let him kiss me.)" +
           R"(<verse osisID="Song.1.4"/>Take me. <speaker>Friends</speaker> We will be glad.)" +
           R"( <title type="section">The bride</title>They are right.</chapter></div></osisText></osis>)"},
      {"USFX", ReadUsfx,
       R"(<usfx><book id="SNG"><c id="1"/><v id="2"/><sp>Beloved</sp>Let him kiss me.<ve/>)"
       R"(<v id="4"/>Take me. <sp>Friends</sp>We will be glad. <s>The bride</s>They are right.<ve/></book></usfx>)"},
      {"Zefania", ReadZefania,
       R"(<XMLBIBLE><BIBLEBOOK bnumber="22"><CHAPTER cnumber="1"><VERS vnumber="2"><CAPTION>Beloved</CAPTION>Let him kiss me.</VERS>)"
       R"(<VERS vnumber="4">Take me. <CAPTION>Friends</CAPTION>We will be glad. <CAPTION>The bride</CAPTION>They are right.</VERS>)"
       R"(</CHAPTER></BIBLEBOOK></XMLBIBLE>)"},
  };
  const std::map<VerseId, std::string> expected = {
      {{22, 1, 2}, "Let him kiss me."},
      {{22, 1, 4}, "Take me. We will be glad. They are right."},
  };
  for (const Case& c : cases) {
    BibleBuilder builder;
    c.read(c.xml, c.format, builder);
    std::map<VerseId, std::string> texts = VerseTexts(builder.Build());
    for (auto& [id, text] : texts) text = testing::Squeezed(text);
    for (const auto& [id, text] : expected) EXPECT_EQ(texts[id], text) << c.format;
  }

  // A SWORD module's entry, as the World English Bible stores Song 1:4: the
  // speakers stand between the poetry lines, the heading before the verse
  // between the two marks of a pre-verse division.
  EXPECT_EQ(
      testing::Squeezed(OsisVerseText(
          R"(<div type="x-milestone" subType="x-preverse" sID="pv8244"/>Before<l level="1" sID="g1"/><div type="x-milestone" subType="x-preverse" eID="pv8244"/><w lemma="strong:H0935">Take</w> me.<l eID="g1" level="1"/> <lg eID="g0"/> <speaker>Friends</speaker> <lg sID="g2"/> We will be glad. <speaker>Beloved</speaker> They are right.)")),
      "Take me. We will be glad. They are right.");
}

// A verse number too long for any integer is one problem of its own, read
// without overflow, and a bridge to such a number names its end once.
TEST(ReadUsfx, AHugeVerseNumberIsOneProblem) {
  const char* kHuge =
      "1:1000000 verse number 1,000,000 or more (no chapter has more than 176 verses)";
  const struct {
    const char* id;
    std::size_t problems;
    const char* first;
  } cases[] = {
      {"2147483647", 1, kHuge},
      {"99999999999999999999", 1, kHuge},
      {"2147483646-2147483647", 1, kHuge},
      {"1-2147483647", 1, "1:177 verse number 177 (no chapter has more than 176 verses)"},
  };
  for (const auto& c : cases) {
    BibleBuilder builder;
    ReadUsfx(std::string("<usfx><book id=\"GEN\"><c id=\"1\"/><v id=\"") + c.id +
                 "\"/>text<ve/></book></usfx>",
             "huge.usfx.xml", builder);
    EXPECT_EQ(builder.ProblemCount(), c.problems) << c.id;
    ASSERT_FALSE(builder.Problems().empty()) << c.id;
    const SourceProblem& p = builder.Problems().front();
    EXPECT_EQ(std::to_string(p.Chapter) + ":" + std::to_string(p.Verse) + " " + p.What, c.first)
        << c.id;
  }
}

TEST(BibleReaders, BrokenMarkupNamesTheFileAndLine) {
  const std::string osis = "<osis>\n<verse osisID=\"Gen.1.1\">text\n<w lemma=\"x\"</verse>";
  BibleBuilder builder;
  try {
    ReadOsis(osis, "broken.osis.xml", builder);
    FAIL() << "no error";
  } catch (const LumeiraError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("broken.osis.xml, line 3: ", 0), 0u) << e.what();
  }
  EXPECT_THROW(
      ReadUsfx("<usfx><book id=\"GEN\"><c id=\"1\"/><v id=\"1\"/>a<!-- b", "x.usfx.xml", builder),
      LumeiraError);
}

}  // namespace
}  // namespace lumeira::ingest
