#include "search/scanner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "base/folding.h"
#include "scripture/layout_markers.h"
#include "search/block_probe.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumeira {

void ScanResults::Clear() {
  HitPositions.clear();
  MatchedForm.clear();
  MatchedUpper.clear();
  ResultRefs.clear();
  ResultVerses.clear();
  ResultExtra.clear();
}

bool IsWordDelimiter(char c) {
  switch (c) {
    case '\r':
    case ' ':
    case '?':
    case '!':
    case ':':
    case ';':
    case ',':
    case '.':
      return true;
    default:
      return false;
  }
}

namespace {

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

inline bool IsMarker(unsigned char c) {
  return c == kHeadingMarker || c == kNewTestamentMarker;
}

// Identity, or the fold table: how each byte of the text is read.
const std::array<unsigned char, 256>& ReadTable(bool exactMode) {
  static const std::array<unsigned char, 256> identity = [] {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    return t;
  }();
  return exactMode ? identity : FoldTable();
}

// Case table for the highlight comparison: every Windows-1252 letter to its
// capital, so "Ã" matches "ã" but not "a".
const std::array<unsigned char, 256>& CaseTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 32);
    for (int c = 0xE0; c <= 0xFE; ++c) {
      if (c != 0xF7) t[c] = static_cast<unsigned char>(c - 32);
    }
    t[0x9A] = 0x8A;  // š
    t[0x9C] = 0x8C;  // œ
    t[0x9E] = 0x8E;  // ž
    t[0xFF] = 0x9F;  // ÿ
    return t;
  }();
  return table;
}

// The 1-based character access of the program's rules.
inline char At(std::string_view text, std::size_t pos) {
  return text[pos - 1];
}

// The ">" positions of the stretch a scan read, [From, To): the rows find each
// hit's heading among them instead of reading the text again.
struct HeadingList {
  std::vector<std::size_t> At;  // 0-based, in order
  std::size_t From = 0;
  std::size_t To = 0;
};

// Search mode, part A: the hits.
//
// The rules, byte by byte: the scanner hunts for a start, a byte read as the
// word's first character (a digit never starts, a marker never matches); from
// a start it reads on while the bytes match, and a byte that differs ends the
// attempt and is used up, so it starts nothing itself; a full match is a hit,
// and the hunt goes on after it. A heading line (from ">" to its CR) is passed
// over, in the hunt or in an attempt alike; at "+" an Old-Testament scan ends.
// The last byte of the text completes nothing.
//
// Walking that byte by byte costs a stop at every byte that reads as the first
// character. Instead one pass, many bytes at a time, finds the places where
// the whole word may lie and every marker; they are then taken in text order.
// A marker acts where it stands (a heading is passed over, a "+" ends an
// Old-Testament scan), since no attempt runs across one. Whether the hunt
// reaches a place where the word lies or an attempt uses it up is settled by
// walking the rules from the nearest point before it where no attempt can be
// under way: just after as many bytes as the word is long, less one, none of
// them a start.
class HitFinder {
 public:
  HitFinder(ScanText text, const std::string& w, const ScanSettings& settings, ScanResults& results,
            HeadingList& headings)
      : data_(reinterpret_cast<const unsigned char*>(text.Text.data())),
        n_(text.Text.size()),
        w_(w),
        length_(w.size()),
        read_(ReadTable(settings.ExactMode)),
        settings_(settings),
        results_(results),
        text_(text.Text),
        headings_(headings) {
    for (int b = 0; b < 256; ++b) {
      const auto c = static_cast<unsigned char>(b);
      start_[b] = read_[b] == Want(0) && !IsDigit(static_cast<char>(b)) && !IsMarker(c);
    }
    // The probe looks at the first, second and last characters.
    std::size_t offsets[3] = {0, 1, length_ - 1};
    const int count = length_ >= 3 ? 3 : static_cast<int>(length_);
    for (int k = 0; k < count; ++k) {
      std::array<bool, 256> members{};
      for (int b = 0; b < 256; ++b) members[b] = k == 0 ? start_[b] : Matches(b, offsets[k]);
      probe_.Probes[k] = ProbeFor(members);
      probe_.Offsets[k] = offsets[k];
    }
    probe_.Count = count;
    probe_.Landmarks = {kHeadingMarker, kNewTestamentMarker};
    // In the folded copy a byte reads as a character of the word exactly when
    // it is that character, markers and digits aside, which the checks of
    // each candidate turn away.
    if (text.Index != nullptr && !settings.ExactMode && text.Index->Folded().size() == n_) {
      index_ = text.Index;
      foldedProbe_ = RarestOf(text.Index->Sampled);
    }
  }

