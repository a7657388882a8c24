/*
 * Reduces a byte class to a few compares, then scans text for the positions where a word may
 * start. ProbeFor builds the compares and Passes applies them to one byte. FindCandidates and
 * FindFoldedCandidates hand the width from UsableWidth to their AtWidth forms, which pick a vector
 * loop or fall back to the byte loop. The folded search can first skip blocks whose letter pairs
 * rule the word out.
 */
#include "search/block_probe.h"

#include <algorithm>

#include "search/block_probe_kernel.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumeira {

bool ByteProbe::Passes(unsigned char b) const {
  if (Everything || (HighBytes && b >= 0x80)) return true;
  // Setting bit 0x20 folds an ASCII capital onto its small letter: 'Q' is 0x51 and becomes 0x71,
  // 'q'.
  if (CaseLetter != 0 && (b | 0x20) == CaseLetter) return true;
  for (int k = 0; k < ExactCount; ++k) {
    if (Exact[k] == b) return true;
  }
  return false;
}

ByteProbe ProbeFor(const std::array<bool, 256>& members) {
  ByteProbe probe;
  std::array<bool, 256> left = members;
  // A letter in both cases: one compare with the case bit set.
  for (int lower = 'a'; lower <= 'z'; ++lower) {
    // Only one pair fits in the probe, so the letters of a second pair stay in left and take exact
    // slots: for A, a, B, b the pair is 'a', and B and b become two exact bytes.
    if (left[lower] && left[lower - 0x20]) {
      probe.CaseLetter = static_cast<unsigned char>(lower);
      left[lower] = left[lower - 0x20] = false;
      break;
    }
  }
  int low = 0;
  int high = 0;
  // With three low bytes and one high byte left, 3 + 1 exceeds the three slots, so the high byte
  // goes wholesale and the low ones stay exact.
  for (int b = 0; b < 256; ++b) {
    if (left[b]) ++(b < 0x80 ? low : high);
  }
  // Bytes from 0x80 on go wholesale when exact compares would not hold them.
  probe.HighBytes = high > 0 && low + high > 3;
  for (int b = 0; b < 256; ++b) {
    if (!left[b] || (probe.HighBytes && b >= 0x80)) continue;
    // A fourth exact byte has no slot, and dropping it would lose matches, so the probe admits
    // every byte instead.
    if (probe.ExactCount == 3) {
      probe.Everything = true;
      break;
    }
    probe.Exact[probe.ExactCount++] = static_cast<unsigned char>(b);
  }
  return probe;
}

namespace {

#if defined(__SSE2__)
struct Sse2Lanes {
  static constexpr std::size_t kWidth = 16;
  using Vector = __m128i;
  static Vector Load(const unsigned char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  }
  static Vector Splat(unsigned char b) { return _mm_set1_epi8(static_cast<char>(b)); }
  static Vector Equal(Vector a, Vector b) { return _mm_cmpeq_epi8(a, b); }
  static Vector Or(Vector a, Vector b) { return _mm_or_si128(a, b); }
  static Vector And(Vector a, Vector b) { return _mm_and_si128(a, b); }
  static Vector Ones() { return _mm_set1_epi8(-1); }
  static Vector Zero() { return _mm_setzero_si128(); }
  static unsigned SignBits(Vector v) { return static_cast<unsigned>(_mm_movemask_epi8(v)); }
};
#endif

}  // namespace

LaneWidth UsableWidth() {
#if defined(LUMEIRA_WIDE_PROBE)
  // Asked of the processor once and kept. The widest set is tested first, since processors with it
  // also have AVX2 and would otherwise stop at Wide.
  static const LaneWidth width =
      __builtin_cpu_supports("avx512bw")
          ? LaneWidth::Widest
          : (__builtin_cpu_supports("avx2") ? LaneWidth::Wide : LaneWidth::Narrow);
  return width;
#elif defined(__SSE2__)
  return LaneWidth::Narrow;
#else
  return LaneWidth::Bytewise;
#endif
}

