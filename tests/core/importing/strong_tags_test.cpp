#include "importing/strong_tags.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "importing/osis_reader.h"
#include "strongs/strong_tags.h"

namespace lumeira::ingest {
namespace {

// A module's verse entry through the reader's own rules: the spans the tags
// become and the verse text left behind.
struct Tagged {
  std::string Spans;
  std::string Text;
  StrongTagCounts Counts;
};
Tagged TagsOf(std::string_view entry) {
  Tagged tagged;
  tagged.Text = OsisVerseText(entry, true);
  tagged.Spans = TakeStrongTags(tagged.Text, tagged.Counts);
  return tagged;
}

TEST(TakeStrongTags, NumbersTheWordsEachTaggedElementCovers) {
  struct Case {
    const char* entry;
    const char* spans;
    const char* text;
  };
  const Case cases[] = {
      // One element, two numbers; words counted from 1, untagged ones too.
      {R"(In the <w lemma="strong:H0853 strong:H8064">heavens</w> above)", "3:H853,H8064",
       "In the heavens above"},
      // An element over two words, and the "¶" that is no word.
      {R"(¶ <w lemma="strong:G1063">For</w> <w lemma="strong:G2889">the world</w>,)",
       "1:G1063 2-3:G2889", "¶ For the world,"},
      // A possessive ending is a word of its own, outside the element.
      {R"(the <divineName><w lemma="strong:H3068">Lord</w></divineName>'s day)", "2:H3068",
       "the LORD's day"},
      // Elements with no word, numbers that are none and other lemmas are left out.
      {R"(a <w lemma="strong:H0001"/> b <w lemma="strong:H0002"></w> c <w lemma="strong:X7">d</w> )"
       R"(<w lemma="lemma.TR:agape">e</w> <w lemma="strong:H0000">f</w> <w lemma="strong:G0026">g</w>)",
       "7:G26", "a  b  c d e f g"},
      // A note's words are not the verse's and shift no number.
      {R"(<note>two words</note>one <w lemma="strong:G0026">two</w>)", "2:G26", "one two"},
      // Letters outside ASCII count as the edition's Windows-1252 letters do.
      {R"(ação <w lemma="strong:G4102">fé</w> “<w lemma="strong:G26">amor</w>”)", "2:G4102 3:G26",
       "ação fé “amor”"},
  };
  for (const Case& c : cases) {
    const Tagged tagged = TagsOf(c.entry);
    EXPECT_EQ(tagged.Spans, c.spans) << c.entry;
    EXPECT_EQ(tagged.Text, c.text) << c.entry;
  }
}

TEST(TakeStrongTags, CountsWhatItDropsAndIgnoresMarksInTheSourceText) {
  const Tagged tagged = TagsOf(R"(x <w lemma="strong:H1"/> <w lemma="strong:H2">y</w>)");
  EXPECT_EQ(tagged.Counts.Spans, 1u);
  EXPECT_EQ(tagged.Counts.Dropped, 0u) << "an empty element opens no span at all";

  // The same private-use characters in the source's own text are removed
  // before they could be taken for tags.
  const Tagged own = TagsOf("a \xEE\x80\x80H1\xEE\x80\x81 b");
  EXPECT_EQ(own.Spans, "");
  EXPECT_EQ(own.Text, "a H1 b");
}

TEST(StrongNumbersOfLemma, WritesNumbersAsTheProgramDoes) {
  EXPECT_EQ(StrongNumbersOfLemma("strong:H0430"), "H430");
  EXPECT_EQ(StrongNumbersOfLemma("strong:G0026 lemma.TR:x strong:g3588"), "G26,G3588");
  EXPECT_EQ(StrongNumbersOfLemma("strong:H0853 strong:H0853"), "H853");
  EXPECT_EQ(StrongNumbersOfLemma("strong:H123456 strong:Habc"), "");
  EXPECT_EQ(StrongTags::SideFileName("biblia_ing.dat"), "biblia_ing_strong.dat");
  EXPECT_EQ(StrongTags::SideFileName("biblia_c.dat"), "biblia_c_strong.dat");
}

}  // namespace
}  // namespace lumeira::ingest
