#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumeira {

class Platform;

// A text pane the find command can work on (the reading pane, the notes
// editor). Positions are character offsets into the pane's whole text, counted
// from 0; the text is one Windows-1252 byte per character, a line break being
// one "\n", so a byte offset is a character offset.
class FindPane {
 public:
  virtual ~FindPane() = default;
  virtual std::string PaneText() const = 0;
  // The start of the selection, or the caret when nothing is selected.
  virtual std::size_t SelectionStart() const = 0;
  // Takes the focus, selects the characters and scrolls the caret into view.
  virtual void SelectRange(std::size_t start, std::size_t length) = 0;
};

// Shared by every pane: a text looked for in the notes is offered again in the
// reading view.
struct FindState {
  std::string FindText;
  // 1 once an occurrence is selected, so the next find starts one character
  // further and moves on to the following (possibly overlapping) occurrence.
  int FindAgain = 0;
};

std::string EndOfTextMessage();

// The first position from `from` on where the pattern matches, every character
// compared folded to unaccented lower case; the pattern is already folded.
std::optional<std::size_t> FindFolded(std::string_view text, std::string_view foldedPattern,
                                      std::size_t from);

// Selects the next occurrence of FindText after the pane's selection start (plus
// FindAgain). Returns false, leaving the pane and FindAgain alone, when there is
// none before the end of the text.
bool FindNextOccurrence(FindPane& pane, FindState& state);

// The find command of the panes' find buttons, Ctrl+F and F3: asks for the text
// (FindText offered), and for a non-empty answer looks for it in the pane, if
// any; the end of the text is reported with a message box. Asking again for the
// same text moves on to the next occurrence; Cancel ends the command.
void AskFindText(Platform& platform, FindState& state, FindPane* pane);

// A find button or Ctrl+F: a fresh find from the caret, the character at the
// caret included, unless the same text is entered again.
void StartFind(Platform& platform, FindState& state, FindPane* pane);

// F3: the next occurrence of the text last entered, without asking; with no
// text entered yet it asks as a fresh find does.
void RepeatFind(Platform& platform, FindState& state, FindPane* pane);

}  // namespace lumeira
