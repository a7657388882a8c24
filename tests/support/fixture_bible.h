#pragma once

// Bible texts for the tests, built in the test itself so each test shows the
// verses it relies on, and laid out by the importer's own writer, so a fixture
// holds exactly what an imported data file holds: headings, verse lines, the
// "+" before the New Testament, the closing ">", every line ended by CR LF.

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "base/cp1252.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"
#include "scripture/edition_writer.h"

namespace lumeira::testing {

class FixtureBible {
 public:
  // A book of `chapters` chapters of `verses` verses each. The name (UTF-8) is
  // the heading name of one of the three editions; books go in canonical order.
  FixtureBible& Book(const std::string& name, int chapters, int verses) {
    books_.push_back({name, chapters, verses});
    return *this;
  }
  FixtureBible& Verses(const std::string& name, int chapter, int count) {
    verseCounts_[{name, chapter}] = count;
    return *this;
  }
  // The text of one verse (UTF-8); the others read "verso V do capitulo C".
  FixtureBible& Verse(const std::string& name, int chapter, int verse, const std::string& text) {
    texts_[{name, chapter, verse}] = text;
    return *this;
  }
  // A damaged file: the closing ">" is missing.
  FixtureBible& WithoutClosingMarker() {
    closing_ = false;
    return *this;
  }

  // Windows-1252, CR LF, plain (not scrambled).
  std::string Build() const {
    SourceBible bible;
    std::vector<std::string> names = BookTablesFor(Edition::Portuguese).BookNames;
    for (const auto& b : books_) {
      const int number = BookNumberOf(b.name);
      names[static_cast<std::size_t>(number - 1)] = W(b.name);
      SourceBook book{number, {}};
      for (int c = 1; c <= b.chapters; ++c) {
        SourceChapter chapter{c, {}};
        int verses = b.verses;
        if (auto it = verseCounts_.find({b.name, c}); it != verseCounts_.end()) verses = it->second;
        for (int v = 1; v <= verses; ++v) {
          std::string text = "verso " + std::to_string(v) + " do capitulo " + std::to_string(c);
          if (auto it = texts_.find({b.name, c, v}); it != texts_.end()) text = it->second;
          chapter.Verses.push_back({v, text});
        }
        book.Chapters.push_back(std::move(chapter));
      }
      bible.Books.push_back(std::move(book));
    }
    EditionReport report;
    std::string text = LayOutEdition(bible, names, report);
    if (!closing_) text.resize(text.size() - 3);  // ">" CR LF
    return text;
  }

 private:
  struct BookSpec {
    std::string name;
    int chapters;
    int verses;
  };

  static int BookNumberOf(const std::string& name) {
    for (int edition = 1; edition <= 3; ++edition) {
      const int index = BookIndexByName(BookTablesFor(*EditionFromNumber(edition)), W(name));
      if (index >= 0) return index + 1;
    }
    throw std::invalid_argument("no book is named " + name);
  }

  std::vector<BookSpec> books_;
  std::map<std::pair<std::string, int>, int> verseCounts_;
  std::map<std::tuple<std::string, int, int>, std::string> texts_;
  bool closing_ = true;
};

// A text as edition 1 and the dictionary are stored: scrambled.
inline std::string Scrambled(std::string text) {
  Scramble(text);
  return text;
}

// The Portuguese fixture most tests share: enough books for the abbreviation
// tables, a book of more than ten chapters, the Testament marker.
inline FixtureBible PortugueseFixture() {
  FixtureBible b;
  b.Book("Gênesis", 3, 4)
      .Book("Rute", 4, 3)
      .Book("I Samuel", 3, 3)
      .Book("Jó", 2, 3)
      .Book("Salmos", 12, 3)
      .Verses("Salmos", 1, 6)
      .Verse("Salmos", 1, 1, "Bem-aventurado o varão que não anda segundo o conselho dos ímpios")
      .Verse("Salmos", 10, 1, "Por que te conservas ao longe, SENHOR?")
      .Book("Habacuque", 2, 3)
      .Book("Malaquias", 2, 3)
      .Verse("Malaquias", 2, 3, "o fim do velho testamento")
      .Book("Mateus", 2, 3)
      .Book("João", 3, 17)
      .Verse("João", 3, 16, "Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito")
      .Book("I Coríntios", 13, 2)
      .Book("Apocalipse", 2, 3);
  return b;
}

}  // namespace lumeira::testing
