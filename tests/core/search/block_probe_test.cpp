#include "search/block_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

namespace lumeira {
namespace {

// The probe's meaning, one byte at a time.
ProbeFinds ByteByByte(const WordProbe& probe, const std::string& text, std::size_t from,
                      std::size_t limit) {
  ProbeFinds finds;
  std::size_t reach = 0;
  for (int k = 0; k < probe.Count; ++k) reach = std::max(reach, probe.Offsets[k]);
  for (std::size_t i = from; i < limit; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == probe.Landmarks[0] || byte == probe.Landmarks[1]) finds.Landmarks.push_back(i);
    bool passes = i + reach < text.size();
    for (int k = 0; k < probe.Count && passes; ++k) {
      passes = probe.Probes[k].Passes(static_cast<unsigned char>(text[i + probe.Offsets[k]]));
    }
    if (passes) finds.Candidates.push_back(i);
  }
  return finds;
}

// Every vector form the processor runs finds exactly what the bytes say, over
// texts long enough for whole blocks and their tails, with stretches that start
// and end anywhere: the scanner relies on each width alike, whichever machine
// it lands on.
TEST(FindCandidates, EveryWidthFindsWhatTheBytesSay) {
  const std::string alphabet = "aAbBlLoOvVeE \r\n>+1.\xE1\xE3\xE9\xF3\xC1\xE7";
  std::mt19937 random(23);
  const auto usable = static_cast<int>(UsableWidth());
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const std::size_t length = 1 + random() % 700;
    while (text.size() < length) text += alphabet[random() % alphabet.size()];
    WordProbe probe;
    probe.Count = 1 + static_cast<int>(random() % 3);
    const std::size_t wordLength = static_cast<std::size_t>(probe.Count) + random() % 4;
    const std::size_t offsets[3] = {0, 1, wordLength - 1};
    for (int k = 0; k < probe.Count; ++k) {
      // A class of one to six bytes of the alphabet: a letter pair, single
      // bytes, accented ones, now and then everything.
      std::array<bool, 256> members{};
      const int size = 1 + static_cast<int>(random() % 6);
      for (int m = 0; m < size; ++m) {
        members[static_cast<unsigned char>(alphabet[random() % alphabet.size()])] = true;
      }
      probe.Probes[k] = ProbeFor(members);
      probe.Offsets[k] = offsets[k];
    }
    probe.Landmarks = {'>', '+'};
    const std::size_t from = random() % (length + 1);
    const std::size_t limit = from + random() % (length - from + 1);
    const ProbeFinds expected = ByteByByte(probe, text, from, limit);
    for (int width = 0; width <= usable; ++width) {
      ProbeFinds finds;
      FindCandidatesAtWidth(static_cast<LaneWidth>(width), probe,
                            reinterpret_cast<const unsigned char*>(text.data()), from, limit,
                            text.size(), finds);
      ASSERT_EQ(finds.Candidates, expected.Candidates) << "width " << width << ", round " << round;
      ASSERT_EQ(finds.Landmarks, expected.Landmarks) << "width " << width << ", round " << round;
    }
  }
}

// The folded probe likewise: one to three bytes at any places in the word,
// over texts of every length, from and to anywhere; in every other round only
// in the blocks whose letter pairs hold the word's, some blocks doing and some
// not, in runs and alone.
TEST(FindFoldedCandidates, EveryWidthFindsWhatTheBytesSay) {
  const std::string alphabet = "abloe \r\n>+1";
  std::mt19937 random(16);
  const auto usable = static_cast<int>(UsableWidth());
  for (int round = 0; round < 600; ++round) {
    std::string text;
    const std::size_t length = 1 + random() % (round % 2 ? 1500 : 700);
    while (text.size() < length) text += alphabet[random() % alphabet.size()];
    FoldedProbe probe;
    probe.Count = 1 + static_cast<int>(random() % 3);
    for (int k = 0; k < probe.Count; ++k) {
      probe.Bytes[k] = static_cast<unsigned char>(alphabet[random() % 5]);
      probe.Offsets[k] = random() % 9;
    }
    std::vector<LetterPairs> blocks((length + 63) / 64);
    if (round % 2 != 0) {
      probe.Want.Bits = {0x0101, std::uint64_t{1} << 63};
      const unsigned holding = random() % 4;  // in a quarter to all of the blocks
      for (LetterPairs& block : blocks) {
        // Lacking a bit of the word's in the one word of the set, the other, or both.
        const unsigned lacks = random() % 4 <= holding ? 0 : 1 + random() % 3;
        block.Bits = {lacks & 1 ? 0x0100 : ~std::uint64_t{0},
                      lacks & 2 ? std::uint64_t{1} << 62 : ~std::uint64_t{0}};
      }
      probe.Blocks = blocks.data();
    }
    const std::size_t from = random() % (length + 1);
    const std::size_t limit = from + random() % (length - from + 1);
    std::vector<std::size_t> expected;
    for (std::size_t i = from; i < limit; ++i) {
      if (probe.Blocks != nullptr && !blocks[i / 64].Holds(probe.Want)) continue;
      bool passes = true;
      for (int k = 0; k < probe.Count && passes; ++k) {
        const std::size_t at = i + probe.Offsets[k];
        passes = at < text.size() && static_cast<unsigned char>(text[at]) == probe.Bytes[k];
      }
      if (passes) expected.push_back(i);
    }
    for (int width = 0; width <= usable; ++width) {
      std::vector<std::size_t> found;
      FindFoldedCandidatesAtWidth(static_cast<LaneWidth>(width), probe,
                                  reinterpret_cast<const unsigned char*>(text.data()), from, limit,
                                  text.size(), found);
      ASSERT_EQ(found, expected) << "width " << width << ", round " << round;
    }
  }
}

}  // namespace
}  // namespace lumeira
