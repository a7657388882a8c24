#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "base/file_io.h"
#include "importing/xml_tokens.h"
#include "scripture/edition_writer.h"

namespace lumeira::ingest::testing {

inline std::string FixturePath(const std::string& name) {
  return std::string(LUMEIRA_FIXTURES_DIR) + "/" + name;
}

inline std::string ReadFixture(const std::string& name) {
  return ReadFileBytes(FixturePath(name));
}

// Whitespace runs as one blank, trimmed: the readers leave the source's line
// breaks and indentation for the writer to collapse.
inline std::string Squeezed(std::string_view text) {
  return SqueezedBlanks(text);
}

using VerseId = std::tuple<int, int, int>;  // book, chapter, verse

// Every verse a reader produced, its text squeezed.
inline std::map<VerseId, std::string> VerseTexts(const SourceBible& bible) {
  std::map<VerseId, std::string> verses;
  for (const auto& book : bible.Books) {
    for (const auto& chapter : book.Chapters) {
      for (const auto& verse : chapter.Verses) {
        verses[{book.Number, chapter.Number, verse.Number}] = Squeezed(verse.Text);
      }
    }
  }
  return verses;
}

}  // namespace lumeira::ingest::testing
