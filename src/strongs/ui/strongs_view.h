#pragma once

#include <QPointer>
#include <QTextBlock>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/view_host.h"
#include "scripture/scripture_state.h"
#include "strongs/pane_verse.h"
#include "strongs/strong_library.h"
#include "study/ui/hover_note.h"

class QDialog;
class QTextBrowser;

namespace lumeira {

// The Strong's numbers of the edition's words in the window: over a word that
// carries one, the hover shows its number, original word, transliteration and
// short definition by the pointer; a click on the word opens the lexicon's
// whole entry in a window of its own, where the numbers it refers to are
// links to their entries.
class StrongsView : public View, public HoverNote {
 public:
  StrongsView(ViewHost& host, StrongsState& strongs, const ScriptureStore& scripture,
              QWidget* parent);

  std::optional<QString> NoteAt(const QTextBlock& block, int offset) override;
  bool OpenAt(const QTextBlock& block, int offset) override;
  void OpenLast() override;

  // Shows a number's whole entry in the entry window.
  void ShowEntry(StrongNumber number);

 private:
  // The numbers of the word at offset of a block of the current edition's
  // text; empty off a tagged word.
  std::vector<StrongNumber> NumbersAt(const QTextBlock& block, int offset);
  QString Card(const std::vector<StrongNumber>& numbers);

  StrongsState& strongs_;
  const ScriptureStore& scripture_;
  // The last word asked about and its numbers: the pointer moves within a word
  // far more often than from one to the next.
  std::optional<PaneWord> lastWord_;
  const StrongTags* lastTags_ = nullptr;  // of the edition the word was read in
  std::vector<StrongNumber> lastNumbers_;
  std::vector<StrongNumber> lastShown_;  // of the last card
  QPointer<QDialog> entryWindow_;
  QTextBrowser* entryText_ = nullptr;
};

}  // namespace lumeira
