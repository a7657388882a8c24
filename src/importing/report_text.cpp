/*
 * Turns counts and Bible places into console report text, with PlaceOf building on EnglishName.
 */
#include "importing/report_text.h"

#include "base/cp1252.h"
#include "scripture/book_tables.h"

namespace lumeira::ingest {

std::string Grouped(std::size_t number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // 31102 gets its comma at i = 2, where 3 digits remain; i > 0 keeps 123 from becoming ",123".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string EnglishName(int book) {
  // Book 70 gives "book 70" instead of making at() throw.
  if (book < 1 || book > kBookCount) return "book " + std::to_string(book);
  return Cp1252ToUtf8(
      BookTablesFor(Edition::KingJames).BookNames.at(static_cast<std::size_t>(book - 1)));
}

std::string PlaceOf(int book, int chapter, int verse) {
  return EnglishName(book) + ' ' + std::to_string(chapter) + ':' + std::to_string(verse);
}

}  // namespace lumeira::ingest
