/*
 * Shows a prophecy beside its fulfilment and lets the user pick another pair from a list.
 * ApplyEdition fills the list; a click sends the row's text through the lookup, and ShowPair puts
 * the result into the two panes and headings. The first opening shows a built-in pair instead,
 * with an empty Label5 as the sign that no pair has been shown yet. Printing reads the widgets
 * themselves, so the page holds what is on show at that moment.
 */
#include "study/ui/prophecy_view.h"

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

#include "i18n/language_lines.h"
#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "printing/page_titles.h"
#include "study/prophecy_rows.h"

namespace lumeira {

namespace {
constexpr int kListWidth = 181;
constexpr LanguageRow kMenuRows[] = {
    {lang_line::kProphecyMenu, "prof", TextTarget::Caption, "&Profecías"}};
// What a screen reader says of the list and the two panes.
constexpr LanguageRow kPaneRows[] = {
    {lang_line::kProphecyListName, "ListBox3", TextTarget::AccessibleName, "Lista de profecias"},
    {lang_line::kProphecyPaneName, "memo2", TextTarget::AccessibleName, "Profecia"},
    {lang_line::kFulfilmentPaneName, "memo3", TextTarget::AccessibleName, "Cumprimento"},
};
}  // namespace

ProphecyView::ProphecyView(ViewHost& host, NavigationState& navigation,
                           const ScriptureStore& scripture, SearchState& search, QWidget* parent)
    : View(host, parent), navigation_(navigation), scripture_(scripture), search_(search) {
  setObjectName("Panel3");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  auto* column = new QVBoxLayout;
  QFont headingFont = font();
  headingFont.setPixelSize(24);
  Label5 = Named(new QLabel(this), "Label5");
  Label5->setFont(headingFont);
  Label5->setFixedHeight(33);
  memo2 = Named(new QTextEdit(this), "memo2");
  Label4 = Named(new QLabel(this), "Label4");
  Label4->setFixedHeight(29);
  memo3 = Named(new QTextEdit(this), "memo3");
  // The two panes share the height between the headings equally; the layout
  // keeps them so on every resize.
  column->addWidget(Label5);
  column->addWidget(memo2, 1);
  column->addWidget(Label4);
  column->addWidget(memo3, 1);
  ListBox3 = Named(new QListWidget(this), "ListBox3");
  ListBox3->setFixedWidth(kListWidth);
  // The list's font can change without a call to this view; the filter catches that event so that
  // eventFilter can measure the rows again.
  ListBox3->installEventFilter(this);
  row->addLayout(column, 1);
  row->addWidget(ListBox3);

  prof = host.AddMenuItem(MenuPlace::Prophecies, "prof");
  // No line lookup is passed here, so the captions come from the tables themselves until
  // ApplyLanguage supplies the language file's lines.
  ApplyLanguageRows(prof, kMenuRows);
  ApplyLanguageRows(this, kPaneRows);
  GuardedConnect(prof, &QAction::triggered, this, &ProphecyView::profClick);
  GuardedConnect(ListBox3, &QListWidget::itemClicked, this, &ProphecyView::ListBox3Click);
}

void ProphecyView::ApplyLanguage() {
  const auto line = [this](int number) -> const std::string& { return Host().UiText(number); };
  ApplyLanguageRows(prof, kMenuRows, line);
  ApplyLanguageRows(this, kPaneRows, line);
}

void ProphecyView::ApplyEdition() {
  // Without this the new edition's rows would be added below the old ones. It also drops the
  // current row, although the panes keep their pair.
  ListBox3->clear();
  for (const std::string& row : ProphecyRows(scripture_.BibleEdition)) {
    ListBox3->addItem(ToQString(row));
  }
  // Has to follow the loop, as the width is measured from the rows now in the list.
  FitListWidth();
}

bool ProphecyView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListBox3 && event->type() == QEvent::FontChange) FitListWidth();
  return View::eventFilter(watched, event);
}

