/*
 * Turns the rows of the book table into the names each edition uses. BuildTables fills two
 * parallel lists, so that one index means the same book in both, and BookTablesFor builds all
 * three editions on its first call and returns references that stay valid while the program runs.
 */
#include "scripture/book_tables.h"

#include "base/cp1252.h"
#include "base/folding.h"

namespace lumeira {

namespace {

BookTables BuildTables(Edition edition) {
  BookTables t;
  t.BookNames.reserve(kBookCount);
  t.FoldedBookNames.reserve(kBookCount);
  for (const BookRow& row : kBookTable) {
    switch (edition) {
      case Edition::KingJames:
        t.BookNames.push_back(W(row.English));
        t.FoldedBookNames.push_back(LowerAscii(W(row.English)));
        break;
      case Edition::Spanish:
        t.BookNames.push_back(W(row.Spanish));
        t.FoldedBookNames.push_back(LowerAscii(W(row.SpanishCapitals)));
        break;
      case Edition::Portuguese:
        t.BookNames.push_back(W(row.Portuguese));
        t.FoldedBookNames.push_back(W(row.PortugueseFolded));
        break;
    }
  }
  return t;
}

}  // namespace

const BookTables& BookTablesFor(Edition edition) {
  // The order must follow the edition numbers, since the number less one is the index.
  static const BookTables tables[3] = {BuildTables(Edition::Portuguese),
                                       BuildTables(Edition::KingJames),
                                       BuildTables(Edition::Spanish)};
  return tables[EditionNumber(edition) - 1];
}

std::vector<std::string> BookListEntries(const BookTables& tables, const std::string& oldTestament,
                                         const std::string& newTestament) {
  std::vector<std::string> entries;
  // The two headings and the blank bring 66 books to 69 rows. Matthew, index 39, lands in row 42,
  // as BookListRow computes.
  entries.reserve(kBookCount + 3);
  entries.push_back("[" + oldTestament + "]");
  for (int i = 0; i < kFirstNewTestamentBook - 1; ++i) entries.push_back(tables.BookNames[i]);
  entries.emplace_back(" ");
  entries.push_back("[" + newTestament + "]");
  for (int i = kFirstNewTestamentBook - 1; i < kBookCount; ++i) {
    entries.push_back(tables.BookNames[i]);
  }
  return entries;
}

int BookIndexByName(const BookTables& tables, std::string_view name) {
  for (int i = 0; i < static_cast<int>(tables.BookNames.size()); ++i) {
    // Compared byte for byte in Windows-1252, so an accented name given in UTF-8 does not match.
    if (tables.BookNames[i] == name) return i;
  }
  return -1;
}

}  // namespace lumeira
