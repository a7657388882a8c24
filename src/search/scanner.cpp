#include "search/scanner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "base/folding.h"
#include "scripture/layout_markers.h"
#include "search/block_probe.h"
#include "search/scan_rows.h"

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

using scan_detail::At;
using scan_detail::HeadingList;
using scan_detail::IsDigit;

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
    // each candidate turn away. The blocks whose letter pairs cannot hold the
    // word are passed over, when they are many: read one by one, the blocks
    // left cost more each than a pass over all of them.
    if (text.Index != nullptr && !settings.ExactMode && text.Index->Folded().size() == n_) {
      index_ = text.Index;
      foldedProbe_ = RarestOf(text.Index->Sampled);
      foldedProbe_.Want = text.Index->PairsOf(w_);
      if (!foldedProbe_.Want.Empty() &&
          text.Index->ShareHolding(foldedProbe_.Want) < kMostBlocksToRead) {
        foldedProbe_.Blocks = text.Index->Blocks.data();
      }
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
      // Far apart, the candidates' bytes would each wait for memory in turn
      // while they are checked: asked for all together first.
      for (const std::size_t p : finds_.Candidates) __builtin_prefetch(data_ + p);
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
  static constexpr double kMostBlocksToRead = 0.125;  // share of the blocks, to read one by one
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
