/*
 * Turns one typed reference that may name several passages into a single text for display. The
 * text is cut at ";" into parts, and each part is written into navigation.ReferenceText and looked
 * up in turn. Because a lookup works on that shared state, the state after the first hit is copied
 * and put back at the end, while messages and passages collect in the result.
 */
#include "navigation/reference_list.h"

#include <optional>

namespace lumeira {

namespace {

std::string Trimmed(std::string_view text) {
  std::size_t b = 0;
  while (b < text.size() && text[b] == ' ') ++b;
  std::size_t e = text.size();
  while (e > b && text[e - 1] == ' ') --e;
  return std::string(text.substr(b, e - b));
}

bool StartsWithDigit(const std::string& text) {
  return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

}  // namespace

std::vector<std::string> SplitReferenceList(std::string_view reference) {
  if (reference.find(';') == std::string_view::npos) return {std::string(reference)};
  std::vector<std::string> parts;
  std::string book;  // the book key of the part before, as typed
  std::size_t from = 0;
  while (from <= reference.size()) {
    std::size_t end = reference.find(';', from);
    if (end == std::string_view::npos) end = reference.size();
    std::string part = Trimmed(reference.substr(from, end - from));
    // For the last part end is reference.size(), so from becomes one more than the size and the
    // loop ends.
    from = end + 1;
    if (part.empty()) continue;
    if (StartsWithDigit(part) && !book.empty()) {
      // In "jo 3.16; 4.2" the first part leaves "jo" in book, so the second becomes "jo 4.2". A
      // leading number with no book before it goes to SplitReference as it stands.
      part = book + " " + part;
    } else {
      book = SplitReference(part).BookKey;
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

PassageListLookup LookupReferenceList(NavigationState& navigation, const ScriptureStore& scripture,
                                      SearchState& search, bool shortenHeadings) {
  PassageListLookup list;
  // The parts are copied out before the loop because the loop overwrites ReferenceText. A text
  // such as ";" gives no parts: the outcome stays not found, without messages, and navigation is
  // unchanged.
  const std::vector<std::string> parts = SplitReferenceList(navigation.ReferenceText);
  std::optional<NavigationState> first;
  for (const std::string& part : parts) {
    navigation.ReferenceText = part;
    const LookupOutcome outcome = LookupReference(navigation, scripture, search);
    list.Outcome.Messages.insert(list.Outcome.Messages.end(), outcome.Messages.begin(),
                                 outcome.Messages.end());
    if (!outcome.Found) continue;
    const std::string& heading = navigation.ReferenceText;
    if (!list.DisplayText.empty()) {
      // One blank line between two passages, however the first one ended.
      while (!list.DisplayText.empty() &&
             (list.DisplayText.back() == '\r' || list.DisplayText.back() == '\n')) {
        list.DisplayText.pop_back();
      }
      list.DisplayText += "\r\n\r\n";
    }
    list.DisplayText += PassageDisplayText(navigation, scripture.ScriptureText,
                                           shortenHeadings ? ShortenHeading(heading) : heading);
    if (!first) {
      first = navigation;
      list.Outcome.Found = true;
      list.Outcome.BookIndex = outcome.BookIndex;
      list.Outcome.Chapter = outcome.Chapter;
    }
  }
  // A part that was not found is said in its message; the passages found
  // stand, and the navigation follows the first of them.
  if (first) navigation = *first;
  return list;
}

}  // namespace lumeira
