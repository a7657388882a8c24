/*
 * Finds a bracketed reference that ends at the caret and builds the text to insert after it.
 * ExpandReference runs the ordinary lookup with the shared NavigationState as its workspace, then
 * cuts the passage at the positions the lookup left there.
 */
#include "navigation/inline_expansion.h"

#include "navigation/reference.h"
#include "navigation/text_layout.h"

namespace lumeira {

namespace {

constexpr std::size_t kLongestWalk = 30;

}  // namespace

std::optional<std::string> BracketedReference(std::string_view textBeforeCaret) {
  if (textBeforeCaret.empty() || textBeforeCaret.back() != ']') return std::nullopt;
  const std::size_t close = textBeforeCaret.size() - 1;
  // The second bound stops at the start of the text. At step 30 the reference has 29 characters;
  // "[]" yields an empty string, not nullopt.
  for (std::size_t step = 1; step <= kLongestWalk && step <= close; ++step) {
    const char c = textBeforeCaret[close - step];
    if (c == '[') return std::string(textBeforeCaret.substr(close - step + 1, step - 1));
  }
  return std::nullopt;
}

std::optional<std::string> ExpandReference(NavigationState& navigation,
                                           const ScriptureStore& scripture, SearchState& search,
                                           const std::string& reference,
                                           std::vector<std::string>* messages) {
  navigation.ReferenceText = reference;
  navigation.ShowReference = false;
  const LookupOutcome outcome = LookupReference(navigation, scripture, search);
  // Set to true whatever it was before the call.
  navigation.ShowReference = true;
  navigation.ReadingViewRequested = false;
  if (messages) {
    // Added before the error test, so messages reach the caller even when the lookup fails.
    messages->insert(messages->end(), outcome.Messages.begin(), outcome.Messages.end());
  }
  if (!navigation.LookupErrorText.empty()) return std::nullopt;
  return "\r\n" + navigation.ReferenceText + "\r\n" +
         CutPassage(scripture.ScriptureText, navigation.PassageStart, navigation.PassageEnd);
}

}  // namespace lumeira