  // From the 0-based index where the hunt begins; every hit goes into the
  // results.
  void Run(std::size_t pos, ScanProgress* progress) {
    headings_.At.clear();
    headings_.From = headings_.To = pos;
    if (n_ == 0 || pos + 1 >= n_) return;
    const std::size_t end = n_ - 1;  // the last byte never starts anything
    std::size_t hunt = pos;          // the hunt is known to stand at this index
    std::size_t passed = pos;        // markers before this lie in a heading passed over
    for (std::size_t from = pos; from < end; from += kStretch) {
      const std::size_t to = std::min(end, from + kStretch);
      finds_.Clear();
      const TextMarker* marker = nullptr;  // the stretch's markers, in order
      const TextMarker* markersEnd = nullptr;
      if (index_ != nullptr) {
        FindFoldedCandidates(foldedProbe_,
                             reinterpret_cast<const unsigned char*>(index_->Folded().data()), from,
                             to, n_, finds_.Candidates);
        const auto& markers = index_->Markers;
        const auto before = [](const TextMarker& m, std::size_t at) { return m.At < at; };
        marker = markers.data() +
                 (std::lower_bound(markers.begin(), markers.end(), from, before) - markers.begin());
        markersEnd =
            markers.data() +
            (std::lower_bound(markers.begin(), markers.end(), to, before) - markers.begin());
      } else {
        FindCandidates(probe_, data_, from, to, n_, finds_);
        markers_.clear();
        for (const std::size_t m : finds_.Landmarks) {
          markers_.push_back({m, data_[m] == kHeadingMarker, kLineEndUnknown});
        }
        marker = markers_.data();
        markersEnd = markers_.data() + markers_.size();
      }
      for (const TextMarker* m = marker; m != markersEnd; ++m) {
        if (m->Heading) headings_.At.push_back(m->At);
      }
      headings_.To = to;
      for (const std::size_t p : finds_.Candidates) {
        for (; marker != markersEnd && marker->At <= p; ++marker) {
          if (!PassMarker(*marker, hunt, passed)) return;
        }
        TryAt(p, hunt);
      }
      for (; marker != markersEnd; ++marker) {
        if (!PassMarker(*marker, hunt, passed)) return;
      }
      if (progress) progress->Move(1, to);
    }
  }

 private:
  static constexpr std::size_t kStretch = std::size_t{1} << 15;
  static constexpr std::size_t kLineEndUnknown = static_cast<std::size_t>(-1);

  unsigned char Want(std::size_t k) const { return static_cast<unsigned char>(w_[k]); }

