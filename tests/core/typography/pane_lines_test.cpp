/*
 * Sorts the lines of a text pane into titles, headings, verses, search results and plain text.
 * ClassifyPaneLine sees one line at a time and knows its surroundings just through the place
 * passed with it, so the same text can give different kinds. The table pairs such lines to fix
 * where one kind ends and the next begins.
 */
#include "typography/pane_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace lumeira {
namespace {

struct LineCase {
  std::u16string Line;
  LinePlace Place;
  PaneLineKind Kind;
  std::size_t NumberLength;
};

TEST(PaneLines, EachLineOfPassagesAndResultsIsReadByItsShape) {
  // A verse needs one to three digits, a blank and some text: "12 " and "1234 too long" stay plain
  // text. Digits and a hyphen make a result reference when a chapter and verse close the line, as
  // in "1-Psalms 1.1".
  const LineCase cases[] = {
      {u"Psalms - ps 1", LinePlace::First, PaneLineKind::Title, 0},
      {u"John - jo 3:16", LinePlace::First, PaneLineKind::Title, 0},
      {u"Psalms 1 ", LinePlace::AfterBlank, PaneLineKind::ChapterHeading, 0},
      {u"Psalms 119 ", LinePlace::AfterBlank, PaneLineKind::ChapterHeading, 0},
      // A book whose name starts with a number is a heading, not verse 1.
      {u"1 John 3 ", LinePlace::AfterBlank, PaneLineKind::ChapterHeading, 0},
      {u"1 Blessed is the man", LinePlace::Other, PaneLineKind::Verse, 1},
      {u"176 I have gone astray like a lost sheep", LinePlace::Other, PaneLineKind::Verse, 3},
      {u"16 \u00b6 For God so loved the world", LinePlace::Other, PaneLineKind::Verse, 2},
      // Only after an empty line is such a line a heading.
      {u"1 John 3 ", LinePlace::Other, PaneLineKind::Verse, 1},
      {u"16 For God so loved the world", LinePlace::AfterBlank, PaneLineKind::Verse, 2},
      {u"001-Genesis 22.2", LinePlace::Other, PaneLineKind::ResultReference, 0},
      {u"066-Revelation 22.21", LinePlace::Other, PaneLineKind::ResultReference, 0},
      {u"1-Psalms 1.1", LinePlace::Other, PaneLineKind::ResultReference, 0},
      {u"10234-John 3.16", LinePlace::Other, PaneLineKind::ResultReference, 0},
      {u"12-not a reference", LinePlace::Other, PaneLineKind::Text, 0},
      {u"Busca : love - Tempo 1 segundos", LinePlace::First, PaneLineKind::ResultSummary, 0},
      {u"Velho e Novo Testamento 645 ocorr.. em 546 Vers..", LinePlace::Other, PaneLineKind::Text,
       0},
      {u"", LinePlace::Other, PaneLineKind::Text, 0},
      {u"12", LinePlace::Other, PaneLineKind::Text, 0},
      {u"12 ", LinePlace::Other, PaneLineKind::Text, 0},
      {u"1234 too long a number for a verse", LinePlace::Other, PaneLineKind::Text, 0},
      {u"[jo 3.16]", LinePlace::Other, PaneLineKind::Text, 0},
      {u"Psalms - ps 1", LinePlace::Other, PaneLineKind::Text, 0},
  };
  for (const LineCase& c : cases) {
    const PaneLineStyle style = ClassifyPaneLine(c.Line, c.Place);
    // Cutting each UTF-16 unit to a char affects the failure message alone.
    EXPECT_EQ(style.Kind, c.Kind) << std::string(c.Line.begin(), c.Line.end());
    EXPECT_EQ(style.NumberLength, c.NumberLength) << std::string(c.Line.begin(), c.Line.end());
  }
}

}  // namespace
}  // namespace lumeira
