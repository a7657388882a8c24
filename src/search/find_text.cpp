/*
 * Asks for a text and selects its next occurrence in a pane, comparing folded characters. The text
 * and the FindAgain step live in a FindState that the caller hands to every command. StartFind
 * clears the step before the prompt, RepeatFind sets it and skips the prompt once there is a text,
 * and both lead to FindNextOccurrence, whose false result brings up the end-of-text message.
 */
#include "search/find_text.h"

#include "base/cp1252.h"
#include "base/folding.h"
#include "platform/platform.h"

namespace lumeira {

std::string EndOfTextMessage() {
  return "Final de texto - End of Text.";
}

std::optional<std::size_t> FindFolded(std::string_view text, std::string_view foldedPattern,
                                      std::size_t from) {
  const std::size_t length = foldedPattern.size();
  if (length == 0 || length > text.size()) return std::nullopt;
  const char first = foldedPattern[0];
  // A start beyond the last place the pattern fits, such as a caret at the end of the text, skips
  // the loop and gives nullopt.
  for (std::size_t pos = from; pos + length <= text.size(); ++pos) {
    if (FoldChar(text[pos]) != first) continue;
    std::size_t k = 1;
    while (k < length && FoldChar(text[pos + k]) == foldedPattern[k]) ++k;
    if (k == length) return pos;
  }
  return std::nullopt;
}

bool FindNextOccurrence(FindPane& pane, FindState& state) {
  const std::string pattern = FoldText(state.FindText);
  // With "aa" selected at 0 in "aaa", a step of 1 finds the match at 1; a step of 0 would find the
  // same one again.
  const std::size_t from = pane.SelectionStart() + static_cast<std::size_t>(state.FindAgain);
  const std::optional<std::size_t> found = FindFolded(pane.PaneText(), pattern, from);
  if (!found) return false;
  pane.SelectRange(*found, pattern.size());
  state.FindAgain = 1;
  return true;
}

void AskFindText(Platform& platform, FindState& state, FindPane* pane) {
  // Cancel ends the command; the text stays offered for the next prompt.
  const std::optional<std::string> typed =
      platform.InputBox("Localizar - Search", "Localizar Search text:", state.FindText);
  if (!typed || typed->empty()) return;
  const std::string& answer = *typed;
  // Compared before FindText is overwritten, or every answer would look like a repeat.
  if (answer == state.FindText) state.FindAgain = 1;
  state.FindText = answer;
  if (pane == nullptr) return;
  if (!FindNextOccurrence(*pane, state)) platform.ShowMessage(EndOfTextMessage());
}

void StartFind(Platform& platform, FindState& state, FindPane* pane) {
  state.FindAgain = 0;
  AskFindText(platform, state, pane);
}

void RepeatFind(Platform& platform, FindState& state, FindPane* pane) {
  if (state.FindText.empty()) {
    StartFind(platform, state, pane);
    return;
  }
  if (pane == nullptr) return;
  state.FindAgain = 1;
  if (!FindNextOccurrence(*pane, state)) platform.ShowMessage(EndOfTextMessage());
}

}  // namespace lumeira