void FindCandidatesAtWidth(LaneWidth width, const WordProbe& probe, const unsigned char* data,
                           std::size_t from, std::size_t limit, std::size_t size,
                           ProbeFinds& finds) {
  switch (width) {
#if defined(LUMEIRA_WIDE_PROBE)
    case LaneWidth::Widest:
      block_probe_detail::FindCandidatesWidest(probe, data, from, limit, size, finds);
      return;
    case LaneWidth::Wide:
      block_probe_detail::FindCandidatesWide(probe, data, from, limit, size, finds);
      return;
#endif
#if defined(__SSE2__)
    case LaneWidth::Narrow:
      block_probe_detail::CandidatesIn<Sse2Lanes>(probe, data, from, limit, size, finds);
      return;
#endif
    // Bytewise, and a width this build has no form for, go on to the byte loop below.
    default:
      break;
  }
  std::size_t reach = 0;
  for (int k = 0; k < probe.Count; ++k) reach = std::max(reach, probe.Offsets[k]);
  block_probe_detail::TailIn(probe, data, from, limit, size, reach, finds);
}

void FindCandidates(const WordProbe& probe, const unsigned char* data, std::size_t from,
                    std::size_t limit, std::size_t size, ProbeFinds& finds) {
  FindCandidatesAtWidth(UsableWidth(), probe, data, from, limit, size, finds);
}

void FindFoldedCandidatesAtWidth(LaneWidth width, const FoldedProbe& probe,
                                 const unsigned char* data, std::size_t from, std::size_t limit,
                                 std::size_t size, std::vector<std::size_t>& candidates) {
#if defined(LUMEIRA_WIDE_PROBE)
  const bool filtersItself = width == LaneWidth::Widest;  // a block at a time
#else
  const bool filtersItself = false;
#endif
  // An empty stretch must not enter: with limit 0, limit - 1 would wrap around.
  if (probe.Blocks != nullptr && !filtersItself && from < limit) {
    // The runs of blocks that may hold the word, each read as a stretch.
    FoldedProbe unfiltered = probe;
    // Without this the call below would filter the same blocks again and never reach a scan.
    unfiltered.Blocks = nullptr;
    constexpr std::size_t kBlock = TextIndex::kBlock;
    const std::size_t last = (limit - 1) / kBlock;
    // For from 100 and limit 300, blocks 1 to 4 are tested; if only 2 and 3 hold the pairs, one
    // stretch from 128 to 256 is scanned.
    for (std::size_t b = from / kBlock; b <= last;) {
      if (!probe.Blocks[b].Holds(probe.Want)) {
        ++b;
        continue;
      }
      const std::size_t first = b;
      while (b <= last && probe.Blocks[b].Holds(probe.Want)) ++b;
      // The stretch bounds where a word starts, not where it ends: size is passed on whole, so a
      // word that runs into the next block is still found.
      FindFoldedCandidatesAtWidth(width, unfiltered, data, std::max(from, first * kBlock),
                                  std::min(limit, b * kBlock), size, candidates);
    }
    return;
  }
  switch (width) {
#if defined(LUMEIRA_WIDE_PROBE)
    case LaneWidth::Widest:
      block_probe_detail::FindFoldedCandidatesWidest(probe, data, from, limit, size, candidates);
      return;
    case LaneWidth::Wide:
      block_probe_detail::FindFoldedCandidatesWide(probe, data, from, limit, size, candidates);
      return;
#endif
#if defined(__SSE2__)
    case LaneWidth::Narrow:
      block_probe_detail::FoldedCandidatesIn<Sse2Lanes>(probe, data, from, limit, size, candidates);
      return;
#endif
    default:
      break;
  }
  block_probe_detail::FoldedTailIn(probe, data, from, limit, size, candidates);
}

void FindFoldedCandidates(const FoldedProbe& probe, const unsigned char* data, std::size_t from,
                          std::size_t limit, std::size_t size,
                          std::vector<std::size_t>& candidates) {
  FindFoldedCandidatesAtWidth(UsableWidth(), probe, data, from, limit, size, candidates);
}

}  // namespace lumeira
