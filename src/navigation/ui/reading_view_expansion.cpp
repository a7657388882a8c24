// The reading view's inline expansion: "[sl 23]" typed in a pane brings the
// passage in after it.

#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

#include "navigation/inline_expansion.h"
#include "navigation/ui/flag_guard.h"
#include "navigation/ui/reading_view.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

void ReadingView::AttachToPanes() {
  GuardedConnect(memo1, &QPlainTextEdit::textChanged, this, &ReadingView::Memo1Change);
  const TextPanes panes = Host().Panes();
  for (QTextEdit* pane : {panes.Notes, panes.Prophecy, panes.Fulfilment}) {
    if (pane != nullptr) {
      GuardedConnect(pane, &QTextEdit::textChanged, this, &ReadingView::RichEdit1Change);
    }
  }
}

void ReadingView::Memo1Change() {
  ExpandInline(Host().CurrentView() == ViewId::Reading ? static_cast<QWidget*>(memo1)
                                                       : Host().Panes().Notes);
}

// One handler for the notes editor and both prophecy panes: it marks the notes
// as modified and always looks at the notes editor.
void ReadingView::RichEdit1Change() {
  if (expanding_) return;
  QTextEdit* notes = Host().Panes().Notes;
  if (notes == nullptr) return;
  notes->document()->setModified(true);
  ExpandInline(notes);
}

void ReadingView::ExpandInline(QWidget* pane) {
  if (expanding_ || settingMemoText_ || pane == nullptr) return;
  QTextCursor cursor;
  if (auto* plain = qobject_cast<QPlainTextEdit*>(pane)) {
    cursor = plain->textCursor();
  } else {
    cursor = static_cast<QTextEdit*>(pane)->textCursor();
  }
  const int caret = cursor.position();
  if (caret == 0) return;
  // Enough of the text before the caret for the longest reference that expands.
  QTextCursor before(cursor.document());
  before.setPosition(std::max(0, caret - 40));
  before.setPosition(caret, QTextCursor::KeepAnchor);
  const auto reference = BracketedReference(FromPaneText(before.selectedText()));
  if (!reference) return;

  FlagGuard guard(expanding_);
  std::vector<std::string> messages;
  const auto expansion = ExpandReference(navigation_, scripture_, search_, *reference, &messages);
  if (expansion) {
    cursor.clearSelection();
    cursor.insertText(ToPaneText(*expansion));
    if (auto* plain = qobject_cast<QPlainTextEdit*>(pane)) {
      plain->setTextCursor(cursor);
    } else {
      static_cast<QTextEdit*>(pane)->setTextCursor(cursor);
    }
  }
  ShowMessages(messages);
}

}  // namespace lumeira
