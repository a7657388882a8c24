/*
 * Collects verse texts into maps nested by book, chapter and verse, then copies them out as a
 * SourceBible. Add is the way in: it checks the numbers, creates the verse and strips leftover
 * markers before storing the text. The maps keep their keys in ascending order, so Build needs no
 * sorting of its own. UpperName and LeadingNumber are separate text helpers that share no state
 * with the builder.
 */
#include "bible_builder.h"

#include "scripture/book_tables.h"

namespace lumeira::import {

void BibleBuilder::Add(int book, int chapter, int verse, std::string_view text) {
  if (book < 1 || book > kBookCount || chapter < 1 || verse < 1) return;
  // The lookup itself creates the verse, so it has to come before the return on empty text; Touch
  // depends on that.
  std::string& stored = verses_[book][chapter][verse];
  if (text.empty()) return;
  if (!stored.empty()) stored += ' ';
  if (text.find('\\') == std::string_view::npos) {
    stored += text;
    return;
  }
  std::string cleaned(text);
  strayMarkers_ += RemoveStrayUsfmMarkers(cleaned);
  stored += cleaned;
}

// Copies everything except markers: "\nd JEHOVAH\nd* said" becomes "JEHOVAH said" and the result
// is 2. The blank after an opening marker goes with it, while the one after a closing marker is
// text and stays. A backslash that no lower-case letter follows, directly or after a '+', is kept.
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

// Verses that were created without text count too.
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

std::string UpperName(std::string_view utf8) {
  std::string out(utf8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    // Stops at the first apostrophe, straight or U+2019, and leaves everything after it unchanged.
    if (c == '\'' || out.compare(i, 3, "\xE2\x80\x99") == 0) break;
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < out.size()) {
      // U+00E0..U+00FE (not U+00F7) -> U+00C0..U+00DE: second byte 0xA0..0xBE.
      const auto next = static_cast<unsigned char>(out[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
      ++i;
    }
  }
  return out;
}

int LeadingNumber(std::string_view text) {
  int number = 0;
  std::size_t i = 0;
  // Reading at most six digits keeps the result within 999999, so the int cannot overflow.
  while (i < text.size() && i < 6 && text[i] >= '0' && text[i] <= '9') {
    number = number * 10 + (text[i] - '0');
    ++i;
  }
  return number;
}

}  // namespace lumeira::import
