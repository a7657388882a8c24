// The 32-byte form of FindCandidates, compiled for AVX2 alone (see
// CMakeLists.txt) and called only when the processor has it.

#include "search/block_probe.h"

#if defined(LUMEIRA_WIDE_PROBE)

#include <immintrin.h>

#include "search/block_probe_kernel.h"

namespace lumeira::block_probe_detail {

namespace {

// The vector operations the kernel templates need, on 32 bytes at a time.
struct Avx2Lanes {
  static constexpr std::size_t kWidth = 32;
  using Vector = __m256i;
  static Vector Load(const unsigned char* p) {
    // The unaligned load is needed because a block starts at any position plus a probe offset.
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  static Vector Splat(unsigned char b) { return _mm256_set1_epi8(static_cast<char>(b)); }
  static Vector Equal(Vector a, Vector b) { return _mm256_cmpeq_epi8(a, b); }
  static Vector Or(Vector a, Vector b) { return _mm256_or_si256(a, b); }
  static Vector And(Vector a, Vector b) { return _mm256_and_si256(a, b); }
  static Vector Ones() { return _mm256_set1_epi8(-1); }
  static Vector Zero() { return _mm256_setzero_si256(); }
  // All 32 bits of the result are used, bit k for byte k.
  static unsigned SignBits(Vector v) { return static_cast<unsigned>(_mm256_movemask_epi8(v)); }
};

}  // namespace

void FindCandidatesWide(const WordProbe& probe, const unsigned char* data, std::size_t from,
                        std::size_t limit, std::size_t size, ProbeFinds& finds) {
  CandidatesIn<Avx2Lanes>(probe, data, from, limit, size, finds);
}

void FindFoldedCandidatesWide(const FoldedProbe& probe, const unsigned char* data, std::size_t from,
                              std::size_t limit, std::size_t size,
                              std::vector<std::size_t>& candidates) {
  // With from 0, limit and size 100 and a farthest offset of 5, whole blocks start at 0 and 32;
  // one at 64 would read up to 101, so positions 64 to 94 are tested bytewise.
  FoldedCandidatesIn<Avx2Lanes>(probe, data, from, limit, size, candidates);
}

}  // namespace lumeira::block_probe_detail

#endif
