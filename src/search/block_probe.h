#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "scripture/text_index.h"

namespace lumeira {

// A byte class tested many bytes at a time: a letter compared without its case
// bit, up to three exact bytes, and every byte from 0x80 on taken wholesale
// when the class holds more of them than that. A probe may let through bytes
// outside its class, never the other way round: what it finds is checked
// again byte by byte.
struct ByteProbe {
  unsigned char CaseLetter = 0;  // (b | 0x20) == CaseLetter passes; 0: no letter pair
  std::array<unsigned char, 3> Exact{};
  int ExactCount = 0;
  bool HighBytes = false;  // every byte from 0x80 on passes
  bool Everything = false;

  bool Passes(unsigned char b) const;
};

// The cheapest probe that lets every member of the class through.
ByteProbe ProbeFor(const std::array<bool, 256>& members);

// Where a word may lie: the positions p at which the byte at p + Offsets[k]
// passes Probes[k] for every k < Count (Offsets[0] is 0). Landmarks are two
// bytes whose every position is reported as well, read in the same pass: the
// scanner's markers.
struct WordProbe {
  std::array<ByteProbe, 3> Probes;
  std::array<std::size_t, 3> Offsets{};
  int Count = 0;
  std::array<unsigned char, 2> Landmarks{};
};

// What one pass over a stretch of text finds, in text order.
struct ProbeFinds {
  std::vector<std::size_t> Candidates;  // positions that pass the word probe
  std::vector<std::size_t> Landmarks;   // positions of either landmark byte
  void Clear() {
    Candidates.clear();
    Landmarks.clear();
  }
};

// Appends to finds every position in [from, limit) that passes the word probe,
// and every landmark there. Bytes are read below size only; a position whose
// probed bytes would lie at or beyond size never passes.
void FindCandidates(const WordProbe& probe, const unsigned char* data, std::size_t from,
                    std::size_t limit, std::size_t size, ProbeFinds& finds);

// Where a word may lie in a text folded byte for byte: the positions p in
// [from, limit) at which the byte at p + Offsets[k] is Bytes[k] for every
// k < Count (1 to 3), appended in order. Bytes are read below size
// only; a position whose probed bytes would lie at or beyond it never passes.
// With Blocks, a position p is passed over unless Blocks[p / 64] holds every
// pair of Want: a block whose pairs cannot hold the word is not read at all.
struct FoldedProbe {
  std::array<unsigned char, 3> Bytes{};
  std::array<std::size_t, 3> Offsets{};
  int Count = 0;
  const LetterPairs* Blocks = nullptr;  // one per 64 bytes of the text, when given
  LetterPairs Want;
};
void FindFoldedCandidates(const FoldedProbe& probe, const unsigned char* data, std::size_t from,
                          std::size_t limit, std::size_t size,
                          std::vector<std::size_t>& candidates);

// The vector widths FindCandidates has forms for, and the widest this
// processor runs (the one it uses). Every form finds the same; the tests hold
// each narrower one to that.
enum class LaneWidth { Bytewise, Narrow, Wide, Widest };
LaneWidth UsableWidth();
void FindCandidatesAtWidth(LaneWidth width, const WordProbe& probe, const unsigned char* data,
                           std::size_t from, std::size_t limit, std::size_t size,
                           ProbeFinds& finds);
void FindFoldedCandidatesAtWidth(LaneWidth width, const FoldedProbe& probe,
                                 const unsigned char* data, std::size_t from, std::size_t limit,
                                 std::size_t size, std::vector<std::size_t>& candidates);

namespace block_probe_detail {
// The 32-byte and 64-byte forms, built for processors that have them (chosen at
// run time).
void FindCandidatesWide(const WordProbe& probe, const unsigned char* data, std::size_t from,
                        std::size_t limit, std::size_t size, ProbeFinds& finds);
void FindCandidatesWidest(const WordProbe& probe, const unsigned char* data, std::size_t from,
                          std::size_t limit, std::size_t size, ProbeFinds& finds);
void FindFoldedCandidatesWide(const FoldedProbe& probe, const unsigned char* data, std::size_t from,
                              std::size_t limit, std::size_t size,
                              std::vector<std::size_t>& candidates);
void FindFoldedCandidatesWidest(const FoldedProbe& probe, const unsigned char* data,
                                std::size_t from, std::size_t limit, std::size_t size,
                                std::vector<std::size_t>& candidates);
}  // namespace block_probe_detail

}  // namespace lumeira
