/*
 * Links the words of an edition to Strong's numbers, and answers both which numbers a verse has
 * and where a number stands in the text. Read parses the side file into two flat arrays, the
 * verses in key order and the tags in file order, where a verse's tags run up to the first tag of
 * the next verse. It then sorts tag indices by number and walks the edition to give the verses
 * their text offsets. FindTag joins all of these into positions, and TagSpansInLine narrows its
 * hits to one pane line.
 */
#include "strongs/strong_tags.h"

#include <algorithm>
#include <charconv>

#include "base/errors.h"
#include "base/message_language.h"
#include "scripture/layout_markers.h"
#include "strongs/verse_words.h"

namespace lumeira {

namespace {

// Reads an unsigned number at text[at..]; false when there is no digit.
bool ReadNumber(std::string_view text, std::size_t& at, std::uint32_t& value) {
  // No digit, a sign or a leading space makes this fail, and so does a value too large for 32
  // bits. On failure at stays where it was.
  const char* begin = text.data() + at;
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  if (error != std::errc() || end == begin) return false;
  at += static_cast<std::size_t>(end - begin);
  return true;
}

// Moves past c only when it is the next character, so the same call serves for required separators
// and for optional ones such as the "-" of a word range.
bool Skip(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

[[noreturn]] void Damaged(const std::string& path, std::size_t lineNumber) {
  throw FileError(path, Say("O arquivo de números de Strong {1} está danificado (linha {2}). "
                            "Importe a edição de novo com lumeira-import.",
                            "The Strong's numbers file {1} is damaged (line {2}). "
                            "Import the edition again with lumeira-import.",
                            "El archivo de números de Strong {1} está dañado (línea {2}). "
                            "Importe la edición de nuevo con lumeira-import.",
                            {path, std::to_string(lineNumber)}));
}

}  // namespace

// "abc.dat" becomes "abc_strong.dat"; a name without that ending gets the suffix as it stands.
std::string StrongTags::SideFileName(std::string_view editionFileName) {
  std::string name(editionFileName);
  if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".dat") == 0)
    name.resize(name.size() - 4);
  return name + "_strong.dat";
}

// The top bit marks Greek and the rest is the value: H430 is 0x1AE, G26 is 0x8000001A. All Hebrew
// numbers therefore sort before the Greek ones, an order SortByNumber keeps and FindTag searches
// by.
std::uint32_t StrongTags::PackNumber(StrongNumber number) {
  return (number.Language == Lexicon::Greek ? 0x80000000U : 0U) | number.Value;
}

StrongNumber StrongTags::UnpackNumber(std::uint32_t packed) {
  return {(packed & 0x80000000U) != 0 ? Lexicon::Greek : Lexicon::Hebrew, packed & 0x7FFFFFFFU};
}

// One byte each for chapter and verse, the book above them: book 43, chapter 3, verse 16 is
// 0x2B0310. Comparing keys compares book, then chapter, then verse, as long as chapter and verse
// stay within 255.
std::uint32_t StrongTags::PackKey(VerseKey key) {
  return static_cast<std::uint32_t>(key.Book) << 16 | static_cast<std::uint32_t>(key.Chapter) << 8 |
         static_cast<std::uint32_t>(key.Verse);
}

