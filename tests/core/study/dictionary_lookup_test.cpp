// The dictionary under the pointer: which word a position gives, and when the
// headwords are searched.

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "scripture/data_files.h"
#include "study/dictionary_lookup.h"

namespace lumeira {
namespace {

std::vector<std::string> Headwords() {
  const std::vector<std::string> entries = {
      W("Aarão = irmão de Moisés"),           W("Deus = o Criador"),
      W("Jerusalém = a cidade santa"),        W("(Deus) = entre parênteses"),
      W("Jerusalem = a second, later entry"), W("Senhor\" = with its quote")};
  std::vector<std::string> headwords;
  for (const auto& e : entries) headwords.push_back(DictionaryHeadword(e));
  return headwords;
}

// Each case starts from a fresh hover; the position is that of the marked byte.
TEST(DictionaryLookup, WordUnderThePointer) {
  struct Case {
    std::string text;  // "|" marks the byte under the pointer (removed)
    bool found;
    std::size_t index;
    std::string word;  // what WordAt gives
  } cases[] = {
      {W("em Jeru|salém, a"), true, 2, W("Jerusalém")},  // accents and case fold
      {"em JERUSALE|M.", true, 2, "JERUSALEM"},          // the first equal headword wins
      {"|jerusalem", true, 2, "jerusalem"},
      {"e |o mundo", false, 0, "o"},  // one-letter words are skipped
      {"Deus|, meu", false, 0, ""},   // the comma after a word
      {"Senhor|!", false, 0, ""},
      {"viu|\r\nDeus", false, 0, ""},               // the line end
      {"e| Deus", false, 0, ""},                    // on the blank itself
      {"palavra (De|us) dita", true, 3, "(Deus)"},  // parentheses belong to the word
      {W("o (Aar|ão)"), false, 0, W("(Aarão)")},    // ... and so it has no entry
      {"o Senh|or\" disse", true, 5, "Senhor\""},   // so do quotes
      {"Deu|s", true, 1, "Deus"},
      {"Deus", false, 0, ""},  // past the end: the added blank
      {"A|ar\xE3o;Deus", true, 0, W("Aarão")},
      {"x;|;y", false, 0, "y"},  // on a delimiter: the word after it, one letter
      {"", false, 0, ""},
  };
  const std::vector<std::string> headwords = Headwords();
  for (const Case& c : cases) {
    std::string text = c.text;
    std::ptrdiff_t position = static_cast<std::ptrdiff_t>(text.size());  // past the end
    if (const auto bar = text.find('|'); bar != std::string::npos) {
      text.erase(bar, 1);
      position = static_cast<std::ptrdiff_t>(bar);
    }
    SCOPED_TRACE(Cp1252ToUtf8(c.text));
    EXPECT_EQ(WordAt(text, position), c.word);
    DictionaryHover hover;
    EXPECT_EQ(LookupWordAt(text, position, headwords, hover), c.found);
    if (c.found) {
      EXPECT_EQ(hover.DictionaryIndex, c.index);
    }
  }
}

TEST(DictionaryLookup, SameWordIsNotSearchedAgain) {
  std::vector<std::string> headwords = Headwords();
  DictionaryHover hover;
  const std::string text = "e Deus disse";
  ASSERT_TRUE(LookupWordAt(text, 3, headwords, hover));
  EXPECT_EQ(hover.DictionaryIndex, 1u);
  EXPECT_EQ(hover.LastDictionaryWord, "deus");

  // With the headwords gone, only the remembered word can still be found.
  headwords.clear();
  EXPECT_TRUE(LookupWordAt(text, 5, headwords, hover));  // the same word, another byte
  EXPECT_EQ(hover.DictionaryIndex, 1u);

  // A word without an entry forgets the last word but keeps the index.
  headwords = Headwords();
  EXPECT_FALSE(LookupWordAt(text, 8, headwords, hover));
  EXPECT_EQ(hover.LastDictionaryWord, "");
  EXPECT_EQ(hover.DictionaryIndex, 1u);
  // A blank or a one-letter word is no lookup at all: the last word stays.
  ASSERT_TRUE(LookupWordAt(text, 3, headwords, hover));
  EXPECT_FALSE(LookupWordAt(text, 0, headwords, hover));
  EXPECT_FALSE(LookupWordAt(text, 6, headwords, hover));
  EXPECT_EQ(hover.LastDictionaryWord, "deus");
}

TEST(DictionaryLookup, EntryPreviewWrapsAndCutsLongEntries) {
  struct Case {
    std::string entry;
    std::size_t maxWords;
    std::size_t width;
    std::string preview;
  } cases[] = {
      {"ABEL = son of Adam", 10, 80, "ABEL = son of Adam"},
      {"ABEL = son of Adam", 3, 80, "ABEL = son \x85"},
      {"one two three four", 10, 9, "one two\nthree\nfour"},
      {"a verylongwordindeed b", 10, 5, "a\nverylongwordindeed\nb"},
      {"  spaced\r\n out  ", 10, 80, "spaced out"},
      {"", 10, 80, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EntryPreview(c.entry, c.maxWords, c.width), c.preview) << c.entry;
  }
}

}  // namespace
}  // namespace lumeira
