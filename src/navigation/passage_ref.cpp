/*
 * Converts between reference text and a passage held as a book index and the text after the book.
 * Where the book ends is decided by SplitReference alone; the numbers are the trimmed rest.
 * KeepableNumbers tests a string by sending it through ParsePassageRef behind a real book name and
 * comparing what comes back.
 */
#include "navigation/passage_ref.h"

#include "navigation/reference.h"

namespace lumeira {

namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The numbers after the book key of a reference, as SplitReference cuts it.
std::string NumbersAfterBook(std::string_view reference) {
  const std::string_view trimmed = TrimBlanks(reference);
  const ReferenceParts parts = SplitReference(trimmed);
  // A key as long as the whole text, as in "gn", leaves no numbers; the test also keeps substr
  // within the text.
  if (parts.BookKey.size() >= trimmed.size()) return {};
  return std::string(TrimBlanks(trimmed.substr(parts.BookKey.size())));
}

}  // namespace

std::string PassageReferenceText(const PassageRef& passage, const BookTables& books) {
  const auto index = static_cast<std::size_t>(passage.BookIndex);
  // A negative index turns into a huge unsigned value and so gives "?" too.
  const std::string& book = index < books.BookNames.size() ? books.BookNames[index] : "?";
  return passage.Numbers.empty() ? book : book + " " + passage.Numbers;
}

PassageRef PassageFromLookup(std::string_view reference, int bookIndex, int chapter,
                             bool oneChapter) {
  PassageRef passage;
  passage.BookIndex = bookIndex;
  passage.Numbers = NumbersAfterBook(reference);
  if (passage.Numbers.empty()) passage.Numbers = std::to_string(chapter);
  passage.OneChapter = oneChapter;
  return passage;
}

bool PlausibleNumbers(std::string_view numbers) {
  if (numbers.empty() || !IsDigit(numbers.front())) return false;
  // A list may name other books after the first ("3.16; 3.18; sl 23"): what
  // the lookup reads is kept, but never a control character (a tab would
  // split the line of a file).
  for (const char c : numbers) {
    // Without the cast, a signed char would make accented Windows-1252 letters negative and they
    // would be refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

std::optional<PassageRef> ParsePassageRef(std::string_view reference, const BookTables& books) {
  const std::string_view trimmed = TrimBlanks(reference);
  if (trimmed.empty()) return std::nullopt;
  const ReferenceParts parts = SplitReference(trimmed);
  if (parts.TwoSeparators) return std::nullopt;
  int index = ResolveBookIndex(parts.BookKey, books);
  for (const Edition edition : kEditions) {
    // Stops at the first tables that know the book, so the caller's own tables win over the other
    // editions.
    if (index >= 0) break;
    index = ResolveBookIndex(parts.BookKey, BookTablesFor(edition));
  }
  if (index < 0 || index >= kBookCount) return std::nullopt;
  PassageRef passage;
  passage.BookIndex = index;
  passage.Numbers = NumbersAfterBook(trimmed);
  if (passage.Numbers.empty()) passage.Numbers = "1";
  if (!PlausibleNumbers(passage.Numbers)) return std::nullopt;
  return passage;
}

bool KeepableNumbers(std::string_view numbers) {
  if (!PlausibleNumbers(numbers)) return false;
  const BookTables& books = BookTablesFor(Edition::KingJames);
  const std::optional<PassageRef> read =
      ParsePassageRef(books.BookNames.front() + " " + std::string(numbers), books);
  // "3.16 " fails here because its blank is trimmed away; "3.16:" gives no passage at all, since
  // its colon touches the end mark in SplitReference.
  return read && read->Numbers == numbers;
}

}  // namespace lumeira
