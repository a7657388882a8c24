#include "search/scanner.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/folding.h"
#include "scripture/layout_markers.h"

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

constexpr std::size_t kProgressStep = 50000;

// The bytes that end the hunt for a start, as a table and, when there are few
// of them, as 16-byte patterns for the vector compare.
class StopSet {
 public:
  void Add(unsigned char b) {
    if (table_[b]) return;
    table_[b] = true;
    bytes_.push_back(b);
  }
  bool Contains(unsigned char b) const { return table_[b]; }

  // The 0-based index of the first byte in [from, limit) that is in the set, or
  // limit. This loop is where a search spends its time.
  std::size_t Skip(const char* data, std::size_t from, std::size_t limit) const {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    std::size_t i = from;
#if defined(__SSE2__)
    if (bytes_.size() <= kMaxVectorBytes) {
      __m128i patterns[kMaxVectorBytes];
      const std::size_t count = bytes_.size();
      for (std::size_t k = 0; k < count; ++k) {
        patterns[k] = _mm_set1_epi8(static_cast<char>(bytes_[k]));
      }
      while (i + 16 <= limit) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i hit = _mm_cmpeq_epi8(chunk, patterns[0]);
        for (std::size_t k = 1; k < count; ++k) {
          hit = _mm_or_si128(hit, _mm_cmpeq_epi8(chunk, patterns[k]));
        }
        if (const int mask = _mm_movemask_epi8(hit); mask != 0) {
          return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
        i += 16;
      }
    }
#endif
    while (i + 8 <= limit) {
      if (table_[p[i]] | table_[p[i + 1]] | table_[p[i + 2]] | table_[p[i + 3]] | table_[p[i + 4]] |
          table_[p[i + 5]] | table_[p[i + 6]] | table_[p[i + 7]]) {
        break;
      }
      i += 8;
    }
    while (i < limit && !table_[p[i]]) ++i;
    return i;
  }

 private:
  static constexpr std::size_t kMaxVectorBytes = 16;
  std::array<bool, 256> table_{};
  std::vector<unsigned char> bytes_;
};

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

// Search mode, part A: the hits.
void FindHits(std::string_view text, std::size_t& scanPos, const std::string& w,
              const ScanSettings& settings, ScanResults& results, ScanProgress* progress) {
  const std::size_t n = text.size();
  const std::size_t length = w.size();
  const auto& read = ReadTable(settings.ExactMode);
  const bool oldTestamentOnly = settings.SearchScope == Scope::OldTestament;
  const bool wantHighlight = settings.HighlightMode;
  const bool wholeWord = settings.WholeWordMode;

  if (progress) {
    progress->Show(1, n);
    progress->Move(1, 0);
  }

  std::size_t pos = settings.SearchScope == Scope::NewTestament ? NewTestamentScanStart(text) : 0;

  // Bytes that stop the hunt for a start: those that fold to the word's first
  // character (digits excepted: a digit never starts a match), and the layout's
  // markers, which are never part of a match: the heading marker, whose line is
  // passed over, and the New-Testament marker.
  StopSet stops;
  const auto first = static_cast<unsigned char>(w[0]);
  for (int b = 0; b < 256; ++b) {
    if (read[b] == first && !IsDigit(static_cast<char>(b)))
      stops.Add(static_cast<unsigned char>(b));
  }
  stops.Add('>');
  stops.Add('+');

  const char* data = text.data();
  // A heading line is passed over up to its CR, so heading text never matches
  // whatever the word begins with. Returns the 1-based position of that CR.
  const auto passHeading = [&](std::size_t from) {
    const void* cr = std::memchr(data + from, '\r', n - from);
    return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data) + 1 : n;
  };

  std::size_t mark = 0;
  while (pos < n) {
    // Finding a start.
    bool started = false;
    while (pos < n) {
      // The last byte never starts anything: no match completes on it.
      const std::size_t index = stops.Skip(data, pos, n - 1);
      if (index >= n - 1) {
        pos = n;
        break;
      }
      const auto c = static_cast<unsigned char>(data[index]);
      pos = index + 1;  // the 1-based position of c
      if (c == '>') {
        pos = passHeading(pos);
        continue;
      }
      if (c == '+') {
        if (!oldTestamentOnly) continue;
        pos = n;  // the New Testament is not scanned
        break;
      }
      started = true;
      break;
    }
    if (!started || pos >= n) break;

    // Extending. A marker ends the attempt like any difference; a heading is
    // then passed over as above.
    std::size_t matched = 1;
    bool endOfScan = false;
    while (matched < length) {
      const auto c = static_cast<unsigned char>(data[pos]);
      ++pos;
      if (pos >= n) {
        endOfScan = true;
        break;
      }
      if (oldTestamentOnly && c == '+') {
        pos = n;
        endOfScan = true;
        break;
      }
      if (c == '>') {
        pos = passHeading(pos);
        break;
      }
      if (c == '+' || read[c] != static_cast<unsigned char>(w[matched])) break;  // used up
      ++matched;
    }
    if (endOfScan) break;

    if (matched == length) {
      const std::size_t start = pos - length + 1;
      if (wantHighlight && results.MatchedForm.empty()) {
        results.MatchedForm = std::string(text.substr(start - 1, length));
        results.MatchedUpper = RaiseText(results.MatchedForm);
      }
      bool hit = true;
      if (wholeWord) {
        hit = start > 1 && At(text, start - 1) == ' ' && IsWordDelimiter(At(text, pos + 1));
      }
      if (hit) results.HitPositions.push_back(start);
    }

    if (progress && pos > mark + kProgressStep) {
      mark = pos;
      progress->Move(1, pos);
    }
  }
  scanPos = pos < n ? pos : n;
  if (progress) progress->Move(1, n);
}