  // The word's characters that occur least in the text, up to kFoldedTests of
  // them, at their places in the word.
  static constexpr int kFoldedTests = 3;
  FoldedProbe RarestOf(const std::array<std::uint32_t, 256>& sampled) const {
    std::vector<std::size_t> places(length_);
    for (std::size_t k = 0; k < length_; ++k) places[k] = k;
    std::stable_sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) {
      return sampled[Want(a)] < sampled[Want(b)];
    });
    FoldedProbe probe;
    for (const std::size_t k : places) {
      if (probe.Count == kFoldedTests) break;
      probe.Bytes[probe.Count] = Want(k);
      probe.Offsets[probe.Count] = k;
      ++probe.Count;
    }
    return probe;
  }
  bool Matches(int b, std::size_t k) const {
    return read_[b] == Want(k) && !IsMarker(static_cast<unsigned char>(b));
  }

  std::size_t Find(char c, std::size_t from) const {
    const void* at = std::memchr(data_ + from, c, n_ - from);
    return at ? static_cast<std::size_t>(static_cast<const unsigned char*>(at) - data_) : n_;
  }

  // The marker at m, met in the hunt or by an attempt (the same): a heading is
  // passed over to just after its CR (the hunt goes on at the LF); a "+" is
  // passed, or ends an Old-Testament scan (false). A marker inside a heading
  // already passed over does nothing.
  bool PassMarker(const TextMarker& marker, std::size_t& hunt, std::size_t& passed) const {
    const std::size_t m = marker.At;
    if (m < passed) return true;
    if (marker.Heading) {
      const std::size_t cr = marker.LineEnd == kLineEndUnknown ? Find('\r', m + 1) : marker.LineEnd;
      passed = cr < n_ ? cr + 1 : n_;
      hunt = std::max(hunt, passed);
      return true;
    }
    if (settings_.SearchScope == Scope::OldTestament)
      return false;  // the New Testament is not scanned
    hunt = std::max(hunt, m + 1);
    return true;
  }

  // Whether the whole word lies at p: it may complete no later than the byte
  // before the last.
  bool WholeWordAt(std::size_t p) const {
    if (p + length_ > n_ - 1 || !start_[data_[p]]) return false;
    for (std::size_t k = 1; k < length_; ++k) {
      if (!Matches(data_[p + k], k)) return false;
    }
    return true;
  }

  // An attempt from the start at i: the index of the byte that ended it (the
  // byte that differs, used up), or of the last byte it matched.
  std::size_t AttemptEnd(std::size_t i) const {
    std::size_t j = i;
    for (std::size_t k = 1; k < length_; ++k) {
      ++j;
      if (!Matches(data_[j], k)) return j;
    }
    return j;
  }

  // A place the probe let through, with no marker between the hunt and it.
  void TryAt(std::size_t p, std::size_t& hunt) {
    if (p < hunt || !WholeWordAt(p)) return;  // used up, or no match here
    // Walk the rules up to p from where no attempt can be under way.
    std::size_t i = SettledBefore(hunt, p);
    while (i < p) i = start_[data_[i]] ? AttemptEnd(i) + 1 : i + 1;
    hunt = i;
    if (i > p) return;  // an attempt used p up
    Record(p);
    hunt = p + length_;
  }

  // The nearest index at or before p, not before hunt, that follows length - 1
  // bytes none of which starts the word (or hunt itself).
  std::size_t SettledBefore(std::size_t hunt, std::size_t p) const {
    std::size_t y = p;
    std::size_t run = 0;
    while (y > hunt && run + 1 < length_) {
      --y;
      run = start_[data_[y]] ? 0 : run + 1;
    }
    return run + 1 >= length_ ? y + run : hunt;
  }

  void Record(std::size_t p) {
    // 1-based: the match runs from start to end.
    const std::size_t start = p + 1;
    const std::size_t end = p + length_;
    if (settings_.HighlightMode && results_.MatchedForm.empty()) {
      results_.MatchedForm = std::string(text_.substr(p, length_));
      results_.MatchedUpper = RaiseText(results_.MatchedForm);
    }
    if (settings_.WholeWordMode &&
        !(start > 1 && At(text_, start - 1) == ' ' && IsWordDelimiter(At(text_, end + 1)))) {
      return;
    }
    results_.HitPositions.push_back(start);
  }

  const unsigned char* data_;
  std::size_t n_;
  const std::string& w_;
  std::size_t length_;
  const std::array<unsigned char, 256>& read_;
  const ScanSettings& settings_;
  ScanResults& results_;
  std::string_view text_;
  HeadingList& headings_;
  std::array<bool, 256> start_{};
  WordProbe probe_;
  const TextIndex* index_ = nullptr;  // when the scan reads the folded copy
  FoldedProbe foldedProbe_;
  std::vector<TextMarker> markers_;  // of the stretch at hand, without the index
  ProbeFinds finds_;                 // of the stretch at hand
};

