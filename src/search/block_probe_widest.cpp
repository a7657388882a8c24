// The 64-byte form of FindCandidates, compiled for AVX-512 (BW) alone (see
// CMakeLists.txt) and called only when the processor has it. Its compares give
// bit masks directly, so a probe costs a compare or two per 64 bytes and the
// landmarks ride along on the block already loaded.

#include "search/block_probe.h"

#if defined(LUMEIRA_WIDE_PROBE)

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "search/block_probe_kernel.h"

namespace lumeira::block_probe_detail {

namespace {

using Mask = std::uint64_t;
constexpr std::size_t kWidth = 64;

struct MaskProbe {
  __m512i CaseLetter;
  __m512i CaseBit;
  __m512i Exact[3];
  int ExactCount = 0;
  bool HasLetter = false;
  bool HighBytes = false;
  bool Everything = false;

  explicit MaskProbe(const ByteProbe& probe)
      : CaseLetter(_mm512_set1_epi8(static_cast<char>(probe.CaseLetter))),
        CaseBit(_mm512_set1_epi8(0x20)),
        ExactCount(probe.ExactCount),
        HasLetter(probe.CaseLetter != 0),
        HighBytes(probe.HighBytes),
        Everything(probe.Everything) {
    for (int k = 0; k < 3; ++k) Exact[k] = _mm512_set1_epi8(static_cast<char>(probe.Exact[k]));
  }

  Mask Test(__m512i bytes) const {
    if (Everything) return ~Mask{0};
    Mask pass = HighBytes ? _mm512_movepi8_mask(bytes) : 0;
    if (HasLetter) {
      pass |= _mm512_cmpeq_epi8_mask(_mm512_or_si512(bytes, CaseBit), CaseLetter);
    }
    for (int k = 0; k < ExactCount; ++k) pass |= _mm512_cmpeq_epi8_mask(bytes, Exact[k]);
    return pass;
  }
};

inline __m512i Load(const unsigned char* p) {
  return _mm512_loadu_si512(p);
}

}  // namespace

// The blocks from i on, while the loop's condition holds: test gives a block's
// candidate and landmark bits, and whether any is set. The search for the next block with a bit set
// makes no call, so its vectors stay in registers.
template <typename Test>
inline void BlocksFrom(std::size_t& i, std::size_t limit, std::size_t last, Test test,
                       ProbeFinds& finds) {
  // last: the final block start whose probed bytes lie inside the text.
  while (i < limit && i <= last) {
    Mask pass = 0;
    Mask marks = 0;
    for (; i < limit && i <= last; i += kWidth) {
      if (test(i, pass, marks)) break;
    }
    if (i >= limit || i > last) return;
    if (!Append<kWidth>(i, pass, marks, limit, finds)) {
      i = limit;
      return;
    }
    i += kWidth;
  }
}

void FindCandidatesWidest(const WordProbe& probe, const unsigned char* data, std::size_t from,
                          std::size_t limit, std::size_t size, ProbeFinds& finds) {
  const int count = probe.Count;
  const std::size_t offset1 = count > 1 ? probe.Offsets[1] : 0;
  const std::size_t offset2 = count > 2 ? probe.Offsets[2] : offset1;
  const std::size_t reach = std::max(offset1, offset2);
  const __m512i landmark0 = _mm512_set1_epi8(static_cast<char>(probe.Landmarks[0]));
  const __m512i landmark1 = _mm512_set1_epi8(static_cast<char>(probe.Landmarks[1]));
  std::size_t i = from;
  if (size >= kWidth + reach) {
    const std::size_t last = size - kWidth - reach;
    const bool letters = count == 3 && LetterShaped(probe.Probes[0]) &&
                         LetterShaped(probe.Probes[1]) && LetterShaped(probe.Probes[2]);
    if (letters) {
      const __m512i caseBit = _mm512_set1_epi8(0x20);
      const __m512i letter0 = _mm512_set1_epi8(static_cast<char>(probe.Probes[0].CaseLetter));
      const __m512i letter1 = _mm512_set1_epi8(static_cast<char>(probe.Probes[1].CaseLetter));
      const __m512i letter2 = _mm512_set1_epi8(static_cast<char>(probe.Probes[2].CaseLetter));
      const __mmask64 high0 = _cvtu64_mask64(probe.Probes[0].HighBytes ? ~Mask{0} : 0);
      const __mmask64 high1 = _cvtu64_mask64(probe.Probes[1].HighBytes ? ~Mask{0} : 0);
      const __mmask64 high2 = _cvtu64_mask64(probe.Probes[2].HighBytes ? ~Mask{0} : 0);
      BlocksFrom(
          i, limit, last,
          [=](std::size_t at, Mask& pass, Mask& marks) -> bool {
            const __m512i bytes0 = Load(data + at);
            const __m512i bytes1 = Load(data + at + offset1);
            const __m512i bytes2 = Load(data + at + offset2);
            // In mask registers throughout: each letter test is one compare,
            // the high bytes one move, joined by mask operations.
            const __mmask64 first =
                _kor_mask64(_mm512_cmpeq_epi8_mask(_mm512_or_si512(bytes0, caseBit), letter0),
                            _kand_mask64(_mm512_movepi8_mask(bytes0), high0));
            const __mmask64 second =
                _kor_mask64(_mm512_cmpeq_epi8_mask(_mm512_or_si512(bytes1, caseBit), letter1),
                            _kand_mask64(_mm512_movepi8_mask(bytes1), high1));
            const __mmask64 third =
                _kor_mask64(_mm512_cmpeq_epi8_mask(_mm512_or_si512(bytes2, caseBit), letter2),
                            _kand_mask64(_mm512_movepi8_mask(bytes2), high2));
            const __mmask64 found = _kand_mask64(_kand_mask64(first, second), third);
            const __mmask64 landmarks = _kor_mask64(_mm512_cmpeq_epi8_mask(bytes0, landmark0),
                                                    _mm512_cmpeq_epi8_mask(bytes0, landmark1));
            if (_kortestz_mask64_u8(found, landmarks)) return false;
            pass = _cvtmask64_u64(found);
            marks = _cvtmask64_u64(landmarks);
            return true;
          },
          finds);
    } else {
      const ByteProbe everything{0, {}, 0, false, true};
      const MaskProbe first(probe.Probes[0]);
      const MaskProbe second(count > 1 ? probe.Probes[1] : everything);
      const MaskProbe third(count > 2 ? probe.Probes[2] : everything);
      BlocksFrom(
          i, limit, last,
          [&](std::size_t at, Mask& pass, Mask& marks) -> bool {
            const __m512i bytes = Load(data + at);
            pass = first.Test(bytes) & second.Test(Load(data + at + offset1)) &
                   third.Test(Load(data + at + offset2));
            marks =
                _mm512_cmpeq_epi8_mask(bytes, landmark0) | _mm512_cmpeq_epi8_mask(bytes, landmark1);
            return (pass | marks) != 0;
          },
          finds);
    }
  }
  TailIn(probe, data, i, limit, size, reach, finds);
}

// A folded probe's test of one block: the positions from at on where every
// probed byte is the word's. Each compare after the first tests only the bytes
// that passed so far, so a block costs a compare a test.
template <int kTests>
class FoldedBlockTest {
 public:
  FoldedBlockTest(const FoldedProbe& probe, const unsigned char* data) : data_(data) {
    const FoldedTests tests(probe);
    for (int k = 0; k < 3; ++k) {
      offsets_[k] = tests.Offsets[k];
      bytes_[k] = _mm512_set1_epi8(static_cast<char>(tests.Bytes[k]));
    }
    Reach = tests.Reach;
  }

