#include "scripture/text_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/cp1252.h"

namespace lumeira {
namespace {

// Whatever lies in the text, a word found at p is held by the pairs of the
// block p falls in, for every length the pairs look at and beyond: a scan that
// passes over the other blocks loses no hit.
TEST(TextIndex, TheBlockWhereAWordStartsHoldsItsPairs) {
  const std::string alphabet = W("abcdehlorsvLOVÁáãéçñý 1.,\r\n>+");
  std::mt19937 random(64);
  for (int round = 0; round < 60; ++round) {
    std::string text;
    const std::size_t length = 1 + random() % 1000;
    while (text.size() < length) text += alphabet[random() % alphabet.size()];
    const TextIndex index = TextIndex::Of(text);
    ASSERT_EQ(index.Blocks.size(), (length + 63) / 64);
    const std::string_view folded = index.Folded();
    for (std::size_t p = 0; p < length; ++p) {
      for (const std::size_t size : {1, 2, 3, 5, 9, 10, 11, 12, 40, 66, 100}) {
        if (p + size > length) break;
        ASSERT_TRUE(index.Blocks[p / 64].Holds(index.PairsOf(folded.substr(p, size))))
            << "at " << p << ", " << size << " bytes, round " << round;
      }
    }
  }
}

// And a block whose pairs lack one of the word's is turned away, so that a
// scan reads only where the word may be: the word inside a block, and one
// across the end of a block, which only the block it starts in holds.
TEST(TextIndex, BlocksThatLackAPairOfTheWordAreTurnedAway) {
  std::string text;
  while (text.size() < 12 * 64) text += "a aa aaa.\r\n";
  text.resize(12 * 64);
  text.replace(5 * 64 + 10, 8, "Shepherd");
  text.replace(8 * 64 + 60, 8, "shepherd");
  const TextIndex index = TextIndex::Of(text);
  const LetterPairs word = index.PairsOf("shepherd");
  ASSERT_FALSE(word.Empty());
  std::string holding;
  for (std::size_t b = 0; b < index.Blocks.size(); ++b) {
    if (index.Blocks[b].Holds(word)) holding += std::to_string(b) + " ";
  }
  // Block 4 reaches a few bytes into block 5, not as far as the first word;
  // block 8 holds all of the second word, and neither block 7 nor block 9 does.
  EXPECT_EQ(holding, "5 8 ");
  // Words without a pair of letters ask for nothing.
  EXPECT_TRUE(index.PairsOf("a").Empty());
  EXPECT_TRUE(index.PairsOf("a a.").Empty());
  EXPECT_TRUE(TextIndex::Of("").Blocks.empty());
}

}  // namespace
}  // namespace lumeira
