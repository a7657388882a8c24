#pragma once

// The body of FindCandidates for one vector width. Included by the file of each
// width, whose Lanes type gives the vector operations:
//   Lanes::kWidth, Lanes::Vector, Load(p), Splat(b), Equal(a, b), Or(a, b),
//   And(a, b), Ones(), Zero(), SignBits(v) (one bit per byte, from its top bit)
// The masks below are read only by their top bits, so a byte from 0x80 on is
// its own "passes" mask for the wholesale high-byte test.

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "search/block_probe.h"

namespace lumeira::block_probe_detail {
// Each file that includes this one is compiled for its own instruction set, so
// nothing here may be shared between them: internal linkage throughout.
namespace {

template <typename Bits>
inline std::size_t CountTrailingZeros(Bits bits) {
  if constexpr (sizeof(Bits) <= sizeof(unsigned)) {
    return static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(bits)));
  } else {
    return static_cast<std::size_t>(__builtin_ctzll(static_cast<unsigned long long>(bits)));
  }
}

// The bits of a block starting at i that lie below limit (bit k for the byte
// at i + k).
template <std::size_t kWidth, typename Bits>
inline Bits BelowLimit(std::size_t i, Bits bits, std::size_t limit) {
  if (i + kWidth <= limit) return bits;
  const std::size_t keep = limit - i;  // fewer than the block holds
  return static_cast<Bits>(bits & ((Bits{1} << keep) - 1));
}

template <typename Bits>
inline void AppendBits(std::size_t i, Bits bits, std::vector<std::size_t>& to) {
  for (; bits != 0; bits &= bits - 1) to.push_back(i + CountTrailingZeros(bits));
}

// One block's bits into finds, up to limit; false when the block reached limit.
template <std::size_t kWidth, typename Bits>
inline bool Append(std::size_t i, Bits pass, Bits marks, std::size_t limit, ProbeFinds& finds) {
  AppendBits(i, BelowLimit<kWidth>(i, pass, limit), finds.Candidates);
  AppendBits(i, BelowLimit<kWidth>(i, marks, limit), finds.Landmarks);
  return i + kWidth <= limit;
}

// The folded probe's positions from i to limit, one byte at a time.
inline void FoldedTailIn(const FoldedProbe& probe, const unsigned char* data, std::size_t i,
                         std::size_t limit, std::size_t size, std::vector<std::size_t>& out) {
  std::size_t reach = 0;
  for (int k = 0; k < probe.Count; ++k) reach = std::max(reach, probe.Offsets[k]);
  for (; i < limit && i + reach < size; ++i) {
    bool passes = true;
    for (int k = 0; k < probe.Count && passes; ++k) {
      passes = data[i + probe.Offsets[k]] == probe.Bytes[k];
    }
    if (passes) out.push_back(i);
  }
}

// A folded probe as the vector loops read it: three tests (the missing ones
// repeat the first, which changes nothing) and the farthest byte they read.
struct FoldedTests {
  std::array<unsigned char, 3> Bytes{};
  std::array<std::size_t, 3> Offsets{};
  std::size_t Reach = 0;

  explicit FoldedTests(const FoldedProbe& probe) {
    for (int k = 0; k < 3; ++k) {
      const int from = k < probe.Count ? k : 0;
      Bytes[k] = probe.Bytes[from];
      Offsets[k] = probe.Offsets[from];
      Reach = std::max(Reach, Offsets[k]);
    }
  }
};