  __mmask64 operator()(std::size_t at) const {
    __mmask64 pass = _mm512_cmpeq_epi8_mask(Load(data_ + at + offsets_[0]), bytes_[0]);
    if constexpr (kTests >= 2) {
      pass = _mm512_mask_cmpeq_epi8_mask(pass, Load(data_ + at + offsets_[1]), bytes_[1]);
    }
    if constexpr (kTests >= 3) {
      pass = _mm512_mask_cmpeq_epi8_mask(pass, Load(data_ + at + offsets_[2]), bytes_[2]);
    }
    return pass;
  }

  std::size_t Reach = 0;  // the furthest probed byte from a position

 private:
  const unsigned char* data_;
  std::array<std::size_t, 3> offsets_{};
  std::array<__m512i, 3> bytes_{};
};

// Every block of the stretch, two in one step to keep the loads ahead of the
// compares.
template <int kTests>
void FoldedWidest(const FoldedProbe& probe, const unsigned char* data, std::size_t from,
                  std::size_t limit, std::size_t size, std::vector<std::size_t>& candidates) {
  const FoldedBlockTest<kTests> test(probe, data);
  const std::size_t reach = test.Reach;
  std::size_t i = from;
  const std::size_t end = std::min(limit, size >= reach ? size - reach : 0);  // blocks end here
  for (; i + 2 * kWidth <= end; i += 2 * kWidth) {
    const __mmask64 low = test(i);
    const __mmask64 high = test(i + kWidth);
    if (_kortestz_mask64_u8(low, high)) continue;
    AppendBits(i, _cvtmask64_u64(low), candidates);
    AppendBits(i + kWidth, _cvtmask64_u64(high), candidates);
  }
  for (; i < limit && i + kWidth + reach <= size; i += kWidth) {
    AppendBits(i, BelowLimit<kWidth>(i, _cvtmask64_u64(test(i)), limit), candidates);
  }
  if (i < limit) FoldedTailIn(probe, data, i, limit, size, candidates);
}

// With the blocks' letter pairs: four blocks' sets are tested against the
// word's in one step, and only the blocks that may hold it are read.
template <int kTests>
void FoldedWidestInBlocks(const FoldedProbe& probe, const unsigned char* data, std::size_t from,
                          std::size_t limit, std::size_t size,
                          std::vector<std::size_t>& candidates) {
  if (from >= limit) return;
  const FoldedBlockTest<kTests> test(probe, data);
  const auto block = [&](std::size_t b) {
    const std::size_t at = b * kWidth;
    if (at + kWidth + test.Reach > size) {
      FoldedTailIn(probe, data, std::max(at, from), std::min(limit, at + kWidth), size, candidates);
      return;
    }
    Mask bits = _cvtmask64_u64(test(at));
    if (at < from) bits &= ~Mask{0} << (from - at);
    AppendBits(at, BelowLimit<kWidth>(at, bits, limit), candidates);
  };
  const LetterPairs* sets = probe.Blocks;
  const auto low = static_cast<long long>(probe.Want.Bits[0]);
  const auto high = static_cast<long long>(probe.Want.Bits[1]);
  const __m512i want = _mm512_set_epi64(high, low, high, low, high, low, high, low);
  // The blocks to read are few and far apart, so each would wait for memory
  // in turn: they are gathered a batch at a time and fetched together first.
  constexpr std::size_t kBatch = 16;
  std::array<std::size_t, kBatch + 4> batch;
  std::size_t gathered = 0;
  const std::size_t firstProbed = FoldedTests(probe).Offsets[0];
  const auto fetch = [&](std::size_t b) {
    const unsigned char* at = data + b * kWidth + firstProbed;
    _mm_prefetch(reinterpret_cast<const char*>(at), _MM_HINT_T0);
    _mm_prefetch(reinterpret_cast<const char*>(at + kWidth - 1), _MM_HINT_T0);
    batch[gathered++] = b;
  };
  const auto read = [&] {
    for (std::size_t k = 0; k < gathered; ++k) block(batch[k]);
    gathered = 0;
  };
  std::size_t b = from / kWidth;
  const std::size_t end = (limit - 1) / kWidth + 1;  // past the last block
  for (; b + 4 <= end; b += 4) {
    // A set lacks a pair where the word's bits outside it are not all zero;
    // a block may hold the word when neither of its two words lacks one.
    const __m512i lacking = _mm512_andnot_si512(_mm512_loadu_si512(sets + b), want);
    const auto lacks = static_cast<unsigned>(_mm512_test_epi64_mask(lacking, lacking));
    unsigned holds = ~lacks & 0xFFu;
    holds &= (holds >> 1) & 0x55u;
    for (; holds != 0; holds &= holds - 1) {
      fetch(b + static_cast<std::size_t>(__builtin_ctz(holds)) / 2);
    }
    if (gathered >= kBatch) read();
  }
  for (; b < end; ++b) {
    if (sets[b].Holds(probe.Want)) fetch(b);
  }
  read();
}

template <int kTests>
void FoldedWidestWith(const FoldedProbe& probe, const unsigned char* data, std::size_t from,
                      std::size_t limit, std::size_t size, std::vector<std::size_t>& candidates) {
  if (probe.Blocks != nullptr) {
    FoldedWidestInBlocks<kTests>(probe, data, from, limit, size, candidates);
  } else {
    FoldedWidest<kTests>(probe, data, from, limit, size, candidates);
  }
}

void FindFoldedCandidatesWidest(const FoldedProbe& probe, const unsigned char* data,
                                std::size_t from, std::size_t limit, std::size_t size,
                                std::vector<std::size_t>& candidates) {
  switch (probe.Count) {
    case 1:
      FoldedWidestWith<1>(probe, data, from, limit, size, candidates);
      return;
    case 2:
      FoldedWidestWith<2>(probe, data, from, limit, size, candidates);
      return;
    default:
      FoldedWidestWith<3>(probe, data, from, limit, size, candidates);
      return;
  }
}

}  // namespace lumeira::block_probe_detail

#endif
