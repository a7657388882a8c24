#pragma once

// A tiny Bible text in the program's layout, built in the test itself so each
// test shows the verses it relies on.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "scripture/cp1252.h"

namespace lumeira::testing {

class FixtureBible {
 public:
  // A book of `chapters` chapters of `verses` verses each (names in UTF-8).
  FixtureBible& Book(const std::string& name, int chapters, int verses) {
    books_.push_back({name, chapters, verses, newTestamentNext_});
    newTestamentNext_ = false;
    return *this;
  }
  // The "+" marker goes before the next book.
  FixtureBible& NewTestament() {
    newTestamentNext_ = true;
    return *this;
  }
  FixtureBible& Verses(const std::string& name, int chapter, int count) {
    verseCounts_[{name, chapter}] = count;
    return *this;
  }
  FixtureBible& Verse(const std::string& name, int chapter, int verse, const std::string& text) {
    texts_[{name, chapter, verse}] = text;
    return *this;
  }
  FixtureBible& WithoutClosingMarker() {
    closing_ = false;
    return *this;
  }

  // Windows-1252, CR LF.
  std::string Build() const {
    std::string out;
    for (const auto& b : books_) {
      if (b.newTestament) out += "+\r\n";
      for (int c = 1; c <= b.chapters; ++c) {
        out += ">" + b.name + " " + std::to_string(c) + " \r\n";
        int verses = b.verses;
        if (auto it = verseCounts_.find({b.name, c}); it != verseCounts_.end()) verses = it->second;
        for (int v = 1; v <= verses; ++v) {
          std::string text = "verso " + std::to_string(v) + " do capitulo " + std::to_string(c);
          if (auto it = texts_.find({b.name, c, v}); it != texts_.end()) text = it->second;
          out += std::to_string(v) + " " + text + "\r\n";
        }
      }
    }
    if (closing_) out += ">\r\n";
    return Utf8ToCp1252(out);
  }

 private:
  struct BookSpec {
    std::string name;
    int chapters;
    int verses;
    bool newTestament;
  };
  std::vector<BookSpec> books_;
  std::map<std::pair<std::string, int>, int> verseCounts_;
  std::map<std::tuple<std::string, int, int>, std::string> texts_;
  bool newTestamentNext_ = false;
  bool closing_ = true;
};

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
      .NewTestament()
      .Book("Mateus", 2, 3)
      .Book("João", 3, 17)
      .Verse("João", 3, 16, "Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito")
      .Book("I Coríntios", 13, 2)
      .Book("Apocalipse", 2, 3);
  return b;
}

}  // namespace lumeira::testing
