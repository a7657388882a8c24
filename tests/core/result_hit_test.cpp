/*
 * Checks two readings of a line of text: the verse number in a result row, and the places where
 * the searched words stand.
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
  // The prefix width includes the hyphen, 3 for "07-" and 2 for "7-"; a width that does not fit
  // the row gives 0, as does a row naming a range.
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
  const std::string line = W("16 Porque Deus amou o mundo; Deus é amor, amado.");
  using Spans = std::vector<TextSpan>;
  ListedWords folded{{W("DEUS"), W("ámor"), ""}, false, false};
  // Each span is a byte offset and a length, in line order rather than word order.
  EXPECT_EQ(WordSpans(line, folded), (Spans{{10, 4}, {29, 4}, {36, 4}}));
  // "amo" also begins "amou" and "amor", which must not match as whole words.
  ListedWords whole{{W("amo"), W("deus"), ""}, false, true};
  EXPECT_EQ(WordSpans(line, whole), (Spans{{10, 4}, {29, 4}}));
  ListedWords exact{{W("Deus"), W("ámor"), W("mundo")}, true, false};
  EXPECT_EQ(WordSpans(line, exact), (Spans{{10, 4}, {22, 5}, {29, 4}}));
  EXPECT_TRUE(WordSpans(line, ListedWords{}).empty());
}

}  // namespace
}  // namespace lumeira
