/*
 * Checks the path of data files from disk to usable text. Files are read up to a zero byte,
 * letters are unscrambled by position, and dictionary text is split into lines from which
 * headwords are taken. The last test covers the message shown when an edition's file is missing.
 */
#include "scripture/data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/cp1252.h"
#include "base/errors.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

TEST(Descramble, AlphabetsArePermutationsOfTheAsciiLetters) {
  const std::set<char> plain(kPlainAlphabet.begin(), kPlainAlphabet.end());
  // The size of 52 together with an equal set proves that no letter is missing or repeated. A
  // repeated letter would stand for two plain ones, and scrambling could not be undone.
  for (std::string_view alphabet : {kPlainAlphabet, kOddAlphabet, kEvenAlphabet}) {
    ASSERT_EQ(alphabet.size(), 52u);
    EXPECT_EQ(std::set<char>(alphabet.begin(), alphabet.end()), plain);
  }
}

TEST(Descramble, UndoesScrambleAndLeavesNonLettersAlone) {
  // Odd length: the last position is odd and goes through the odd alphabet.
  const std::string plain = W(">Salmos 1 \r\n1 Bem-aventurado o varão, ÇÃO 123!!\r\n+>");
  ASSERT_EQ(plain.size() % 2, 1u);
  std::string text = plain;
  Scramble(text);
  EXPECT_NE(text, plain);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(plain[i]);
    const bool asciiLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!asciiLetter) {
      // Positions count from 1, so index 0 is an odd position.
      EXPECT_EQ(text[i], plain[i]) << "position " << i + 1;
    }
  }
  Descramble(text);
  EXPECT_EQ(text, plain);
}

TEST(Descramble, OddAndEvenPositionsUseTheirOwnAlphabet) {
  // The letter at index k of the odd (even) alphabet stands for index k of the plain one.
  std::string text = {kOddAlphabet[0], kEvenAlphabet[0], kOddAlphabet[51]};
  // Positions 1, 2 and 3 use the odd, even and odd alphabets, giving the first plain letter twice
  // and then the last one.
  Descramble(text);
  EXPECT_EQ(text, "AAz");
}

TEST(ReadWholeFile, StopsAtTheFirstZeroByte) {
  testing::TempDir dir;
  // The length 7 is given because the string constructor would otherwise stop at the zero byte and
  // the file would never contain it.
  dir.Write("a.dat", std::string("abc\0def", 7));
  dir.Write("b.dat", "plain text\r\n");
  EXPECT_EQ(ReadWholeFile(dir.File("a.dat")), "abc");
  EXPECT_EQ(ReadWholeFile(dir.File("b.dat")), "plain text\r\n");
  EXPECT_THROW(ReadWholeFile(dir.File("missing.dat")), FileError);
}

TEST(SplitDictionary, SplitsLinesAndDropsAShortRemainder) {
  const std::string text = "abc =first\r\nabd=second\r\nxy\r\n";
  // "xy\r\n" is 4 bytes: dropped.
  const auto entries = SplitDictionary(text);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], "abc =first");
  EXPECT_EQ(entries[1], "abd=second");
}

TEST(SplitDictionary, KeepsALongLastLineWithoutLineEndAndEveryLine) {
  std::string text;
  for (int i = 0; i < 2500; ++i) {
    text += "W";
    text += std::to_string(i);
    text += " =def\r\n";
  }
  text += "LAST =no line end";
  const auto entries = SplitDictionary(text);
  // The 2500 generated lines and the unterminated last one are all kept. The entry at index 2001
  // is checked as well, so a line lost or doubled before it would show.
  ASSERT_EQ(entries.size(), 2501u);
  EXPECT_EQ(entries[2001], "W2001 =def");
  EXPECT_EQ(entries.back(), "LAST =no line end");
}

TEST(DictionaryHeadword, DropsTheSeparatorBeforeTheEqualsSign) {
  struct Case {
    const char* entry;
    const char* headword;
  };
  // The headword is also lower-cased and stripped of accents, so "CORAÇÃO" gives "coracao". An
  // entry without "=", or with nothing before it, gives an empty headword.
  const Case cases[] = {
      {"abc =definition", "abc"},
      {"abc=definition", "ab"},  // the byte before "=" is always
                                 // dropped
      {"CORAÇÃO =x", "coracao"},
      {"no equals sign", ""},
      {"=starts with it", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DictionaryHeadword(W(c.entry)), W(c.headword)) << c.entry;
}

TEST(MissingDataFileMessage, NamesTheFileAndTheCommandThatMakesIt) {
  const std::string acf =
      Cp1252ToUtf8(MissingDataFileMessage(PortablePaths("/opt/lumeira/"), kAcfFile));
  // The same directory appears in two forms: with its slash inside the file's path, and without it
  // after --appdir.
  EXPECT_NE(acf.find("/opt/lumeira/biblia_c.dat"), std::string::npos);
  EXPECT_NE(acf.find("lumeira-import --appdir /opt/lumeira --edition 1 SOURCE"), std::string::npos);
  const std::string kjv =
      Cp1252ToUtf8(MissingDataFileMessage(PortablePaths("/opt/lumeira/"), kKjvFile));
  EXPECT_NE(kjv.find("lumeira-import --appdir /opt/lumeira"), std::string::npos);
  // The King James command names no edition, unlike the one for edition 1.
  EXPECT_EQ(kjv.find("--edition"), std::string::npos);

  // Installed, the reader makes the file in their own folder, where the
  // importer writes without --appdir.
  const ProgramPaths installed{"/usr/share/lumeira/", "/home/r/.local/share/lumeira/",
                               "/home/r/.config/lumeira/"};
  const std::string own = Cp1252ToUtf8(MissingDataFileMessage(installed, kAcfFile));
  EXPECT_NE(own.find("/home/r/.local/share/lumeira/biblia_c.dat"), std::string::npos);
  // Finding "--edition" directly after the command name also shows that no --appdir stands between
  // them.
  EXPECT_NE(own.find("lumeira-import --edition 1 SOURCE"), std::string::npos);
}

}  // namespace
}  // namespace lumeira