std::shared_ptr<const StrongTags> StrongTags::Read(std::string_view fileBytes,
                                                   const std::string& path, TextBuffer text,
                                                   const BookTables& books) {
  auto tags = std::make_shared<StrongTags>();
  tags->text_ = std::move(text);
  std::size_t at = 0;
  std::size_t lineNumber = 0;
  std::uint32_t lastKey = 0;
  // A line of a verse: "book chapter verse" then its elements.
  while (at < fileBytes.size()) {
    std::size_t end = fileBytes.find('\n', at);
    if (end == std::string_view::npos) end = fileBytes.size();
    std::string_view line = fileBytes.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber == 1) {
      if (line != kStrongSideFirstLine) Damaged(path, lineNumber);
      continue;
    }
    if (line.empty()) continue;
    std::size_t p = 0;
    std::uint32_t book = 0, chapter = 0, verse = 0;
    // The limit of 255 keeps chapter and verse inside their bytes of the key, and a book of at
    // least 1 makes every key greater than the starting lastKey of 0.
    if (!ReadNumber(line, p, book) || !Skip(line, p, ' ') || !ReadNumber(line, p, chapter) ||
        !Skip(line, p, ' ') || !ReadNumber(line, p, verse) || book < 1 ||
        book > static_cast<std::uint32_t>(kBookCount) || chapter > 255 || verse > 255) {
      Damaged(path, lineNumber);
    }
    const std::uint32_t key =
        PackKey({static_cast<int>(book), static_cast<int>(chapter), static_cast<int>(verse)});
    // Strictly rising keys rule out a verse given twice. The binary search in FindVerse and the
    // single walk in FindVerseTexts both depend on this order.
    if (key <= lastKey) Damaged(path, lineNumber);
    lastKey = key;
    // The verse's tags begin at the present end of tags_. Its place in the text stays kAbsent
    // until FindVerseTexts meets it.
    tags->verses_.push_back({key, static_cast<std::uint32_t>(tags->tags_.size()), kAbsent});
    // An element is a word or a range of words, a colon and one or more numbers: " 3-4:H430,H853"
    // adds two tags, both over words 3 to 4, and " 5:G26" adds one on word 5.
    while (p < line.size()) {
      std::uint32_t first = 0, last = 0;
      if (!Skip(line, p, ' ') || !ReadNumber(line, p, first)) Damaged(path, lineNumber);
      last = first;
      if (Skip(line, p, '-') && !ReadNumber(line, p, last)) Damaged(path, lineNumber);
      // Words count from 1 and are stored in a byte, hence 255. FindTag subtracts 1 from them
      // without checking again.
      if (first < 1 || last < first || last > 255 || !Skip(line, p, ':')) Damaged(path, lineNumber);
      do {
        const std::size_t start = p;
        while (p < line.size() && line[p] != ',' && line[p] != ' ') ++p;
        // After a trailing comma this piece is empty, which the parser refuses, so the line counts
        // as damaged.
        const auto number = ParseStrongNumber(line.substr(start, p - start));
        if (!number) Damaged(path, lineNumber);
        tags->tags_.push_back({PackNumber(*number), static_cast<std::uint8_t>(first),
                               static_cast<std::uint8_t>(last)});
      } while (Skip(line, p, ','));
    }
    // A verse line must bring at least one tag, so FirstTag rises strictly from verse to verse.
    if (tags->tags_.size() == tags->verses_.back().FirstTag) Damaged(path, lineNumber);
  }
  if (lineNumber == 0) Damaged(path, 1);

  tags->SortByNumber();
  tags->FindVerseTexts(books);
  return tags;
}

