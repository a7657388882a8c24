#include "scripture/text_index.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "base/folding.h"
#include "scripture/layout_markers.h"

namespace lumeira {

namespace {
constexpr std::size_t kLine = 64;
}  // namespace

void TextIndex::AlignedFree::operator()(char* bytes) const {
  ::operator delete[](bytes, std::align_val_t{kLine});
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