// The folded form: one compare a probed byte.
template <typename Lanes>
void FoldedCandidatesIn(const FoldedProbe& probe, const unsigned char* data, std::size_t from,
                        std::size_t limit, std::size_t size, std::vector<std::size_t>& out) {
  const FoldedTests tests(probe);
  const std::size_t offset0 = tests.Offsets[0];
  const std::size_t offset1 = tests.Offsets[1];
  const std::size_t offset2 = tests.Offsets[2];
  const std::size_t reach = tests.Reach;
  const typename Lanes::Vector byte0 = Lanes::Splat(tests.Bytes[0]);
  const typename Lanes::Vector byte1 = Lanes::Splat(tests.Bytes[1]);
  const typename Lanes::Vector byte2 = Lanes::Splat(tests.Bytes[2]);
  std::size_t i = from;
  for (; i < limit && i + Lanes::kWidth + reach <= size; i += Lanes::kWidth) {
    const unsigned pass =
        Lanes::SignBits(Lanes::And(Lanes::And(Lanes::Equal(Lanes::Load(data + i + offset0), byte0),
                                              Lanes::Equal(Lanes::Load(data + i + offset1), byte1)),
                                   Lanes::Equal(Lanes::Load(data + i + offset2), byte2)));
    if (pass != 0) AppendBits(i, BelowLimit<Lanes::kWidth>(i, pass, limit), out);
  }
  if (i < limit) FoldedTailIn(probe, data, i, limit, size, out);
}

// The bytes after the last whole block, one at a time with the same tests.
inline void TailIn(const WordProbe& probe, const unsigned char* data, std::size_t i,
                   std::size_t limit, std::size_t size, std::size_t reach, ProbeFinds& finds) {
  for (; i < limit; ++i) {
    if (data[i] == probe.Landmarks[0] || data[i] == probe.Landmarks[1]) {
      finds.Landmarks.push_back(i);
    }
    if (i + reach >= size) continue;
    bool passes = true;
    for (int k = 0; k < probe.Count && passes; ++k) {
      passes = probe.Probes[k].Passes(data[i + probe.Offsets[k]]);
    }
    if (passes) finds.Candidates.push_back(i);
  }
}

template <typename Lanes>
struct LaneProbe {
  typename Lanes::Vector CaseLetter;
  typename Lanes::Vector Exact[3];
  typename Lanes::Vector CaseBit;
  int ExactCount = 0;
  bool HasLetter = false;
  bool HighBytes = false;
  bool Everything = false;

  explicit LaneProbe(const ByteProbe& probe)
      : CaseLetter(Lanes::Splat(probe.CaseLetter)),
        CaseBit(Lanes::Splat(0x20)),
        ExactCount(probe.ExactCount),
        HasLetter(probe.CaseLetter != 0),
        HighBytes(probe.HighBytes),
        Everything(probe.Everything) {
    for (int k = 0; k < 3; ++k) Exact[k] = Lanes::Splat(probe.Exact[k]);
  }

  typename Lanes::Vector Test(typename Lanes::Vector bytes) const {
    if (Everything) return Lanes::Ones();
    typename Lanes::Vector pass = HighBytes ? bytes : Lanes::Zero();
    if (HasLetter) pass = Lanes::Or(pass, Lanes::Equal(Lanes::Or(bytes, CaseBit), CaseLetter));
    for (int k = 0; k < ExactCount; ++k) pass = Lanes::Or(pass, Lanes::Equal(bytes, Exact[k]));
    return pass;
  }
};

// A probe that is a letter in both cases, with or without the bytes from 0x80
// on (the accented forms): the shape of nearly every word's letters, tested
// without a branch.
template <typename Lanes>
struct LetterProbe {
  typename Lanes::Vector Letter;
  typename Lanes::Vector High;  // 0x80 in every lane, or 0
  explicit LetterProbe(const ByteProbe& probe)
      : Letter(Lanes::Splat(probe.CaseLetter)), High(Lanes::Splat(probe.HighBytes ? 0x80 : 0)) {}
  typename Lanes::Vector Test(typename Lanes::Vector bytes, typename Lanes::Vector caseBit) const {
    return Lanes::Or(Lanes::Equal(Lanes::Or(bytes, caseBit), Letter), Lanes::And(bytes, High));
  }
};

inline bool LetterShaped(const ByteProbe& probe) {
  return probe.CaseLetter != 0 && probe.ExactCount == 0 && !probe.Everything;
}