// A counting sort: the numbers are few (some fourteen thousand) against the
// tagged words (well over half a million), and it keeps text order within a
// number for nothing.
void StrongTags::SortByNumber() {
  // Hebrew values use slots up to 99999 and Greek ones follow, so G26 has slot 100026. This is the
  // order of the packed numbers without the wide gap between the two lexicons.
  const auto slot = [](std::uint32_t packed) {
    return (packed & 0x7FFFFFFFU) + ((packed & 0x80000000U) != 0 ? kMaxStrongValue + 1 : 0);
  };
  std::vector<std::uint32_t> starts(2 * (kMaxStrongValue + 1) + 1, 0);
  // Counting one place above the slot makes the running sum give where each number starts. For
  // tags H2, H1, H2 the starts are 0 for H1 and 1 for H2, and byNumber_ becomes 1, 0, 2.
  for (const Tag& tag : tags_) ++starts[slot(tag.Number) + 1];
  for (std::size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
  byNumber_.resize(tags_.size());
  // Each start moves on as its places fill; going through the tags in ascending order is what
  // keeps the text order.
  for (std::uint32_t k = 0; k < tags_.size(); ++k) byNumber_[starts[slot(tags_[k].Number)]++] = k;
}

// One walk over the edition: each heading names a book and a chapter, each line
// below it a verse; the tagged verses come in the same order.
void StrongTags::FindVerseTexts(const BookTables& books) {
  const std::string_view text = text_.View();
  std::size_t next = 0;  // the first tagged verse not yet found
  int book = 0;
  int chapter = 0;
  std::string lastName;
  std::size_t at = 0;
  while (at < text.size() && next < verses_.size()) {
    std::size_t end = text.find('\r', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line[0] == kHeadingMarker) {
      // ">Name chapter ": the name is everything before the last number.
      std::string_view heading = line.substr(1);
      while (!heading.empty() && heading.back() == ' ') heading.remove_suffix(1);
      // Cutting at the last space lets a name hold spaces itself: "1 John 4" is the name "1 John"
      // and chapter 4.
      const std::size_t space = heading.rfind(' ');
      std::uint32_t number = 0;
      std::size_t p = space == std::string_view::npos ? 0 : space + 1;
      if (space != std::string_view::npos && ReadNumber(heading, p, number)) {
        const std::string_view name = heading.substr(0, space);
        // Chapters of one book follow each other under the same name, so the book is looked up
        // only when the name changes. A name not found gives book 0, and the lines below it are
        // passed over.
        if (name != lastName) {
          lastName = std::string(name);
          book = BookIndexByName(books, name) + 1;
        }
        chapter = static_cast<int>(number);
      }
    } else if (book > 0) {
      std::size_t p = 0;
      std::uint32_t verse = 0;
      if (ReadNumber(line, p, verse) && Skip(line, p, ' ')) {
        const std::uint32_t key = PackKey({book, chapter, static_cast<int>(verse)});
        while (next < verses_.size() && verses_[next].Key < key) ++next;
        // Tagged verses passed on the way here are not in the text and keep kAbsent. A verse of
        // the text without tags matches nothing and leaves next alone.
        if (next < verses_.size() && verses_[next].Key == key) {
          // The offset is that of the first byte after the number and its space, since word spans
          // count from there: for "16 For" at 1000 it is 1003.
          verses_[next].TextOffset = static_cast<std::uint32_t>(at + p);
          ++next;
        }
      }
    }
    at = end + 1;
    if (at < text.size() && text[at] == '\n') ++at;
  }
}

const StrongTags::Verse* StrongTags::FindVerse(VerseKey key) const {
  const std::uint32_t packed = PackKey(key);
  const auto it = std::lower_bound(verses_.begin(), verses_.end(), packed,
                                   [](const Verse& v, std::uint32_t k) { return v.Key < k; });
  return it != verses_.end() && it->Key == packed ? &*it : nullptr;
}

std::size_t StrongTags::TagEnd(std::size_t verseIndex) const {
  return verseIndex + 1 < verses_.size() ? verses_[verseIndex + 1].FirstTag : tags_.size();
}

std::vector<TaggedWords> StrongTags::TagsOf(VerseKey key) const {
  std::vector<TaggedWords> found;
  const Verse* verse = FindVerse(key);
  if (verse == nullptr) return found;
  // FindVerse points into verses_, so the difference is the verse's index.
  const std::size_t end = TagEnd(static_cast<std::size_t>(verse - verses_.data()));
  for (std::size_t k = verse->FirstTag; k < end; ++k) {
    found.push_back({tags_[k].FirstWord, tags_[k].LastWord, UnpackNumber(tags_[k].Number)});
  }
  return found;
}

// A word may get several numbers, from one element's list or from ranges that overlap; they come
// in file order.
std::vector<StrongNumber> StrongTags::NumbersAt(VerseKey key, int word) const {
  std::vector<StrongNumber> numbers;
  for (const TaggedWords& tagged : TagsOf(key)) {
    if (tagged.FirstWord <= word && word <= tagged.LastWord) numbers.push_back(tagged.Number);
  }
  return numbers;
}

// Tells whether the query is written as a number, not whether a word carries it: FindTag may still
// find nothing.
bool StrongTags::NamesTag(std::string_view query) const {
  return ParseStrongNumber(query).has_value();
}

std::vector<TagHit> StrongTags::FindTag(std::string_view query, Scope scope) const {
  std::vector<TagHit> hits;
  const auto number = ParseStrongNumber(query);
  if (!number) return hits;
  const std::uint32_t packed = PackNumber(*number);
  // The two searches bound the run of tags with this number. Indices in the run ascend, so the
  // hits come in text order and those of one verse stand together.
  const auto from = std::partition_point(byNumber_.begin(), byNumber_.end(),
                                         [&](std::uint32_t k) { return tags_[k].Number < packed; });
  const auto to = std::partition_point(from, byNumber_.end(),
                                       [&](std::uint32_t k) { return tags_[k].Number == packed; });
  hits.reserve(static_cast<std::size_t>(to - from));
  const std::string_view text = text_.View();
  std::size_t wordsOf = kAbsent;  // the verse whose words are at hand
  std::vector<TextSpan> words;
  for (auto it = from; it != to; ++it) {
    const Tag& tag = tags_[*it];
    // The owner is the verse before the first one that starts beyond this tag. With first tags 0,
    // 12 and 20, tag 14 stops at the third verse and so belongs to the second.
    const auto verse = static_cast<std::size_t>(
        std::upper_bound(verses_.begin(), verses_.end(), *it,
                         [](std::uint32_t k, const Verse& v) { return k < v.FirstTag; }) -
        verses_.begin() - 1);
    const Verse& row = verses_[verse];
    const auto book = static_cast<int>(row.Key >> 16);
    if ((scope == Scope::OldTestament && book >= kFirstNewTestamentBook) ||
        (scope == Scope::NewTestament && book < kFirstNewTestamentBook) ||
        row.TextOffset == kAbsent) {
      continue;
    }
    // Splitting into words is done once for neighbouring hits of the same verse.
    if (wordsOf != verse) {
      std::size_t end = text.find('\r', row.TextOffset);
      if (end == std::string_view::npos) end = text.size();
      words = VerseWords(text.substr(row.TextOffset, end - row.TextOffset));
      wordsOf = verse;
    }
    if (tag.LastWord > words.size()) continue;  // a side file of another text
    const TextSpan& first = words[tag.FirstWord - 1];
    const TextSpan& last = words[tag.LastWord - 1];
    // The position is 1-based and the length covers what lies between the words. With the verse
    // text at 1003 and two words of three letters one space apart, a tag on both gives position
    // 1004 and length 7.
    hits.push_back({row.TextOffset + first.Start + 1, last.Start + last.Length - first.Start,
                    static_cast<std::uint32_t>(verse)});
  }
  return hits;
}

// The line is found among the lines of the hits by its text: the hits of one
// number are a few thousand at most, and a pane line says nothing else of
// where it stands. The case is the pane's own (a search raises the words).
std::vector<TextSpan> StrongTags::TagSpansInLine(std::string_view query,
                                                 std::string_view line) const {
  std::vector<TextSpan> spans;
  const std::string_view text = text_.View();
  const auto sameLetters = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
      // Setting bit 0x20 makes "A" (0x41) equal "a" (0x61), and É (0xC9) equal é (0xE9) in
      // Windows-1252.
      if (a[k] != b[k] && (a[k] | 0x20) != (b[k] | 0x20)) return false;
    }
    return true;
  };
  for (const TagHit& hit : FindTag(query, Scope::WholeBible)) {
    // Position is 1-based, so 1 is taken off before searching back for the line's start. Without a
    // line feed before it the hit is on the first line.
    const std::size_t before = text.rfind('\n', hit.Position - 1);
    const std::size_t lineStart = before == std::string_view::npos ? 0 : before + 1;
    if (lineStart + line.size() > text.size() ||
        !sameLetters(text.substr(lineStart, line.size()), line)) {
      continue;
    }
    // Spans are 0-based within the line, its verse number included: position 1004 in a line
    // starting at 1000 gives 3.
    spans.push_back({hit.Position - 1 - lineStart, hit.Length});
  }
  return spans;
}

// Counts the room reserved, not just the part in use; the edition's text is not in the sum.
std::size_t StrongTags::HeldBytes() const {
  return verses_.capacity() * sizeof(Verse) + tags_.capacity() * sizeof(Tag) +
         byNumber_.capacity() * sizeof(std::uint32_t);
}

}  // namespace lumeira
