// What the reading view prints: the passage or the search results of memo1,
// or the editions side by side when they are in front.

#include <QPalette>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextEdit>

#include "navigation/ui/parallel_columns.h"
#include "navigation/ui/reading_view.h"
#include "printing/page_titles.h"
#include "typography/ui/reading_pane_layout.h"

namespace lumeira {

std::optional<PrintPage> ReadingView::ContentToPrint() const {
  const bool sideBySide = readingStack_->currentWidget() == parallel_;
  const QTextDocument* shown = sideBySide ? parallel_->Pane()->document() : memo1->document();
  if (shown->isEmpty()) return std::nullopt;
  PrintPage page;
  page.Document = PrintCopy(*shown);
  // The printer lays the copy out apart from the pane: every line is set as
  // the pane sets the lines it shows.
  // Paper is white and the ink black, whatever the pane's colours on screen
  // (a dark palette's light shades would fade on paper).
  QPalette paper = memo1->palette();
  paper.setColor(QPalette::Text, Qt::black);
  paper.setColor(QPalette::Base, Qt::white);
  if (!sideBySide) SetForReading(*page.Document, paper);
  if (shownPassage_) {
    const std::string& book =
        scripture_.Books.BookNames[static_cast<std::size_t>(shownPassage_->BookIndex)];
    const std::vector<Edition> editions =
        sideBySide ? parallel_->Columns() : std::vector<Edition>{scripture_.BibleEdition};
    page.Title = PassagePageTitle(book, shownPassage_->Numbers, editions);
    page.FileName = PassagePdfFileName(book, shownPassage_->Numbers);
    return page;
  }
  // Search results: the words the list was searched for and the count the
  // status bar gives.
  const std::vector<std::string> words(search_.Words.Words.begin(), search_.Words.Words.end());
  page.Title = ResultsPageTitle(words, Host().StatusText(StatusPanel::Summary));
  std::string stem;
  for (const std::string& word : words) stem += word + " ";
  page.FileName = PdfFileName(stem);
  return page;
}

}  // namespace lumeira
