#include "search/scanner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "base/folding.h"
#include "scripture/layout_markers.h"
#include "search/block_probe.h"
#include "search/scan_rows.h"
#include "search/word_bounds.h"

namespace lumeira {

void ScanResults::Clear() {
  HitPositions.clear();
  MatchedForm.clear();
  MatchedUpper.clear();
  ResultRefs.clear();
  ResultVerses.clear();
  ResultExtra.clear();
}

namespace {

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

// Finding the hits.
//
// The rules, byte by byte: the word is looked for left to right; a place where
// it lies fully (no marker inside it, not starting on a digit) is an
// occurrence, and the next one is looked for after its end; a place where it
// does not lie uses nothing up, the next place is one byte on. A heading line
// (from ">" to its CR) is passed over; at "+" an Old-Testament scan ends.
//
// Walking that byte by byte costs a stop at every byte that reads as the first
// character. Instead one pass, many bytes at a time, finds the places where
// the whole word may lie and every marker; they are then taken in text order.
// A marker acts where it stands (a heading is passed over, a "+" ends an
// Old-Testament scan), since no occurrence runs across one.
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
    if (pos >= n_) return;
    const std::size_t end = n_;
    std::size_t hunt = pos;    // no occurrence starts before this index
    std::size_t passed = pos;  // markers before this lie in a heading passed over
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

  // The marker at m: a heading is passed over to just after its CR (the hunt
  // goes on at the LF); a "+" is passed, or ends an Old-Testament scan (false).
  // A marker inside a heading already passed over does nothing.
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

  // Whether the whole word lies at p.
  bool WordLiesAt(std::size_t p) const {
    if (p + length_ > n_ || !start_[data_[p]]) return false;
    for (std::size_t k = 1; k < length_; ++k) {
      if (!Matches(data_[p + k], k)) return false;
    }
    return true;
  }

  // A place the probe let through, with no marker between the hunt and it.
  void TryAt(std::size_t p, std::size_t& hunt) {
    if (p < hunt || !WordLiesAt(p)) return;  // inside the last occurrence, or no match here
    // The first full match, whole word or not, is the form the highlight raises.
    if (settings_.HighlightMode && results_.MatchedForm.empty()) {
      results_.MatchedForm = std::string(text_.substr(p, length_));
      results_.MatchedUpper = RaiseText(results_.MatchedForm);
    }
    if (settings_.WholeWordMode && !IsWholeWordAt(text_, p, length_)) return;
    results_.HitPositions.push_back(p + 1);  // 1-based
    hunt = p + length_;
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

}  // namespace

bool ScanScripture(ScanText text, std::size_t& scanPos, std::string_view word,
                   const ScanSettings& settings, ScanResults& results, int wordNumber,
                   ScanProgress* progress) {
  results.Clear();
  if (word.empty()) return false;
  const std::string w = settings.ExactMode ? std::string(word) : FoldText(word);
  scanPos = 0;
  HeadingList headings;
  FindHits(text, scanPos, w, settings, results, headings, progress);
  BuildRows(text.Text, settings, results, headings, wordNumber, progress);
  return !results.HitPositions.empty();
}

void BuildHitRows(ScanText text, const ScanSettings& settings, ScanResults& results,
                  ScanProgress* progress) {
  // Every heading of the text, so that the rows never look for one themselves.
  HeadingList headings;
  headings.To = text.Text.size();
  if (text.Index != nullptr) {
    for (const TextMarker& marker : text.Index->Markers) {
      if (marker.Heading) headings.At.push_back(marker.At);
    }
  } else {
    for (std::size_t at = text.Text.find(kHeadingMarker); at != std::string_view::npos;
         at = text.Text.find(kHeadingMarker, at + 1)) {
      headings.At.push_back(at);
    }
  }
  ScanSettings rowSettings = settings;
  rowSettings.HighlightMode = false;
  rowSettings.MultiWordMode = false;
  BuildRows(text.Text, rowSettings, results, headings, 1, progress);
}

}  // namespace lumeira
