// The reading view showing search results: the list, and the results text in
// memo1, a long one first in part and whole a moment later.

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include "navigation/ui/reading_pane_text.h"
#include "navigation/ui/reading_view.h"

namespace lumeira {

namespace {

// The first part holds this many lines of the results text (more, to the end
// of a paragraph): a tall pane filled twice over.
constexpr std::size_t kFirstPartLines = 400;

// Where the line at the top of a pane starts.
int TopLineStart(const QPlainTextEdit& pane) {
  QTextCursor top = pane.cursorForPosition(QPoint(0, 0));
  top.movePosition(QTextCursor::StartOfLine);
  return top.position();
}

}  // namespace

SearchResultsTarget::PaneMakers ReadingView::ResultsPaneMakers() const {
  const QFont font = memo1->document()->defaultFont();
  PaneMakers makers;
  makers.FirstPart = [font](std::string_view resultsText) -> std::unique_ptr<QTextDocument> {
    const std::size_t end = LeadingPartEnd(resultsText, kFirstPartLines);
    if (end == std::string_view::npos) return nullptr;
    return MakeLeadingPaneDocument(resultsText, end, font);
  };
  makers.Whole = [font](std::string_view resultsText) {
    return MakeReadingPaneDocument(resultsText, font);
  };
  return makers;
}

void ReadingView::ShowSearchResults(std::vector<std::string> rows, std::string_view resultsText,
                                    std::unique_ptr<QTextDocument> pane, bool wholeFollows) {
  // The results text is read in memo1, also while the editions are side by
  // side; a row opened from the list brings them back.
  PlaceParallel(false);
  SetListRows(std::move(rows));
  dl4->setEnabled(true);
  Host().ShowReadingView();
  if (pane) {
    TakeMemoDocument(std::move(pane));
  } else {
    SetMemoText(resultsText);
  }
  if (wholeFollows) {
    // Any change to the first part (another text shown, or typed into) means
    // the whole one must not take its place.
    QTextDocument* firstPart = memo1->document();
    firstPart_ = firstPart;
    connect(firstPart, &QTextDocument::contentsChange, this, [this, firstPart] {
      if (firstPart_ == firstPart) firstPart_ = nullptr;
    });
  }
  shownPassage_.reset();
  emit PassageLeft();
  ShowFromStart();
  memo1->ensureCursorVisible();
}

void ReadingView::CompleteSearchResults(std::unique_ptr<QTextDocument> whole) {
  if (firstPart_ == nullptr || memo1->document() != firstPart_) return;
  firstPart_ = nullptr;
  // Where the reader is: the caret and selection, and the line at the top of
  // the pane, as its paragraph and the line within it (the pane scrolls by
  // lines; paragraphs are the same in both documents).
  const QTextCursor caret = memo1->textCursor();
  const int topLine = memo1->verticalScrollBar()->value();
  const QTextBlock top = memo1->document()->findBlockByLineNumber(topLine);
  const int lineInTop = topLine - top.firstLineNumber();
  const int topStart = TopLineStart(*memo1);
  const int across = memo1->horizontalScrollBar()->value();

  TakeMemoDocument(std::move(whole));

  QTextCursor kept(memo1->document());
  kept.setPosition(caret.anchor());
  kept.setPosition(caret.position(), QTextCursor::KeepAnchor);
  memo1->setTextCursor(kept);
  // That paragraph laid out first, so that the line within it is counted as
  // the pane will count it.
  const QTextBlock block = memo1->document()->findBlockByNumber(top.blockNumber());
  memo1->document()->documentLayout()->blockBoundingRect(block);
  QScrollBar* down = memo1->verticalScrollBar();
  down->setValue(block.firstLineNumber() + lineInTop);
  // The lines the paragraphs above it were counted as may still change by one
  // as they are laid out: the same line is brought to the top.
  for (int step = 0; step < 4; ++step) {
    const int shown = TopLineStart(*memo1);
    if (shown == topStart) break;
    down->setValue(down->value() + (shown < topStart ? 1 : -1));
  }
  memo1->horizontalScrollBar()->setValue(across);
}

}  // namespace lumeira
