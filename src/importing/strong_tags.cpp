#include "importing/strong_tags.h"

#include <algorithm>
#include <vector>

#include "base/cp1252.h"
#include "strongs/strong_number.h"
#include "strongs/verse_words.h"

namespace lumeira::ingest {

namespace {

// Every mark starts with these two bytes; the third tells which it is.
constexpr std::string_view kMarkLead = "\xEE\x80";
constexpr char kOpenByte = '\x80';
constexpr char kNumbersEndByte = '\x81';
constexpr char kCloseByte = '\x82';

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The verse as the edition will hold it, in Windows-1252, built piece by
// piece beside its UTF-8 text. The writer converts code point by code point,
// so pieces converted apart join to the whole verse converted at once; while
// every piece is ASCII the two texts are one and the same.
class EditionText {
 public:
  explicit EditionText(const std::string& utf8) : utf8_(utf8) {}
  // Appends the next piece, before the UTF-8 text grows by it.
  void Append(std::string_view piece) {
    if (!converted_) {
      if (IsAscii(piece)) return;
      converted_ = true;
      cp1252_ = std::string_view(utf8_).substr(0, size_);  // the ASCII so far
    }
    cp1252_ += Utf8ToCp1252(piece);
  }
  // The length of the UTF-8 text after a piece, so that the ASCII case keeps
  // no copy at all.
  void Grow(std::size_t utf8Size) { size_ = utf8Size; }
  std::size_t Size() const { return converted_ ? cp1252_.size() : size_; }
  std::string_view Text() const {
    return converted_ ? std::string_view(cp1252_) : std::string_view(utf8_).substr(0, size_);
  }

 private:
  const std::string& utf8_;
  std::size_t size_ = 0;
  bool converted_ = false;
  std::string cp1252_;
};

struct TaggedElement {
  std::size_t Begin = 0;  // byte offsets in the Windows-1252 text
  std::size_t End = std::string::npos;
  std::string_view Numbers;
};

}  // namespace

std::string StrongNumbersOfLemma(std::string_view lemma) {
  std::string numbers;
  std::size_t at = 0;
  while (at < lemma.size()) {
    while (at < lemma.size() && lemma[at] == ' ') ++at;
    std::size_t end = lemma.find(' ', at);
    if (end == std::string_view::npos) end = lemma.size();
    std::string_view item = lemma.substr(at, end - at);
    at = end;
    constexpr std::string_view kPrefix = "strong:";
    if (item.size() < kPrefix.size()) continue;
    bool prefixed = true;
    for (std::size_t i = 0; i < kPrefix.size(); ++i) {
      const char c = item[i];
      if ((c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) != kPrefix[i]) prefixed = false;
    }
    if (!prefixed) continue;
    if (const auto number = ParseStrongNumber(item.substr(kPrefix.size()))) {
      const std::string text = StrongNumberText(*number);
      // The same number twice in one lemma says nothing more.
      bool seen = false;
      for (std::size_t from = 0; from < numbers.size();) {
        std::size_t comma = numbers.find(',', from);
        if (comma == std::string::npos) comma = numbers.size();
        if (std::string_view(numbers).substr(from, comma - from) == text) seen = true;
        from = comma + 1;
      }
      if (seen) continue;
      if (!numbers.empty()) numbers += ',';
      numbers += text;
    }
  }
  return numbers;
}

void RemoveStrongMarks(std::string& text) {
  std::size_t at = 0;
  while ((at = text.find(kMarkLead, at)) != std::string::npos) {
    if (at + 2 < text.size() && (text[at + 2] == kOpenByte || text[at + 2] == kNumbersEndByte ||
                                 text[at + 2] == kCloseByte)) {
      text.erase(at, 3);
    } else {
      at += 2;
    }
  }
}

std::string TakeStrongTags(std::string& text, StrongTagCounts& counts) {
  if (text.find(kMarkLead) == std::string::npos) return {};
  std::string clean;
  clean.reserve(text.size());
  EditionText edition(clean);
  const auto append = [&](std::string_view piece) {
    edition.Append(piece);
    clean += piece;
    edition.Grow(clean.size());
  };
  std::vector<TaggedElement> elements;
  std::vector<std::size_t> open;
  std::string numbers;  // every element's numbers, one after the other
  std::vector<std::pair<std::size_t, std::size_t>> numberPlaces;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t mark = text.find(kMarkLead, at);
    if (mark == std::string::npos || mark + 2 >= text.size()) mark = text.size();
    append(std::string_view(text).substr(at, mark - at));
    if (mark == text.size()) break;
    const char kind = text[mark + 2];
    at = mark + 3;
    if (kind == kOpenByte) {
      std::size_t end = text.find(kStrongNumbersEndMark, at);
      if (end == std::string::npos) end = text.size();
      numberPlaces.emplace_back(numbers.size(), end - at);
      numbers.append(text, at, end - at);
      open.push_back(elements.size());
      elements.push_back({edition.Size(), std::string::npos, {}});
      at = std::min(text.size(), end + kStrongNumbersEndMark.size());
    } else if (kind == kCloseByte) {
      if (!open.empty()) {
        elements[open.back()].End = edition.Size();
        open.pop_back();
      }
    } else if (kind != kNumbersEndByte) {
      // Some other private-use character: text like any other.
      append(std::string_view(text).substr(mark, 3));
    }
  }
  for (std::size_t i = 0; i < elements.size(); ++i) {
    elements[i].Numbers =
        std::string_view(numbers).substr(numberPlaces[i].first, numberPlaces[i].second);
    if (elements[i].End == std::string::npos) elements[i].End = edition.Size();
  }
  const std::vector<TextSpan> words = VerseWords(edition.Text());
  text = std::move(clean);
  struct Span {
    std::size_t First;
    std::size_t Last;
    std::string_view Numbers;
  };
  std::vector<Span> spans;
  for (const TaggedElement& element : elements) {
    // The words the element's text touches: a word cut by the element's edge
    // ("LORD'" + "s") still belongs to it.
    const auto first = std::partition_point(words.begin(), words.end(), [&](const TextSpan& w) {
      return w.Start + w.Length <= element.Begin;
    });
    auto last = first;
    while (last != words.end() && last->Start < element.End) ++last;
    if (first == last || element.Numbers.empty()) {
      ++counts.Dropped;
      continue;
    }
    spans.push_back({static_cast<std::size_t>(first - words.begin()) + 1,
                     static_cast<std::size_t>(last - words.begin()), element.Numbers});
  }
  std::stable_sort(spans.begin(), spans.end(),
                   [](const Span& a, const Span& b) { return a.First < b.First; });
  std::string line;
  for (const Span& span : spans) {
    if (!line.empty()) line += ' ';
    line += std::to_string(span.First);
    if (span.Last != span.First) line.append(1, '-').append(std::to_string(span.Last));
    line += ':';
    line += span.Numbers;
    ++counts.Spans;
  }
  return line;
}

}  // namespace lumeira::ingest
