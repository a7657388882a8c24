/*
 * Checks the case and accent functions that work on single CP1252 bytes, using tables of UTF-8
 * literals which W turns into that code page before each call. FoldText drops both case and the
 * accents its table knows, and FoldChar has to agree with it for each of the 256 byte values.
 * RaiseText and LowerCp1252 change case but keep accents, and the two IgnoringCase comparisons are
 * held to the same lowering.
 */
#include "base/folding.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"

namespace lumeira {
namespace {

struct FoldCase {
  const char* input;
  const char* folded;
};

TEST(FoldText, FoldsCaseAndAccentsByteForByte) {
  const FoldCase cases[] = {
      {"", ""},
      {"São João", "sao joao"},
      {"CORAÇÃO", "coracao"},
      {"Señor", "senor"},
      {"ÉXODO", "exodo"},
      {"Ísis", "isis"},
      // Outside the table: keeps form and case while the rest folds.
      {"Müller", "müller"},
      {"ÜBER", "Über"},
      {"Salmos 23:1", "salmos 23:1"},
      {"ýÿæøåß", "ýÿæøåß"},
  };
  for (const auto& c : cases) {
    const std::string input = W(c.input);
    const std::string folded = FoldText(input);
    EXPECT_EQ(folded, W(c.folded)) << c.input;
    // One byte in gives one byte out, so a position in the folded text is the same position in the
    // input.
    EXPECT_EQ(folded.size(), input.size()) << c.input;
    EXPECT_EQ(FoldText(folded), folded) << "folding twice changes nothing: " << c.input;
  }
}

TEST(FoldText, SingleCharacterFoldAgreesWithTextFold) {
  // The counter is an int because a char could not reach 256 and the loop would not end.
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(FoldText(one)[0], FoldChar(static_cast<char>(b))) << b;
  }
}

TEST(RaiseText, RaisesLettersOfTheTableOnly) {
  const FoldCase cases[] = {
      {"coração", "CORAÇÃO"},     {"señor", "SEÑOR"},     {"Deus", "DEUS"},
      {"vergüenza", "VERGüENZA"}, {"ýÿ 12,.", "ýÿ 12,."},
  };
  for (const auto& c : cases) EXPECT_EQ(RaiseText(W(c.input)), W(c.folded)) << c.input;
}

TEST(LowerCp1252, LowersEveryCapitalOfTheCodePageAndKeepsAccents) {
  const FoldCase cases[] = {
      {"ÁRVORE Çé", "árvore çé"},
      // The four capitals of the 0x80 row, which a Latin-1 rule misses.
      {"ŠAŽE ŒUVRE Ÿ", "šaže œuvre ÿ"},
      {"× ÷ 12,.", "× ÷ 12,."},
  };
  for (const auto& c : cases) EXPECT_EQ(LowerCp1252(W(c.input)), W(c.folded)) << c.input;
}

TEST(LowerCp1252, CompareWithoutRegardToCase) {
  EXPECT_TRUE(EqualIgnoringCase(W("Šalom@Exemplo.org"), W("šalom@exemplo.org")));
  EXPECT_TRUE(EqualIgnoringCase(W("ŸVES"), W("ÿves")));
  EXPECT_FALSE(EqualIgnoringCase("abc", "abcd"));
  // Š sorts with š, after the plain letters, not before "a".
  EXPECT_FALSE(LessIgnoringCase(W("Šalom"), W("abel")));
  EXPECT_TRUE(LessIgnoringCase(W("abel"), W("Šalom")));
  EXPECT_FALSE(LessIgnoringCase(W("Šalom"), W("šalom")));
  // "abc" equals the start of "ABCD" once case is ignored, so the shorter text comes first.
  EXPECT_TRUE(LessIgnoringCase("abc", "ABCD"));
}

}  // namespace
}  // namespace lumeira
