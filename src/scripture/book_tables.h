#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/book_table.h"
#include "scripture/edition.h"

namespace lumeira {

// Index (0..65) of a book in the book table by its English name: how the code
// names the few books its rules single out, instead of writing their numbers.
consteval int BookIndex(std::string_view englishName) {
  for (int i = 0; i < kBookCount; ++i) {
    if (kBookTable[static_cast<std::size_t>(i)].English == englishName) return i;
  }
  throw "no book has that name";  // not a constant expression: the build fails
}
inline constexpr int kJobIndex = BookIndex("Job");
inline constexpr int kPsalmsIndex = BookIndex("Psalms");
inline constexpr int kIsaiahIndex = BookIndex("Isaiah");

// Chapters of each book, by index 0 (Genesis) .. 65 (Revelation); the same for
// every edition.
inline constexpr std::array<int, kBookCount> kChapterCounts = [] {
  std::array<int, kBookCount> counts{};
  for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = kBookTable[i].Chapters;
  return counts;
}();

// The two name tables of one edition: the names as the edition's chapter headings
// write them, and the forms a typed full book name is compared with after folding.
struct BookTables {
  std::vector<std::string> BookNames;        // Windows-1252, 66 entries
  std::vector<std::string> FoldedBookNames;  // 66 entries
};

// The tables of an edition.
const BookTables& BookTablesFor(Edition edition);

// Testament of book n (1..66): 1 Old, 2 New.
inline int TestamentOf(int bookNumber) {
  return bookNumber < kFirstNewTestamentBook ? 1 : 2;
}

// The 69 entries of the book list: "[" old-testament text "]", books 1..39, a
// single blank, "[" new-testament text "]", books 40..66.
std::vector<std::string> BookListEntries(const BookTables& tables, const std::string& oldTestament,
                                         const std::string& newTestament);

// The row of the book list that holds the book of index 0..65.
constexpr int BookListRow(int bookIndex) {
  return bookIndex < kFirstNewTestamentBook - 1 ? bookIndex + 1 : bookIndex + 3;
}

// Index (0..65) of the book whose BookNames entry equals the name, or -1.
int BookIndexByName(const BookTables& tables, std::string_view name);

}  // namespace lumeira