// Room for the vertical scroll bar is counted even while it is hidden. With rows 200 wide, a frame
// of 1 and a bar of 17, the width is 200 + 19 + 4 = 223; rows 150 wide would need 173, so
// kListWidth (181) holds. An empty list falls back to kListWidth too.
void ProphecyView::FitListWidth() {
  const int rows = ListBox3->sizeHintForColumn(0);
  const int frame = 2 * ListBox3->frameWidth() + ListBox3->verticalScrollBar()->sizeHint().width();
  ListBox3->setFixedWidth(std::max(kListWidth, rows + frame + 4));
}

void ProphecyView::profClick() {
  // The built-in pair, once per run, before the first row is chosen.
  if (Label5->text().isEmpty()) {
    ShowPair(BuiltInFirstPair(Host().UiText(lang_line::kProphecyHeading),
                              Host().UiText(lang_line::kFulfilmentHeading)));
  }
  if (!Host().OpenOtherView(ViewId::Prophecy)) return;
  Host().SayStatusText(StatusPanel::Summary,
                       [this] { return Host().UiText(lang_line::kProphecyViewTitle); });
}

// The click on a row of ListBox3, as the list click opens an entry while this
// view is in front.
void ProphecyView::ListBox3Click() {
  const int row = ListBox3->currentRow();
  if (row < 0) return;
  // The item's text is itself the input of the lookup, which splits it at the padding blanks. Rows
  // must therefore stand in the list exactly as ProphecyRows gives them.
  const std::string text = FromQString(ListBox3->item(row)->text());
  if (text.empty()) return;
  ShowProphecyPair(text);
}

void ProphecyView::ShowProphecyPair(const std::string& row) {
  // The namespace is needed: inside the class the plain name finds the member function and hides
  // the free one.
  const ProphecyPairTexts pair = lumeira::ShowProphecyPair(
      navigation_, scripture_, search_, row, Host().UiText(lang_line::kProphecyHeading),
      Host().UiText(lang_line::kFulfilmentHeading));
  // The panes are filled before the messages, so a reference that was not found is reported with
  // its pair already in place.
  ShowPair(pair);
  for (const std::string& message : pair.Messages) Host().HostPlatform().ShowMessage(message);
}

void ProphecyView::ShowPair(const ProphecyPairTexts& pair) {
  memo2->setPlainText(ToPaneText(pair.ProphecyText));
  memo3->setPlainText(ToPaneText(pair.FulfilmentText));
  Label5->setText(ToQString(pair.ProphecyHeading));
  Label4->setText(ToQString(pair.FulfilmentHeading));
}

std::optional<PrintPage> ProphecyView::ContentToPrint() const {
  // One filled pane is enough for a page; the other side then prints as its heading alone.
  if (memo2->document()->isEmpty() && memo3->document()->isEmpty()) return std::nullopt;
  PrintPage page;
  page.Document = std::make_unique<QTextDocument>();
  page.Document->setDefaultFont(memo2->document()->defaultFont());
  QTextCursor end(page.Document.get());
  for (const auto& [heading, pane] : {std::pair{Label5, memo2}, std::pair{Label4, memo3}}) {
    // Starts the second heading on a line of its own; at the first heading the document is still
    // empty and needs no break.
    if (!end.atStart()) end.insertBlock();
    QTextCharFormat headingFormat;
    headingFormat.setFont(heading->font());
    // Must come after setFont, which would overwrite the weight with that of the label's font.
    headingFormat.setFontWeight(QFont::Bold);
    end.insertText(heading->text(), headingFormat);
    // The fresh formats stop the heading's bold type from running on into the passage.
    end.insertBlock(QTextBlockFormat(), QTextCharFormat());
    end.insertFragment(QTextDocumentFragment(pane->document()));
  }
  page.Title = JoinedTitle({FromQString(Label5->text()), FromQString(Label4->text()),
                            EditionTitle(scripture_.BibleEdition)});
  page.FileName = PdfFileName(FromQString(Label5->text()));
  return page;
}

}  // namespace lumeira
