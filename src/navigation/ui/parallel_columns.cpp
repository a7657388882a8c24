/*
 * Lays the current passage out in one read-only document, as tables with a column per chosen
 * edition, and keeps the toggle, its menu and the column headers in step with that choice.
 * Toggling, ticking an edition and moving a column change choice_, store it and render again where
 * there is something to show. ShowPassage keeps the span even while the columns are off, so that
 * turning them on later has a passage to render; until a span is set Render does nothing. The
 * place_ callback tells the owner which pane to show and may be unset, so it is tested before each
 * call.
 */
#include "navigation/ui/parallel_columns.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "i18n/language_lines.h"
#include "platform/platform.h"
#include "platform/ui/after_paint.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "scripture/book_tables.h"
#include "scripture/edition_texts.h"
#include "typography/ui/pane_formats.h"

namespace lumeira {

namespace {

// The toggle's place on the tool strip: right of the back button, on the
// flags' row.
constexpr QRect kToggleGeometry(760, 32, 28, 26);
// The verse numbers' column, in pixels.
constexpr int kNumberWidth = 40;

// Two columns side by side, for the toggle.
QIcon ColumnsIcon() {
  return DrawnIcon(QSize(16, 16), [](QPainter& painter) {
    painter.setPen(OnPalette(QColor(0, 0, 128)));
    // A one-pixel outline reaches one pixel past the given width, so the columns cover x 1 to 6
    // and 9 to 14; the lines inside fall at y 4, 7 and 10.
    for (int left : {1, 9}) {
      painter.drawRect(left, 1, 5, 13);
      for (int y = 4; y <= 11; y += 3) painter.drawLine(left + 1, y, left + 4, y);
    }
  });
}

// Rows per table. Qt lays a table out whole, so one table of a long chapter
// (Psalm 119 has 176 verses) would be laid out before anything is shown;
// tables of a few rows let the pane lay out the first screen at once and the
// rest as it idles. Every table has the same column widths, so the columns
// stay straight from one table to the next.
constexpr int kRowsPerTable = 8;

// The rows in tables of kRowsPerTable rows: the verse number, then a cell per
// edition; between two tables a block of no height.
void FillColumns(QTextDocument& document, const std::vector<ParallelRow>& rows, int editions,
                 const QString& missing, const PaneFormats& formats) {
  QTextTableFormat table;
  table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  table.setCellSpacing(0);
  table.setCellPadding(4);
  table.setBorder(0);
  table.setMargin(0);
  QList<QTextLength> widths{QTextLength(QTextLength::FixedLength, kNumberWidth)};
  // Equal shares: 50 per cent each for two editions, about 33.3 for three. Zero editions skip the
  // division.
  const qreal share = editions > 0 ? 100.0 / editions : 100.0;
  for (int i = 0; i < editions; ++i) {
    widths << QTextLength(QTextLength::PercentageLength, share);
  }
  table.setColumnWidthConstraints(widths);

  // A text document always keeps a block before and after a table. The fixed height of zero and
  // the one-point font stop these from opening gaps between the tables.
  QTextBlockFormat between;
  between.setLineHeight(0, QTextBlockFormat::FixedHeight);
  QTextCharFormat tiny;
  tiny.setFontPointSize(1);
  QTextCharFormat plain;
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  QTextCharFormat italic;
  italic.setFontItalic(true);
  QTextBlockFormat number = ReadingBlockFormat();
  number.setAlignment(Qt::AlignRight);
  const QTextCharFormat verseNumber = formats.VerseNumber();
  const QTextBlockFormat reading = ReadingBlockFormat();

  QTextCursor cursor(&document);
  // One edit block around all insertions lets the document report a single change at the end
  // instead of one per cell.
  cursor.beginEditBlock();
  cursor.setBlockFormat(between);
  cursor.setBlockCharFormat(tiny);
  for (std::size_t first = 0; first < rows.size(); first += kRowsPerTable) {
    // Twenty rows give tables of 8, 8 and 4: the last takes what is left.
    const std::size_t count = std::min<std::size_t>(kRowsPerTable, rows.size() - first);
    cursor.movePosition(QTextCursor::End);
    QTextTable* cells = cursor.insertTable(static_cast<int>(count), editions + 1, table);
    for (std::size_t r = 0; r < count; ++r) {
      const ParallelRow& row = rows[first + r];
      const int at = static_cast<int>(r);
      if (row.RowKind == ParallelRow::Kind::Verse) {
        QTextCursor cell = cells->cellAt(at, 0).firstCursorPosition();
        cell.setBlockFormat(number);
        cell.insertText(QString::number(row.Verse), verseNumber);
      }
      // A row with fewer cells than there are editions leaves its last table cells empty.
      for (int c = 0; c < editions && c < static_cast<int>(row.Cells.size()); ++c) {
        const std::optional<std::string>& text = row.Cells[static_cast<std::size_t>(c)];
        QTextCursor cell = cells->cellAt(at, c + 1).firstCursorPosition();
        cell.setBlockFormat(reading);
        switch (row.RowKind) {
          case ParallelRow::Kind::ChapterHeading:
            if (text) {
              cell.insertText(ToQString(*text), bold);
            } else {
              // Only the heading says that an edition lacks the chapter; a missing title or verse
              // leaves its cell empty, so the rows stay level across the columns.
              cell.insertText(missing, italic);
            }
            break;
          case ParallelRow::Kind::Title:
            if (text) cell.insertText(ToQString(*text), italic);
            break;
          case ParallelRow::Kind::Verse:
            if (text) cell.insertText(ToQString(*text), plain);
            break;
        }
      }
    }
    // insertTable leaves the cursor in the new table's first cell. From the document's end the
    // block after the table can be formatted, and the next table goes after this one rather than
    // inside it.
    cursor.movePosition(QTextCursor::End);
    cursor.setBlockFormat(between);
    cursor.setBlockCharFormat(tiny);
  }
  cursor.endEditBlock();
}

}  // namespace

// The pane belongs to `parent`, but the toggle is a child of the host's tool strip, so hiding the
// pane does not hide the toggle with it.
ParallelColumns::ParallelColumns(ViewHost& host, EditionTexts& editions, QWidget* parent)
    : QWidget(parent), host_(host), editions_(editions) {
  setObjectName("PanelParalelo");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  header_ = Named(new QWidget(this), "CabecalhoParalelo");
  headerRow_ = new QHBoxLayout(header_);
  headerRow_->setContentsMargins(2, 1, 18, 1);
  headerRow_->setSpacing(2);
  memoParalelo = Named(new QTextEdit(this), "memoParalelo");
  memoParalelo->setReadOnly(true);
  // Set after setReadOnly, which replaces the interaction flags with its own.
  memoParalelo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memoParalelo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont paneFont("Sans Serif");
  paneFont.setPixelSize(17);
  memoParalelo->setFont(paneFont);
  column->addWidget(header_);
  column->addWidget(memoParalelo, 1);

  Paralelo = Named(new QToolButton(host.ToolStrip()), "Paralelo");
  Paralelo->setCheckable(true);
  Paralelo->setAutoRaise(true);
  Paralelo->setIcon(ColumnsIcon());
  Paralelo->setPopupMode(QToolButton::MenuButtonPopup);
  Paralelo->setGeometry(kToggleGeometry);
  Paralelo->setToolTip(U("Edições lado a lado"));
  editionMenu_ = Named(new QMenu(Paralelo), "EdicoesParalelo");
  for (const Edition edition : kEditions) {
    QAction* item = editionMenu_->addAction(QString::number(EditionNumber(edition)));
    item->setObjectName(QString("EdicaoParalelo%1").arg(EditionNumber(edition)));
    item->setCheckable(true);
    // triggered comes from the reader's click and not from setChecked, so ShowEditionMenu can set
    // the ticks without coming back here.
    GuardedConnect(item, &QAction::triggered, this, [this, edition] { EditionTicked(edition); });
    // The position matters: ShowEditionMenu finds an edition's item at its number less one, so
    // kEditions has to run in number order from 1.
    editionItems_.push_back(item);
  }
  Paralelo->setMenu(editionMenu_);
  GuardedConnect(Paralelo, &QToolButton::clicked, this, &ParallelColumns::ParaleloClick);
  GuardedConnect(editionMenu_, &QMenu::aboutToShow, this, &ParallelColumns::ShowEditionMenu);
}

void ParallelColumns::RestoreChoice() {
  try {
    choice_ = ReadParallelChoice(host_.Paths().ConfigDir);
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
  // setChecked does not emit clicked, so restoring neither writes the file again nor renders; the
  // columns come up with the next ShowPassage.
  Paralelo->setChecked(choice_.Shown);
}

void ParallelColumns::ApplyLanguage() {
  Paralelo->setToolTip(ToQString(host_.UiText(lang_line::kParallelToggleHint)));
  Paralelo->setAccessibleName(Paralelo->toolTip());
  // The edition names are consecutive language lines: item 0 takes the first, item 2 the one two
  // lines on.
  for (std::size_t i = 0; i < editionItems_.size(); ++i) {
    editionItems_[i]->setText(
        ToQString(host_.UiText(lang_line::kParallelEditionNames + static_cast<int>(i))));
  }
  // The headers and the missing-chapter note are in the old language until rendered again. A
  // hidden pane can wait, since it is rendered before it is placed.
  if (isVisible()) Render();
}

// The toggle: the columns in memo1's place, or memo1 back.
void ParallelColumns::ParaleloClick() {
  choice_.Shown = Paralelo->isChecked();
  Store();
  // Switched on before any passage was set, the choice is only stored, and the next ShowPassage
  // does the rest. Rendering comes before placing, so the pane does not come up with an older
  // passage.
  if (choice_.Shown && span_) {
    Render();
    if (place_) place_(true);
  } else if (!choice_.Shown && place_) {
    place_(false);
  }
}

// Sets every tick from choice_ and greys the editions whose text is not available now. An edition
// can be ticked and grey at once: it stays chosen though it cannot be shown.
void ParallelColumns::ShowEditionMenu() {
  const std::vector<Edition> available = editions_.Available();
  for (const Edition edition : kEditions) {
    QAction* item = editionItems_[static_cast<std::size_t>(EditionNumber(edition) - 1)];
    const bool chosen =
        std::find(choice_.Columns.begin(), choice_.Columns.end(), edition) != choice_.Columns.end();
    item->setChecked(chosen);
    item->setEnabled(std::find(available.begin(), available.end(), edition) != available.end());
  }
}

void ParallelColumns::EditionTicked(Edition edition) {
  ToggleColumn(choice_, edition);  // two columns always stay
  // Qt has already flipped the item's own tick; setting the ticks again from choice_ puts it back
  // when the column had to stay.
  ShowEditionMenu();
  Store();
  if (isVisible()) Render();
}

// A direction of -1 moves the column left, 1 right. When MoveColumn returns false, nothing is
// stored or rendered.
void ParallelColumns::MoveColumnBy(Edition edition, int direction) {
  if (!MoveColumn(choice_, edition, direction)) return;
  Store();
  Render();
}

void ParallelColumns::Store() {
  WriteParallelChoice(host_.Paths().ConfigDir, choice_);
}

void ParallelColumns::ShowPassage(const PassageSpan& span) {
  span_ = span;
  if (!choice_.Shown) return;
  Render();
  if (place_) place_(true);
}

// Builds headers and document anew for the present choice, available editions and span, then
// returns to the top of the passage.
void ParallelColumns::Render() {
  if (!span_) return;
  const std::vector<Edition> columns = ShownColumns(choice_, editions_.Available());
  std::vector<TextBuffer> texts;  // held while the rows are cut out of them
  std::vector<ParallelSource> sources;
  for (const Edition edition : columns) {
    texts.push_back(editions_.Text(edition));
    sources.push_back({texts.back().View(), &BookTablesFor(edition)});
  }
  const std::vector<ParallelRow> rows = AlignPassage(sources, *span_);
  RebuildHeaders(columns);

  // A fresh document, taken in whole: the pane lays out what it shows first
  // and the rest as it idles.
  auto* document = new QTextDocument(memoParalelo);
  // A new document starts with the application's font, so the pane's is carried over before any
  // text goes in.
  document->setDefaultFont(memoParalelo->document()->defaultFont());
  document->setUndoRedoEnabled(false);
  FillColumns(*document, rows, static_cast<int>(columns.size()),
              ToQString(host_.UiText(lang_line::kParallelChapterMissing)),
              PaneFormatsOf(memoParalelo->palette()));
  TakeDocumentWhole(*memoParalelo, document);
  memoParalelo->moveCursor(QTextCursor::Start);
}

void ParallelColumns::RebuildHeaders(const std::vector<Edition>& columns) {
  // takeAt gives up the layout item but not its widget, so the two are disposed of separately; the
  // leading spacer has no widget.
  while (QLayoutItem* item = headerRow_->takeAt(0)) {
    if (QWidget* old = item->widget()) {
      old->hide();
      // The old button lives on until the event loop deletes it. Without its name, a search for
      // ColunaParalelo1 finds the new button.
      old->setObjectName(QString());
      old->deleteLater();  // its menu may be the one that asked for this
    }
    delete item;
  }
  // As wide as the verse numbers' column, so that the captions begin where the editions' columns
  // do.
  headerRow_->addSpacing(kNumberWidth);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const Edition edition = columns[i];
    auto* button = new QToolButton(header_);
    button->setObjectName(QString("ColunaParalelo%1").arg(i + 1));
    std::string caption =
        host_.UiText(lang_line::kParallelEditionNames + EditionNumber(edition) - 1);
    if (caption.empty()) caption = std::to_string(EditionNumber(edition));
    button->setText(ToQString(caption));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    QAction* left = menu->addAction(ToQString(host_.UiText(lang_line::kParallelMoveLeft)));
    left->setObjectName("MoverEsquerda");
    left->setEnabled(i > 0);
    QAction* right = menu->addAction(ToQString(host_.UiText(lang_line::kParallelMoveRight)));
    right->setObjectName("MoverDireita");
    right->setEnabled(i + 1 < columns.size());
    GuardedConnect(left, &QAction::triggered, this, [this, edition] { MoveColumnBy(edition, -1); });
    GuardedConnect(right, &QAction::triggered, this, [this, edition] { MoveColumnBy(edition, 1); });
    button->setMenu(menu);
    headerRow_->addWidget(button, 1);
    button->show();
  }
}

}  // namespace lumeira
