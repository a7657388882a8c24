#include "scripture/text_index.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <queue>
#include <utility>

#include "base/folding.h"
#include "scripture/layout_markers.h"

namespace lumeira {

namespace {
constexpr std::size_t kLine = 64;
constexpr int kPairBits = 127;  // the last bit stands for every other pair

bool IsLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || c >= 0x80;
}

std::size_t PairOf(unsigned char first, unsigned char second) {
  return std::size_t{first} << 8 | second;
}

// The bit of every pair of letters: the pairs met in a sample of the text, most
// frequent first, each go to the bit that holds the fewest so far, so that a
// frequent pair shares its bit with few others; pairs the sample lacks are
// hashed.
std::vector<std::uint8_t> SpreadPairs(const unsigned char* folded, std::size_t size,
                                      std::uint8_t noPair) {
  std::vector<std::uint32_t> count(1 << 16);
  // One pair in seven: a stride that no word length repeats.
  for (std::size_t i = 0; i + 1 < size; i += 7) ++count[PairOf(folded[i], folded[i + 1])];
  std::vector<std::uint8_t> bit(1 << 16, noPair);
  std::vector<std::uint16_t> seen;
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const auto a = static_cast<unsigned char>(first);
      const auto b = static_cast<unsigned char>(second);
      if (!IsLetter(a) || !IsLetter(b)) continue;
      const std::size_t pair = PairOf(a, b);
      if (count[pair] > 0) {
        seen.push_back(static_cast<std::uint16_t>(pair));
      } else {
        bit[pair] =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(pair) * 0x9E3779B1u % kPairBits);
      }
    }
  }
  std::stable_sort(seen.begin(), seen.end(),
                   [&](std::uint16_t x, std::uint16_t y) { return count[x] > count[y]; });
  using Load = std::pair<std::uint64_t, int>;  // pairs' count on a bit, the bit
  std::priority_queue<Load, std::vector<Load>, std::greater<>> least;
  for (int b = 0; b < kPairBits; ++b) least.emplace(0, b);
  for (const std::uint16_t pair : seen) {
    auto [load, b] = least.top();
    least.pop();
    bit[pair] = static_cast<std::uint8_t>(b);
    least.emplace(load + count[pair], b);
  }
  return bit;
}
}  // namespace

LetterPairs TextIndex::PairsOf(std::string_view foldedWord) const {
  LetterPairs pairs;
  if (pairBit_.empty()) return pairs;
  const auto* w = reinterpret_cast<const unsigned char*>(foldedWord.data());
  for (std::size_t k = 0; k + 1 < foldedWord.size() && k <= kPairReach; ++k) {
    const std::uint8_t b = pairBit_[PairOf(w[k], w[k + 1])];
    if (b != kNoPair) pairs.Bits[b >> 6] |= std::uint64_t{1} << (b & 63);
  }
  return pairs;
}

void TextIndex::AlignedFree::operator()(char* bytes) const {
  ::operator delete[](bytes, std::align_val_t{kLine});
}

double TextIndex::ShareHolding(const LetterPairs& want) const {
  std::size_t sampled = 0;
  std::size_t holding = 0;
  const std::size_t step = 1 + Blocks.size() / 1024;  // a thousand blocks or so
  for (std::size_t b = 0; b < Blocks.size(); b += step) {
    ++sampled;
    holding += Blocks[b].Holds(want) ? 1 : 0;
  }
  return sampled == 0 ? 1.0 : static_cast<double>(holding) / static_cast<double>(sampled);
}

TextIndex TextIndex::Of(std::string_view text) {
  TextIndex index;
  index.size_ = text.size();
  index.folded_.reset(static_cast<char*>(
      ::operator new[](std::max<std::size_t>(text.size(), 1), std::align_val_t{kLine})));
  const auto& fold = FoldTable();
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  auto* out = reinterpret_cast<unsigned char*>(index.folded_.get());
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = fold[in[i]];
  // One byte in 61: a stride that no line or verse length repeats.
  for (std::size_t i = 0; i < text.size(); i += 61) ++index.Sampled[out[i]];
  index.pairBit_ = SpreadPairs(out, text.size(), kNoPair);
  const std::uint8_t* bit = index.pairBit_.data();
  index.Blocks.resize((text.size() + kBlock - 1) / kBlock);
  for (std::size_t b = 0; b < index.Blocks.size(); ++b) {
    // Bit k of a set is bit k % 64 of word k / 64; a pair that is not two
    // letters sets the bit no word asks for. Two sets, of the even and the odd
    // pairs, so that each update need not wait for the one before.
    std::uint64_t even[2] = {0, 0};
    std::uint64_t odd[2] = {0, 0};
    const std::size_t end = std::min(text.size() - 1, (b + 1) * kBlock + kPairReach);
    std::size_t i = b * kBlock;
    for (; i + 1 < end; i += 2) {
      const std::uint8_t first = bit[PairOf(out[i], out[i + 1])];
      const std::uint8_t second = bit[PairOf(out[i + 1], out[i + 2])];
      even[first >> 6] |= std::uint64_t{1} << (first & 63);
      odd[second >> 6] |= std::uint64_t{1} << (second & 63);
    }
    if (i < end) {
      const std::uint8_t last = bit[PairOf(out[i], out[i + 1])];
      even[last >> 6] |= std::uint64_t{1} << (last & 63);
    }
    const std::uint64_t low = even[0] | odd[0];
    const std::uint64_t high = even[1] | odd[1];
    index.Blocks[b].Bits = {low, high};
  }
  // Both markers in one walk: the next of each is found with memchr, which
  // passes over the long stretches between them many bytes at a time.
  const char* data = text.data();
  const char* end = data + text.size();
  const char* heading = static_cast<const char*>(std::memchr(data, kHeadingMarker, text.size()));
  const char* testament =
      static_cast<const char*>(std::memchr(data, kNewTestamentMarker, text.size()));
  while (heading != nullptr || testament != nullptr) {
    const char*& next =
        testament == nullptr || (heading != nullptr && heading < testament) ? heading : testament;
    TextMarker found;
    found.At = static_cast<std::size_t>(next - data);
    found.Heading = *next == kHeadingMarker;
    if (found.Heading) {
      const void* cr = std::memchr(next + 1, '\r', static_cast<std::size_t>(end - next - 1));
      found.LineEnd =
          cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data) : text.size();
    }
    index.Markers.push_back(found);
    const char marker = *next;
    const std::size_t left = static_cast<std::size_t>(end - next - 1);
    next = static_cast<const char*>(std::memchr(next + 1, marker, left));
  }
  return index;
}

}  // namespace lumeira
