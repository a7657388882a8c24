/*
 * Checks how a result row is read back into a verse number and which stretches of a verse line get
 * marked for the searched words. Positions and lengths are in bytes of the one-byte encoding, so
 * an accented letter counts as one.
 */
#include "search/result_hit.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"

namespace lumeira {
namespace {

TEST(ResultRowVerse, ReadsTheVerseOfAResultRowOnly) {
  struct Case {
    const char* row;
    int prefixWidth;
    int verse;
  };
  // The prefix width must fit the row: "7-João 3.16" gives 16 with width 2 but 0 with width 3.
  // Zero also stands for a row that names no single verse, such as a range or a bare chapter.
  const Case cases[] = {
      {"07-João 3.16 [2]", 3, 16},
      {"7-João 3.16", 2, 16},
      {"07-I Samuel 2.1", 3, 1},
      {"Gênesis 2.4-3.24", 3, 0},
      {"07-João 3", 3, 0},
      {"7-João 3.16", 3, 0},
      {"", 2, 0},
      {"07-João 3.16", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResultRowVerse(W(c.row), c.prefixWidth), c.verse) << c.row;
  }
}

TEST(WordSpans, FindsTheWordsAsTheSearchComparedThem) {
  // The flags after the words are exact, then whole word. Folded, "ámor" finds "amor" at 36;
  // whole-word, "amo" finds neither "amou" nor "amor"; exact, "ámor" finds nothing. Spans come in
  // text order, not word order, so "mundo" at 22 lies between the two "Deus".
  const std::string line = W("16 Porque Deus amou o mundo; Deus é amor, amado.");
  using Spans = std::vector<TextSpan>;
  ListedWords folded{{W("DEUS"), W("ámor"), ""}, false, false};
  EXPECT_EQ(WordSpans(line, folded), (Spans{{10, 4}, {29, 4}, {36, 4}}));
  ListedWords whole{{W("amo"), W("deus"), ""}, false, true};
  EXPECT_EQ(WordSpans(line, whole), (Spans{{10, 4}, {29, 4}}));
  ListedWords exact{{W("Deus"), W("ámor"), W("mundo")}, true, false};
  EXPECT_EQ(WordSpans(line, exact), (Spans{{10, 4}, {22, 5}, {29, 4}}));
  EXPECT_TRUE(WordSpans(line, ListedWords{}).empty());
}

// The words marked in an opened chapter are the ones the search counted: every
// occurrence left to right, and whole words bounded by anything but a letter
// or a digit.
TEST(WordSpans, MarksWhatTheSearchCounts) {
  using Spans = std::vector<TextSpan>;
  // Occurrences of one word do not overlap here: "aa" in "aaaa" at 40 gives 40 and 42, not 41.
  // "jes" is refused as a whole word because the ú after it counts as a letter.
  const std::string line = W("1 ¿Quién? (Deus) «quien» Jesús Immanuel aaaa");
  EXPECT_EQ(WordSpans(line, {{W("quien"), "deus", ""}, false, true}),
            (Spans{{3, 5}, {11, 4}, {18, 5}}));
  EXPECT_EQ(WordSpans(line, {{"jes", "", ""}, false, true}), Spans{});
  EXPECT_EQ(WordSpans(line, {{"manuel", "aa", ""}, false, false}),
            (Spans{{33, 6}, {40, 2}, {42, 2}}));
}

}  // namespace
}  // namespace lumeira
