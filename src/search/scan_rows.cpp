#include "search/scan_rows.h"

#include <cstring>
#include <string>

#include "search/highlight.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumeira::scan_detail {

namespace {

// The headings of the text as the rows meet them, asked for ever later
// positions: from the scan's list where it covers them, else from the text.
class HeadingWalk {
 public:
  HeadingWalk(std::string_view text, const HeadingList& list) : text_(text), list_(list) {}

  // The last ">" before the 0-based index bound, npos when none.
  std::size_t LastBefore(std::size_t bound) {
    while (next_ < list_.At.size() && list_.At[next_] < bound) ++next_;
    if (next_ > 0) return list_.At[next_ - 1];
    // None listed before bound: the nearest one before the stretch the scan read.
    const std::size_t upTo = std::min(bound, list_.From);
    if (upTo != searchedUpTo_) {
      const void* at = memrchr(text_.data(), '>', upTo);
      before_ = at ? static_cast<std::size_t>(static_cast<const char*>(at) - text_.data())
                   : std::string_view::npos;
      searchedUpTo_ = upTo;
    }
    return before_;
  }

 private:
  std::string_view text_;
  const HeadingList& list_;
  std::size_t next_ = 0;  // list entries before it lie before the last bound
  std::size_t searchedUpTo_ = std::string_view::npos;
  std::size_t before_ = std::string_view::npos;
};

// The 0-based index of the last digit in [from, to), npos when none: the walk
// back from a hit to its verse number, sixteen bytes at a time.
std::size_t LastDigitIn(std::string_view text, std::size_t from, std::size_t to) {
  const char* data = text.data();
#if defined(__SSE2__)
  const __m128i zero = _mm_set1_epi8('0');
  const __m128i nine = _mm_set1_epi8(9);
  while (to - from >= 16) {
    const __m128i bytes =
        _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + to - 16)), zero);
    // A digit is a byte whose distance from "0" is at most 9, unsigned.
    const auto digits =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(bytes, nine), bytes)));
    if (digits != 0) return to - 16 + static_cast<std::size_t>(31 - __builtin_clz(digits));
    to -= 16;
  }
#endif
  while (to > from) {
    --to;
    if (IsDigit(data[to])) return to;
  }
  return std::string_view::npos;
}

}  // namespace

void BuildRows(std::string_view text, const ScanSettings& settings, ScanResults& results,
               const HeadingList& headingList, int wordNumber, ScanProgress* progress) {
  const auto& hits = results.HitPositions;
  if (hits.empty()) return;
  if (progress) progress->Show(2, hits.size() - 1);

  const bool takeVerses = !(settings.MultiWordMode && wordNumber >= 2);
  const bool highlight = settings.HighlightMode && !results.MatchedForm.empty();

  // Hits come in text order, so every walk below goes forward once over the
  // text, or back no further than the previous hit: the heading of each hit is
  // found by walking the headings forward, its verse number by walking back to
  // the previous hit at most (beyond it the answer is the previous hit's), and
  // the end of its line is found once per line. A verse line of a megabyte
  // full of hits thus costs what its length costs, not its length per hit.
  HeadingWalk headings(text, headingList);
  std::size_t headingPos = 0;  // 1-based position of the current ">", 0 before any
  std::string heading;
  std::string ref;
  std::size_t lastHit = 0;         // 1-based, 0 before the first hit
  std::size_t lastDigit = 0;       // nearest digit at or before lastHit, 0 when none
  std::size_t lastVerseStart = 1;  // first digit of that digit's run
  std::size_t lineEnd = 0;         // 0-based index of the CR ending the last line seen
  bool lineEndKnown = false;

  for (std::size_t index = 0; index < hits.size(); ++index) {
    if (progress) progress->Move(2, index);
    const std::size_t hit = hits[index];

    // Back to the nearest digit: the end of the verse number.
    const std::size_t digit = LastDigitIn(text, lastHit, hit);
    std::size_t q = digit == std::string_view::npos ? lastHit : digit + 1;
    std::size_t verseStart = lastVerseStart;
    if (q == lastHit) {
      q = lastDigit;
    } else {
      verseStart = q;
      while (verseStart > 1 && IsDigit(At(text, verseStart - 1))) --verseStart;
    }
    lastHit = hit;
    lastDigit = q;
    lastVerseStart = verseStart;
    const std::string_view verseNumber =
        q >= 1 ? text.substr(verseStart - 1, q - verseStart + 1) : std::string_view();
    if (q == 0) verseStart = 1;

    // The heading is the last ">" before the verse number.
    const std::size_t last = headings.LastBefore(verseStart - 1);
    if (last != std::string_view::npos && last + 1 > headingPos) {
      headingPos = last + 1;
      // The heading line after its ">", less its closing character.
      std::size_t cr = text.find('\r', headingPos);
      if (cr == std::string_view::npos) cr = text.size();
      const std::size_t len = cr - headingPos;
      heading = text.substr(headingPos, len > 0 ? len - 1 : 0);
    }

    // Built in one buffer that lives across hits: most hits repeat the row.
    ref.assign(heading);
    ref += '.';
    ref.append(verseNumber);
    if (!results.ResultRefs.empty() && ref == results.ResultRefs.back()) {
      ++results.ResultExtra.back();
      continue;
    }
    results.ResultRefs.push_back(ref);
    results.ResultExtra.push_back(0);
    if (!takeVerses) {
      results.ResultVerses.emplace_back();
      continue;
    }
    if (!lineEndKnown || hit - 1 > lineEnd) {
      lineEnd = text.find('\r', hit - 1);
      if (lineEnd == std::string_view::npos) lineEnd = text.size();
      lineEndKnown = true;
    }
    std::string verse(text.substr(verseStart - 1, lineEnd - (verseStart - 1)));
    if (highlight) HighlightForm(verse, results.MatchedForm, results.MatchedUpper);
    results.ResultVerses.push_back(std::move(verse));
  }
}

}  // namespace lumeira::scan_detail
