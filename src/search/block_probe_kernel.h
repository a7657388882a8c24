#pragma once

// The body of NextCandidate for one vector width. Included by the file of each
// width, whose Lanes type gives the vector operations:
//   Lanes::kWidth, Lanes::Vector, Load(p), Splat(b), Equal(a, b), Or(a, b),
//   And(a, b), Ones(), Zero(), SignBits(v) (one bit per byte, from its top bit)
// The masks below are read only by their top bits, so a byte from 0x80 on is
// its own "passes" mask for the wholesale high-byte test.

#include <cstddef>

#include "search/block_probe.h"

namespace lumeira::block_probe_detail {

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

template <typename Lanes>
std::size_t NextCandidateIn(const WordProbe& probe, const unsigned char* data, std::size_t from,
                            std::size_t limit, std::size_t size) {
  std::size_t reach = 0;  // the farthest offset probed
  for (int k = 0; k < probe.Count; ++k) reach = probe.Offsets[k] > reach ? probe.Offsets[k] : reach;
  const LaneProbe<Lanes> first(probe.Probes[0]);
  const LaneProbe<Lanes> second(probe.Probes[1]);
  const LaneProbe<Lanes> third(probe.Probes[2]);
  const std::size_t offset1 = probe.Offsets[1];
  const std::size_t offset2 = probe.Offsets[2];
  std::size_t i = from;
  while (i < limit && i + Lanes::kWidth + reach <= size) {
    typename Lanes::Vector pass = first.Test(Lanes::Load(data + i + probe.Offsets[0]));
    if (probe.Count > 1) pass = Lanes::And(pass, second.Test(Lanes::Load(data + i + offset1)));
    if (probe.Count > 2) pass = Lanes::And(pass, third.Test(Lanes::Load(data + i + offset2)));
    if (const unsigned bits = Lanes::SignBits(pass); bits != 0) {
      const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(bits));
      return at < limit ? at : limit;
    }
    i += Lanes::kWidth;
  }
  // The last few bytes, one at a time with the same tests.
  for (; i < limit && i + reach < size; ++i) {
    bool passes = true;
    for (int k = 0; k < probe.Count && passes; ++k) {
      passes = probe.Probes[k].Passes(data[i + probe.Offsets[k]]);
    }
    if (passes) return i;
  }
  return limit;
}

}  // namespace lumeira::block_probe_detail
