/*
 * Checks the two small readers that tagging rests on: one turns text such as "H0430" into a
 * lexicon and a value, the other cuts a verse into the words that tags count.
 */
#include <gtest/gtest.h>

#include "strongs/strong_number.h"
#include "strongs/verse_words.h"

namespace lumeira {
namespace {

TEST(StrongNumber, ReadsWithOrWithoutLeadingZerosAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool valid;
    Lexicon lexicon;
    std::uint32_t value;
  };
  // Case and leading zeros do not matter, but the whole text must be the number: five digits pass
  // in "g00026", six are refused.
  const Case cases[] = {
      {"H0430", true, Lexicon::Hebrew, 430},
      {"h430", true, Lexicon::Hebrew, 430},
      {"G26", true, Lexicon::Greek, 26},
      {"g00026", true, Lexicon::Greek, 26},
      {"H0", false, {}, 0},
      {"G", false, {}, 0},
      {"X26", false, {}, 0},
      {"G26a", false, {}, 0},
      {"G 26", false, {}, 0},
      {"H123456", false, {}, 0},
      {"", false, {}, 0},
      {"love", false, {}, 0},
  };
  for (const Case& c : cases) {
    const auto number = ParseStrongNumber(c.text);
    ASSERT_EQ(number.has_value(), c.valid) << c.text;
    if (!number) continue;
    EXPECT_EQ(number->Language, c.lexicon) << c.text;
    EXPECT_EQ(number->Value, c.value) << c.text;
    // Writing a number and reading it back must give the same one: "H0430" becomes 430, then
    // "H430", then 430 again.
    EXPECT_EQ(ParseStrongNumber(StrongNumberText(*number)), number) << c.text;
  }
  EXPECT_EQ(StrongNumberText({Lexicon::Hebrew, 430}), "H430");
}

TEST(VerseWords, CountsRunsOfWordBytes) {
  // "¶ And God said, Let there be light: and the Lord's light" in Windows-1252.
  const std::string verse = "\xB6 And God said, Let there be light: the Lord's Jos\xE9";
  const auto words = VerseWords(verse);
  std::vector<std::string> texts;
  for (const TextSpan& word : words) texts.push_back(verse.substr(word.Start, word.Length));
  // The apostrophe ends a word, so "Lord's" counts as two and shifts the number of every word
  // after it. The accented byte \xE9 belongs to its word; the leading \xB6 does not.
  EXPECT_EQ(texts, (std::vector<std::string>{"And", "God", "said", "Let", "there", "be", "light",
                                             "the", "Lord", "s", "Jos\xE9"}));
  EXPECT_TRUE(VerseWords("").empty());
  EXPECT_TRUE(VerseWords(" , ; ").empty());
}

}  // namespace
}  // namespace lumeira
