/*
 * Collects verses by book, chapter and verse and turns them into a SourceBible. Add checks the
 * numbers, cleans the text and notes problems instead of stopping, so one bad verse does not end
 * an import. Build copies what was kept and leaves the builder unchanged. The free functions at
 * the end read names and verse ids.
 */
#include "importing/bible_builder.h"

#include <cstdio>

#include "base/cp1252.h"
#include "base/parsing.h"
#include "importing/report_text.h"
#include "scripture/book_tables.h"

namespace lumeira::ingest {

namespace {

// A few words around the first byte that is not UTF-8, the stray bytes read as
// Windows-1252 (which is what Latin-1 text nearly always is), so the reader
// recognises the place.
std::string NotUtf8Problem(std::string_view text, std::size_t bad) {
  char byte[8];
  std::snprintf(byte, sizeof byte, "0x%02X",
                static_cast<unsigned>(static_cast<unsigned char>(text[bad])));
  std::size_t from = bad > 20 ? bad - 20 : 0;
  std::size_t to = std::min(text.size(), bad + 20);
  // Whole UTF-8 characters only at the cut ends.
  while (from > 0 && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) --from;
  while (to < text.size() && (static_cast<unsigned char>(text[to]) & 0xC0) == 0x80) ++to;
  return std::string("text that is not UTF-8 (byte ") + byte + " in \"" +
         Cp1252ToUtf8(Utf8ToCp1252(text.substr(from, to - from))) +
         "\"); the file may be Latin-1: convert it to UTF-8 or say its encoding in its "
         "XML declaration";
}

}  // namespace

void BibleBuilder::NoteProblem(SourceProblem problem) {
  constexpr std::size_t kKept = 200;
  // Counts past the limit as well: 250 problems give a count of 250 and 200 kept entries.
  ++problemCount_;
  if (problems_.size() < kKept) problems_.push_back(std::move(problem));
}

void BibleBuilder::Add(int book, int chapter, int verse, std::string_view text) {
  // A book number out of range is dropped without a note, unlike a bad chapter or verse number.
  if (book < 1 || book > kBookCount) return;
  if (chapter < 1) {
    NoteProblem({book, chapter, verse, "chapter number " + std::to_string(chapter)});
    return;
  }
  if (chapter > kLongestBook) {
    NoteProblem({book, chapter, verse,
                 "chapter number " + Grouped(static_cast<std::size_t>(chapter)) +
                     " (no book has more than " + std::to_string(kLongestBook) + " chapters)"});
    return;
  }
  if (verse < 1) {
    NoteProblem({book, chapter, verse, "verse number " + std::to_string(verse)});
    return;
  }
  if (verse > kLongestChapter) {
    NoteProblem({book, chapter, verse,
                 "verse number " + Grouped(static_cast<std::size_t>(verse)) +
                     (verse >= kSmallIntegerLimit ? " or more" : "") +
                     " (no chapter has more than " + std::to_string(kLongestChapter) + " verses)"});
    return;
  }
  auto& verses = verses_[book][chapter];
  const auto [it, created] = verses.try_emplace(verse);
  // The first text of a verse stays; a repeat is noted and its text discarded.
  if (!created) {
    NoteProblem({book, chapter, verse, "the verse is given twice"});
    return;
  }
  // Only noted: the verse is still stored, with its bytes as they came.
  if (std::size_t bad = 0; !IsUtf8(text, &bad))
    NoteProblem({book, chapter, verse, NotUtf8Problem(text, bad)});
  std::string& stored = it->second;
  stored = text;
  // Markers go before the Strong tags are taken, so TakeStrongTags works on text already rid of
  // them. Text without a backslash is spared the rebuilding.
  if (stored.find('\\') != std::string::npos) strayMarkers_ += RemoveStrayUsfmMarkers(stored);
  if (std::string spans = TakeStrongTags(stored, strongCounts_); !spans.empty()) {
    strongSpans_.emplace(VersePlace{book, chapter, verse}, std::move(spans));
  }
}

// Removes each backslash marker, with an optional plus sign, lowercase letters, digits, and then
// one star or one blank. "\add word\add* x" becomes "word x" and gives 2. A backslash with no
// lowercase letter after it is kept as text.
std::size_t RemoveStrayUsfmMarkers(std::string& text) {
  std::size_t removed = 0;
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t j = i + 1;
    if (text[i] == '\\') {
      if (j < text.size() && text[j] == '+') ++j;
      const std::size_t letters = j;
      while (j < text.size() && text[j] >= 'a' && text[j] <= 'z') ++j;
      if (j > letters) {
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        if (j < text.size() && text[j] == '*') {
          ++j;
        } else if (j < text.size() && text[j] == ' ') {
          ++j;  // an opening marker's own blank
        }
        ++removed;
        i = j;
        continue;
      }
    }
    out += text[i++];
  }
  text = std::move(out);
  return removed;
}

std::size_t BibleBuilder::VerseCount() const {
  std::size_t count = 0;
  for (const auto& [book, chapters] : verses_) {
    for (const auto& [chapter, verses] : chapters) count += verses.size();
  }
  return count;
}

SourceBible BibleBuilder::Build() const {
  SourceBible bible;
  for (const auto& [bookNumber, chapters] : verses_) {
    SourceBook& book = bible.Books.emplace_back();
    book.Number = bookNumber;
    for (const auto& [chapterNumber, verses] : chapters) {
      SourceChapter& chapter = book.Chapters.emplace_back();
      chapter.Number = chapterNumber;
      for (const auto& [verseNumber, text] : verses) chapter.Verses.push_back({verseNumber, text});
    }
  }
  return bible;
}

// Uppercases ASCII and the accented Latin-1 letters of UTF-8 text up to the first straight or
// curly apostrophe, leaving the rest as it is: "jó's" becomes "JÓ's". The length in bytes never
// changes.
std::string UpperName(std::string_view utf8) {
  std::string out(utf8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c == '\'' || out.compare(i, 3, "\xE2\x80\x99") == 0) break;
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < out.size()) {
      // U+00E0..U+00FE (not U+00F7) -> U+00C0..U+00DE: second byte 0xA0..0xBE.
      const auto next = static_cast<unsigned char>(out[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
      // Steps over the second byte, which belongs to the character just handled.
      ++i;
    }
  }
  return out;
}

int LeadingNumber(std::string_view text) {
  return ReadLeadingInteger(text).Value;
}

VerseSpan VerseSpanOf(std::string_view id) {
  VerseSpan span{LeadingNumber(id), LeadingNumber(id)};
  if (const auto dash = id.find('-'); dash != std::string_view::npos) {
    // Last never falls below First: "3-5" gives 3 to 5, "5-3" gives 5 to 5, and "7", having no
    // dash, 7 to 7.
    span.Last = std::max(span.First, LeadingNumber(id.substr(dash + 1)));
  }
  return span;
}

}  // namespace lumeira::ingest
