/*
 * Checks replacing a bracketed reference typed in a text with the passage it names.
 * BracketedReference first picks the reference out of the text before the caret; ExpandReference
 * then looks it up in the loaded edition and returns the text to insert, or nothing. The lookup
 * works on the shared navigation state, so the tests also check the flags it leaves there.
 */
#include "navigation/inline_expansion.h"

#include <gtest/gtest.h>

#include "navigation/reference.h"
#include "scripture/book_tables.h"
#include "support/reading_state.h"
#include "support/tiny_editions.h"

namespace lumeira {
namespace {

using testing::ReadingState;

TEST(InlineExpansionTest, FindsTheBracketBeforeTheCaret) {
  struct Case {
    std::string Before;
    std::optional<std::string> Reference;
  };
  // No bracket and an empty bracket differ: "[]" gives an empty reference, "sl 23]" none. The
  // length is bounded, with 29 characters inside the brackets accepted and 30 refused.
  const Case cases[] = {
      {"[sl 23]", "sl 23"},
      {"read [jo 3.16]", "jo 3.16"},
      {"[a] and [b]", "b"},
      {"[]", ""},
      {"sl 23]", std::nullopt},
      {"[sl 23] ", std::nullopt},  // the caret is not just after the "]"
      {"", std::nullopt},
      {"[" + std::string(29, 'x') + "]", std::string(29, 'x')},
      {"[" + std::string(30, 'x') + "]", std::nullopt},
      {"[" + std::string(40, 'x') + "]", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BracketedReference(c.Before), c.Reference) << c.Before;
  }
}

class ExpandReferenceTest : public ::testing::Test {
 protected:
  // Text and book names must belong to the same edition, or the lookup finds no chapter headings.
  void SetUp() override {
    state_.Scripture.ScriptureText = fixtures::TinyEditionText(1);
    state_.Scripture.Books = BookTablesFor(Edition::Portuguese);
  }
  ReadingState state_;
};

TEST_F(ExpandReferenceTest, InsertsHeadingAndRawChapter) {
  state_.Navigation.FreshReference =
      false;  // a list lookup before: the expansion keeps one chapter anyway
  // Set so that the check at the end can show the expansion cleared it; the passage is inserted
  // and no view is to open.
  state_.Navigation.ReadingViewRequested = true;
  std::vector<std::string> messages;
  const auto text =
      ExpandReference(state_.Navigation, state_.Scripture, state_.Search, "sl 2-3", &messages);
  ASSERT_TRUE(text);
  // The heading repeats the reference as typed, but of "sl 2-3" only chapter 2 is inserted. The
  // text ends in a bare CR, without the LF.
  EXPECT_EQ(*text,
            "\r\nSalmos - sl 2-3\r\nSalmos 2 \r\n1 Salmos 2:1 (1)\r\n2 Salmos 2:2 (1)\r\n"
            "3 Salmos 2:3 (1)\r");
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(state_.Navigation.ShowReference);
  EXPECT_FALSE(state_.Navigation.ReadingViewRequested);
}

TEST_F(ExpandReferenceTest, UnknownReferenceInsertsNothingAndSaysNothing) {
  // One list serves all three calls, so the single message at the end also confirms that the first
  // two added none.
  std::vector<std::string> messages;
  EXPECT_FALSE(
      ExpandReference(state_.Navigation, state_.Scripture, state_.Search, "xyz 1", &messages));
  EXPECT_FALSE(
      ExpandReference(state_.Navigation, state_.Scripture, state_.Search, "sl 99", &messages));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(state_.Navigation.ShowReference);
  // Two separators in a row is the one message the lookup always gives.
  EXPECT_FALSE(
      ExpandReference(state_.Navigation, state_.Scripture, state_.Search, "sl 1..2", &messages));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TwoSeparatorsMessage());
}

}  // namespace
}  // namespace lumeira
