#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

inline constexpr int kBookCount = 66;
inline constexpr int kFirstNewTestamentBook = 40;  // book numbers count from 1

// Chapters of each book, by index 0 (Genesis) .. 65 (Revelation); the same for
// every edition.
extern const std::array<int, kBookCount> kChapterCounts;

// The two name tables of one edition: the names as the edition's chapter headings
// write them, and the forms a typed full book name is compared with after folding.
struct BookTables {
  std::vector<std::string> BookNames;        // Windows-1252, 66 entries
  std::vector<std::string> FoldedBookNames;  // 66 entries
};

// The tables of edition 1 (Portuguese), 2 (English) or 3 (Spanish); any other
// value gives edition 1's.
const BookTables& BookTablesFor(int edition);

// Testament of book n (1..66): 1 Old, 2 New.
inline int TestamentOf(int bookNumber) {
  return bookNumber < kFirstNewTestamentBook ? 1 : 2;
}

// The 69 entries of the book list: "[" old-testament text "]", books 1..39, a
// single blank, "[" new-testament text "]", books 40..66.
std::vector<std::string> BookListEntries(const BookTables& tables, const std::string& oldTestament,
                                         const std::string& newTestament);
inline constexpr int kBookListPsalmsIndex = 19;

// Index (0..65) of the book whose BookNames entry equals the name, or -1.
int BookIndexByName(const BookTables& tables, std::string_view name);

}  // namespace lumeira