void FindHits(ScanText text, std::size_t& scanPos, const std::string& w,
              const ScanSettings& settings, ScanResults& results, HeadingList& headings,
              ScanProgress* progress) {
  const std::size_t n = text.Text.size();
  if (progress) {
    progress->Show(1, n);
    progress->Move(1, 0);
  }
  const std::size_t pos =
      settings.SearchScope == Scope::NewTestament ? NewTestamentScanStart(text.Text) : 0;
  HitFinder(text, w, settings, results, headings).Run(pos, progress);
  scanPos = n;  // the hunt always runs to the end
  if (progress) progress->Move(1, n);
}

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

// Search mode, part B: one row per verse hit.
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

// First-hit mode: the heading search of the reference lookup.
bool FindFirstHit(std::string_view text, std::size_t& scanPos, const std::string& w,
                  const ScanSettings& settings, ScanResults& results) {
  const std::size_t n = text.size();
  const std::size_t length = w.size();
  const auto& read = ReadTable(settings.ExactMode);
  std::size_t pos = scanPos;
  while (pos < n) {
    // Every attempt begins at the next heading.
    const std::size_t next = text.find('>', pos);  // 0-based index >= pos: position > pos
    if (next == std::string_view::npos) {
      pos = n;
      break;
    }
    pos = next;  // just before the ">"
    // Finding a start.
    bool started = false;
    while (pos < n) {
      ++pos;
      if (pos >= n) break;
      if (read[static_cast<unsigned char>(At(text, pos))] == static_cast<unsigned char>(w[0])) {
        started = true;
        break;
      }
    }
    if (!started) break;
    std::size_t matched = 1;
    bool endOfText = false;
    while (matched < length) {
      ++pos;
      if (pos >= n) {
        endOfText = true;
        break;
      }
      if (read[static_cast<unsigned char>(At(text, pos))] !=
          static_cast<unsigned char>(w[matched])) {
        break;
      }
      ++matched;
    }
    if (endOfText) break;
    if (matched == length) {
      scanPos = pos;
      const bool hit = !settings.WholeWordMode || IsWordDelimiter(At(text, pos + 1));
      if (hit) results.HitPositions.push_back(pos - length + 1);
      return hit;
    }
  }
  scanPos = n;
  return false;
}

}  // namespace

void HighlightForm(std::string& text, std::string_view form, std::string_view upper) {
  if (form.empty() || form.size() > text.size()) return;
  const auto& caseOf = CaseTable();
  const std::size_t last = text.size() - form.size();
  for (std::size_t i = 0; i <= last;) {
    std::size_t k = 0;
    while (k < form.size() && caseOf[static_cast<unsigned char>(text[i + k])] ==
                                  caseOf[static_cast<unsigned char>(form[k])]) {
      ++k;
    }
    if (k == form.size()) {
      text.replace(i, form.size(), upper);
      i += form.size();
    } else {
      ++i;
    }
  }
}

bool ScanScripture(ScanText text, std::size_t& scanPos, std::string_view word,
                   const ScanSettings& settings, ScanResults& results, int wordNumber,
                   ScanProgress* progress) {
  results.Clear();
  if (word.empty()) return false;
  const std::string w = settings.ExactMode ? std::string(word) : FoldText(word);
  if (settings.FirstHitMode) return FindFirstHit(text.Text, scanPos, w, settings, results);
  scanPos = 0;
  HeadingList headings;
  FindHits(text, scanPos, w, settings, results, headings, progress);
  BuildRows(text.Text, settings, results, headings, wordNumber, progress);
  return !results.HitPositions.empty();
}

}  // namespace lumeira
