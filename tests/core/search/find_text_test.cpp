/*
 * Drives the find command click by click against a fake pane and a scripted platform that hands
 * out queued prompt answers and records prompts and messages. Each call reads the pane's text and
 * selection start and, on a match, writes the selection back, so the next call carries on from
 * there. The text last entered lives in the FindState passed to each call, and it decides whether
 * a search begins at the caret or one character further on. An answer has to be queued before a
 * click that will prompt.
 */
#include "search/find_text.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "support/scripted_platform.h"

namespace lumeira {
namespace {

// A pane as the find command sees it: a text, a selection.
class FakePane : public FindPane {
 public:
  explicit FakePane(std::string text, std::size_t caret = 0)
      : text_(std::move(text)), start_(caret) {}
  std::string PaneText() const override { return text_; }
  std::size_t SelectionStart() const override { return start_; }
  // The start stored here is what SelectionStart reports to the next click, which is how a
  // repeated search knows where it left off.
  void SelectRange(std::size_t start, std::size_t length) override {
    start_ = start;
    length_ = length;
  }
  std::size_t Start() const { return start_; }
  std::size_t Length() const { return length_; }

 private:
  std::string text_;
  std::size_t start_;
  std::size_t length_ = 0;
};

// One find button click after another; each answer is what the reader types
// (nullopt: the prompt is cancelled). After each click the selection and
// whether the end of the text was reported.
struct Step {
  std::optional<const char*> answer;
  int start;  // -1: the end-of-text message, selection unchanged
  // Compared after an end-of-text step too, so there it repeats the length the earlier step left,
  // or 0 if nothing was selected yet.
  int length;
};

struct Case {
  const char* what;
  const char* text;
  std::size_t caret;
  std::vector<Step> steps;
};

TEST(FindInText, SelectsTheNextOccurrenceFromTheCaret) {
  // Entering the same text again searches from one past the selection start, not from the
  // selection's end: "aa" in "aaa" is found at 0, then at 1, and from 2 only one character is
  // left, so the end is reported. A changed text searches from the selection start itself.
  const Case cases[] = {
      {"a repeat may overlap the occurrence found",
       "aaa",
       0,
       {{"aa", 0, 2}, {"aa", 1, 2}, {"aa", -1, 2}}},
      {"the character at the caret counts for a new text", "abc abc", 4, {{"abc", 4, 3}}},
      {"a new text starts at the caret", "ab ab cd ab", 0, {{"ab", 0, 2}, {"cd", 6, 2}}},
      {"cancelling ends the command, the text stays offered",
       "ab ab",
       0,
       {{"ab", 0, 2}, {std::nullopt, 0, 2}, {"ab", 3, 2}}},
      {"case and accents are folded",
       "x CORACAO e Coração",
       0,
       {{"coração", 2, 7}, {"coração", 12, 7}}},
      {"letters outside the folding table match only themselves",
       "u ü U Ü",
       0,
       {{"Ü", 6, 1}, {"Ü", -1, 1}}},
      {"past the last occurrence the end is reported", "amor e fé", 3, {{"amor", -1, 0}}},
      {"a text longer than the rest never matches", "ab", 1, {{"bc", -1, 0}}},
      {"line breaks count as one character", "a\nb\nab", 0, {{"ab", 4, 2}}},
      {"an empty answer does nothing", "ab", 1, {{"", 1, 0}}},
      {"cancelling with nothing entered yet does nothing", "ab", 1, {{std::nullopt, 1, 0}}},
  };
  for (const Case& c : cases) {
    // State is fresh for each case, so the first answer of a case counts as a new text and may
    // match right at the caret.
    ScriptedPlatform platform;
    FindState state;
    FakePane pane(W(c.text), c.caret);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      // Without this, an end-of-text message from an earlier step would be counted against the
      // current one.
      platform.ClearRecords();
      if (step.answer) {
        platform.InputAnswers.push_back(W(*step.answer));
      } else {
        platform.InputAnswers.push_back(std::nullopt);
      }
      const std::size_t startBefore = pane.Start();
      StartFind(platform, state, &pane);
      const auto messages = platform.TextsOf(ScriptedPlatform::Kind::Message);
      if (step.start < 0) {
        EXPECT_EQ(messages, std::vector<std::string>{"Final de texto - End of Text."})
            << c.what << ", step " << i;
        EXPECT_EQ(pane.Start(), startBefore) << c.what << ", step " << i;
      } else {
        EXPECT_TRUE(messages.empty()) << c.what << ", step " << i;
        EXPECT_EQ(pane.Start(), static_cast<std::size_t>(step.start)) << c.what << ", step " << i;
      }
      EXPECT_EQ(pane.Length(), static_cast<std::size_t>(step.length)) << c.what << ", step " << i;
    }
  }
}

TEST(FindInText, PromptOffersTheTextLastEnteredInAnyPane) {
  ScriptedPlatform platform;
  FindState state;
  FakePane notes(W("graça e paz"));
  platform.InputAnswers.push_back("paz");
  StartFind(platform, state, &notes);
  // The offset counts one byte per character: the ç of "graça" takes one byte in the pane's
  // encoding, where UTF-8 would put "paz" at 9.
  EXPECT_EQ(notes.Start(), 8u);

  // The reading pane's prompt offers it; cancelling looks for nothing.
  FakePane reading("a paz de Deus");
  platform.InputAnswers.push_back(std::nullopt);
  StartFind(platform, state, &reading);
  EXPECT_EQ(reading.Start(), 0u);
  EXPECT_EQ(reading.Length(), 0u);
  EXPECT_EQ(platform.TextsOf(ScriptedPlatform::Kind::Input).back(),
            "Localizar - Search\nLocalizar Search text:");
  EXPECT_EQ(platform.InputInitialTexts.back(), "paz");
}

TEST(FindInText, RepeatMovesOnWithoutAsking) {
  ScriptedPlatform platform;
  FindState state;
  FakePane pane("aaa");
  platform.InputAnswers.push_back("aa");
  RepeatFind(platform, state, &pane);  // nothing entered yet: asks
  EXPECT_EQ(pane.Start(), 0u);
  RepeatFind(platform, state, &pane);
  EXPECT_EQ(pane.Start(), 1u);
  RepeatFind(platform, state, &pane);
  // Only the first of the three calls prompted. The third searched from 2, where a single "a"
  // remains, and ended in the message.
  EXPECT_EQ(platform.TextsOf(ScriptedPlatform::Kind::Input).size(), 1u);
  EXPECT_EQ(platform.TextsOf(ScriptedPlatform::Kind::Message),
            std::vector<std::string>{"Final de texto - End of Text."});
}

}  // namespace
}  // namespace lumeira