// Three letter probes: the common case, in a loop of its own.
template <typename Lanes>
bool LetterCandidatesIn(const WordProbe& probe, const unsigned char* data, std::size_t from,
                        std::size_t limit, std::size_t size, ProbeFinds& finds) {
  if (probe.Count != 3 || !LetterShaped(probe.Probes[0]) || !LetterShaped(probe.Probes[1]) ||
      !LetterShaped(probe.Probes[2])) {
    return false;
  }
  const std::size_t offset1 = probe.Offsets[1];
  const std::size_t offset2 = probe.Offsets[2];
  const std::size_t reach = std::max(offset1, offset2);
  const LetterProbe<Lanes> first(probe.Probes[0]);
  const LetterProbe<Lanes> second(probe.Probes[1]);
  const LetterProbe<Lanes> third(probe.Probes[2]);
  const typename Lanes::Vector caseBit = Lanes::Splat(0x20);
  const typename Lanes::Vector landmark0 = Lanes::Splat(probe.Landmarks[0]);
  const typename Lanes::Vector landmark1 = Lanes::Splat(probe.Landmarks[1]);
  std::size_t i = from;
  while (i < limit && i + Lanes::kWidth + reach <= size) {
    const typename Lanes::Vector bytes = Lanes::Load(data + i);
    const typename Lanes::Vector pass =
        Lanes::And(Lanes::And(first.Test(bytes, caseBit),
                              second.Test(Lanes::Load(data + i + offset1), caseBit)),
                   third.Test(Lanes::Load(data + i + offset2), caseBit));
    const unsigned marks =
        Lanes::SignBits(Lanes::Or(Lanes::Equal(bytes, landmark0), Lanes::Equal(bytes, landmark1)));
    if (!Append<Lanes::kWidth>(i, Lanes::SignBits(pass), marks, limit, finds)) return true;
    i += Lanes::kWidth;
  }
  TailIn(probe, data, i, limit, size, reach, finds);
  return true;
}

template <typename Lanes>
void CandidatesIn(const WordProbe& probe, const unsigned char* data, std::size_t from,
                  std::size_t limit, std::size_t size, ProbeFinds& finds) {
  if (LetterCandidatesIn<Lanes>(probe, data, from, limit, size, finds)) return;
  // Everything the loop reads is copied here first: the appends below could,
  // as far as the compiler knows, change what the references point to.
  const int count = probe.Count;
  const std::size_t offset0 = probe.Offsets[0];
  const std::size_t offset1 = count > 1 ? probe.Offsets[1] : offset0;
  const std::size_t offset2 = count > 2 ? probe.Offsets[2] : offset1;
  const std::size_t reach = std::max({offset0, offset1, offset2});  // the farthest offset probed
  const LaneProbe<Lanes> first(probe.Probes[0]);
  const LaneProbe<Lanes> second(count > 1 ? probe.Probes[1] : ByteProbe{0, {}, 0, false, true});
  const LaneProbe<Lanes> third(count > 2 ? probe.Probes[2] : ByteProbe{0, {}, 0, false, true});
  const typename Lanes::Vector landmark0 = Lanes::Splat(probe.Landmarks[0]);
  const typename Lanes::Vector landmark1 = Lanes::Splat(probe.Landmarks[1]);
  std::size_t i = from;
  while (i < limit && i + Lanes::kWidth + reach <= size) {
    const typename Lanes::Vector bytes = Lanes::Load(data + i);
    const typename Lanes::Vector pass =
        Lanes::And(Lanes::And(first.Test(Lanes::Load(data + i + offset0)),
                              second.Test(Lanes::Load(data + i + offset1))),
                   third.Test(Lanes::Load(data + i + offset2)));
    const unsigned marks =
        Lanes::SignBits(Lanes::Or(Lanes::Equal(bytes, landmark0), Lanes::Equal(bytes, landmark1)));
    if (!Append<Lanes::kWidth>(i, Lanes::SignBits(pass), marks, limit, finds)) return;
    i += Lanes::kWidth;
  }
  TailIn(probe, data, i, limit, size, reach, finds);
}

}  // namespace
}  // namespace lumeira::block_probe_detail