// Search mode, part B: one row per verse hit.
void BuildRows(std::string_view text, const ScanSettings& settings, ScanResults& results,
               int wordNumber, ScanProgress* progress) {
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
  std::size_t headingPos = 0;                // 1-based position of the current ">", 0 before any
  std::size_t nextHeading = text.find('>');  // 0-based, npos when none is left
  std::string heading;
  std::string lastRef;
  std::size_t lastHit = 0;         // 1-based, 0 before the first hit
  std::size_t lastDigit = 0;       // nearest digit at or before lastHit, 0 when none
  std::size_t lastVerseStart = 1;  // first digit of that digit's run
  std::size_t lineEnd = 0;         // 0-based index of the CR ending the last line seen
  bool lineEndKnown = false;

  for (std::size_t index = 0; index < hits.size(); ++index) {
    if (progress) progress->Move(2, index);
    const std::size_t hit = hits[index];

    // Back to the nearest digit: the end of the verse number.
    std::size_t q = hit;
    while (q > lastHit && !IsDigit(At(text, q))) --q;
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
    const std::string verseNumber =
        q >= 1 ? std::string(text.substr(verseStart - 1, q - verseStart + 1)) : std::string();
    if (q == 0) verseStart = 1;

    bool headingMoved = false;
    while (nextHeading != std::string_view::npos && nextHeading + 1 < verseStart) {
      headingPos = nextHeading + 1;
      nextHeading = text.find('>', headingPos);
      headingMoved = true;
    }
    if (headingMoved) {
      // The heading line after its ">", less its closing character.
      std::size_t cr = text.find('\r', headingPos);
      if (cr == std::string_view::npos) cr = text.size();
      const std::size_t len = cr - headingPos;
      heading = text.substr(headingPos, len > 0 ? len - 1 : 0);
    }

    std::string ref = heading + "." + verseNumber;
    if (!results.ResultRefs.empty() && ref == lastRef) {
      ++results.ResultExtra.back();
      continue;
    }
    results.ResultRefs.push_back(ref);
    results.ResultExtra.push_back(0);
    lastRef = std::move(ref);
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

bool ScanScripture(std::string_view text, std::size_t& scanPos, std::string_view word,
                   const ScanSettings& settings, ScanResults& results, int wordNumber,
                   ScanProgress* progress) {
  results.Clear();
  if (word.empty()) return false;
  const std::string w = settings.ExactMode ? std::string(word) : FoldText(word);
  if (settings.FirstHitMode) return FindFirstHit(text, scanPos, w, settings, results);
  scanPos = 0;
  FindHits(text, scanPos, w, settings, results, progress);
  BuildRows(text, settings, results, wordNumber, progress);
  return !results.HitPositions.empty();
}

}  // namespace lumeira
