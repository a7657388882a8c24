#include "base/parsing.h"

#include <gtest/gtest.h>

namespace lumeira {
namespace {

TEST(ReadLeadingInteger, ReadsDigitsAfterTheSkippedBytes) {
  struct Case {
    const char* Text;
    const char* Skip;
    int Value;
    std::size_t Digits;
    std::size_t End;
  };
  const Case cases[] = {
      {"23", "", 23, 2, 2},
      {"  16-18", " ", 16, 2, 4},
      {" \t2\r", " \t", 2, 1, 3},
      {"007 x", "", 7, 3, 3},
      {"x12", "", 0, 0, 0},
      {"", " ", 0, 0, 0},
      {"   ", " ", 0, 0, 3},
      {" 5", "", 0, 0, 0},  // a blank not asked to be skipped stops the reading
      // A run of digits however long holds at the limit instead of overflowing.
      {"99999999999999999999 ", "", kSmallIntegerLimit, 20, 20},
  };
  for (const Case& c : cases) {
    const LeadingInteger number = ReadLeadingInteger(c.Text, c.Skip);
    EXPECT_EQ(number.Value, c.Value) << '"' << c.Text << '"';
    EXPECT_EQ(number.Digits, c.Digits) << '"' << c.Text << '"';
    EXPECT_EQ(number.End, c.End) << '"' << c.Text << '"';
  }
}

TEST(ParseSmallInteger, TakesOnlyAWholeTextOfDigitsBelowTheLimit) {
  EXPECT_EQ(ParseSmallInteger("150"), 150);
  EXPECT_EQ(ParseSmallInteger("0"), 0);
  EXPECT_EQ(ParseSmallInteger("999999"), 999999);
  for (const char* text : {"", " 1", "1 ", "12a", "-1", "+1", "1000000", "123456789012"}) {
    EXPECT_FALSE(ParseSmallInteger(text)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace lumeira
