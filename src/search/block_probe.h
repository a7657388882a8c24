#pragma once

#include <array>
#include <cstddef>
#include <vector>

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
// passes Probes[k] for every k < Count.
struct WordProbe {
  std::array<ByteProbe, 3> Probes;
  std::array<std::size_t, 3> Offsets{};
  int Count = 0;
};

// Appends to found, in order, every position in [from, limit) that passes the
// word probe. Bytes are read below size only; a position whose probed bytes
// would lie at or beyond size never passes.
void FindCandidates(const WordProbe& probe, const unsigned char* data, std::size_t from,
                    std::size_t limit, std::size_t size, std::vector<std::size_t>& found);

namespace block_probe_detail {
// The 32-byte form, built for processors that have it (chosen at run time).
void FindCandidatesWide(const WordProbe& probe, const unsigned char* data, std::size_t from,
                        std::size_t limit, std::size_t size, std::vector<std::size_t>& found);
}  // namespace block_probe_detail

}  // namespace lumeira
