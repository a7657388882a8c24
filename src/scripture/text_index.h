#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

// Which pairs of adjacent letters a stretch of text holds, each pair read as
// one of 128 bits: a set that holds all of another's bits may hold its pairs,
// one that lacks a bit cannot.
struct LetterPairs {
  std::array<std::uint64_t, 2> Bits{};

  bool Empty() const { return (Bits[0] | Bits[1]) == 0; }
  bool Holds(const LetterPairs& want) const {
    return (want.Bits[0] & ~Bits[0]) == 0 && (want.Bits[1] & ~Bits[1]) == 0;
  }
};

// A layout marker of a text.
struct TextMarker {
  std::size_t At = 0;       // 0-based
  bool Heading = false;     // ">", else "+"
  std::size_t LineEnd = 0;  // a heading's: its CR, or the text's size when none follows
};

// What a search reads of an edition besides its bytes, made once per text: the
// text folded byte for byte (the same length, so a position in one is the same
// position in the other), where its layout markers lie, and the letter pairs of
// each block of 64 bytes. A scan then passes over the blocks that cannot hold
// its word, tests each byte of the others with one compare and never looks for
// the markers itself.
struct TextIndex {
  // Starts on a cache line, so that the scan's blocks of the text each lie in one.
  std::string_view Folded() const { return {folded_.get(), size_}; }
  std::vector<TextMarker> Markers;  // every ">" and "+", in order
  // How often each folded byte occurs in a sample of the text: a scan probes
  // for a word's rarest characters, which leave the fewest places to check.
  std::array<std::uint32_t, 256> Sampled{};

  // Which letter pairs may lie where a word starts, per block of 64 bytes of
  // the folded copy: Blocks[b] holds those that start in [64b, 64b + 64 +
  // kPairReach). A letter is a byte from "a" to "z" or from 0x80 on, as the
  // folded copy has them. The pairs of a word starting in block b that PairsOf
  // takes, those within its first kPairReach + 2 bytes, all start there; a
  // block that lacks any cannot hold the word. A word without a pair of
  // letters passes every block. Reaching a few bytes past the block, and not
  // through the next, keeps the sets sparse: a word is known by its first
  // pairs well enough.
  static constexpr std::size_t kBlock = 64;
  static constexpr std::size_t kPairReach = 8;
  std::vector<LetterPairs> Blocks;
  LetterPairs PairsOf(std::string_view foldedWord) const;
  // About how many of the blocks hold want, as a share of them: counted in a
  // sample of a thousand blocks or so, spread over the text.
  double ShareHolding(const LetterPairs& want) const;

  static TextIndex Of(std::string_view text);

 private:
  struct AlignedFree {
    void operator()(char* bytes) const;
  };
  std::unique_ptr<char[], AlignedFree> folded_;
  std::size_t size_ = 0;
  // The bit of each pair of bytes (first << 8 | second); kNoPair, set in every
  // block and asked for by no word, for a pair that is not two letters. Pairs
  // are spread over the other bits by how often they occur, so that every bit
  // is about as likely to be set.
  static constexpr std::uint8_t kNoPair = 127;
  std::vector<std::uint8_t> pairBit_;
};

}  // namespace lumeira
