/*
 * Styles and lays out the reading pane one block at a time, when blockBoundingRect is asked for a
 * block. That call compares the pane's look with look_, styles the block if its user state is not
 * generation_, and arranges its lines if they do not fit the present column. LinesOf splits a
 * block into classified lines, and both the styling and the spacing are taken from them.
 * SetForReading uses the same lines and formats but writes them into the copied document itself,
 * through a cursor.
 */
#include "typography/ui/reading_pane_layout.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "typography/pane_lines.h"
#include "typography/ui/pane_formats.h"

namespace lumeira {
namespace {

// Air above a chapter heading and above a found verse's reference, in lines.
constexpr qreal kHeadingAir = 0.3;
constexpr qreal kReferenceAir = 0.25;

// One line of a block, as offsets into the block's text; no view of the text is kept, because
// LinesOf reads it from a local string.
struct LineRun {
  int Start = 0;
  int Length = 0;
  PaneLineStyle Style;
};

// The lines of a block: a long text's paragraphs hold several, parted by line
// separators.
std::vector<LineRun> LinesOf(const QTextBlock& block) {
  const QString text = block.text();
  // QTextBlock::length() counts the block's own separator, so an empty block has length 1.
  const QTextBlock previous = block.previous();
  // The line before a block's first: the end of the block before it.
  bool afterBlank = previous.isValid() &&
                    (previous.length() <= 1 || previous.text().endsWith(QChar::LineSeparator));
  std::vector<LineRun> lines;
  int start = 0;
  // The test is <= so that an empty block, or the end of a text that closes with a separator,
  // still yields an empty line. "ab" plus a separator has size 3: the first line covers 0 to 2,
  // then start is 3 and a line of length 0 follows. The result is therefore never empty, which
  // Arrange needs for lines.front().
  while (start <= text.size()) {
    int end = text.indexOf(QChar::LineSeparator, start);
    if (end < 0) end = static_cast<int>(text.size());
    const std::u16string_view line(reinterpret_cast<const char16_t*>(text.constData()) + start,
                                   static_cast<std::size_t>(end - start));
    // First goes only to the line that opens the whole document; the first line of a later block
    // takes its place from the end of the block before.
    const LinePlace place = !previous.isValid() && start == 0 ? LinePlace::First
                            : afterBlank                      ? LinePlace::AfterBlank
                                                              : LinePlace::Other;
    lines.push_back({start, end - start, ClassifyPaneLine(line, place)});
    afterBlank = line.empty();
    start = end + 1;
  }
  return lines;
}

qreal AirAbove(PaneLineKind kind) {
  switch (kind) {
    case PaneLineKind::ChapterHeading:
      return kHeadingAir;
    case PaneLineKind::ResultReference:
      return kReferenceAir;
    default:
      return 0;
  }
}

// The formats a block's lines are set in.
QList<QTextLayout::FormatRange> ReadingFormats(const QTextBlock& block, const PaneFormats& formats,
                                               const QFont& font) {
  // Offsets are relative to the block. A verse has only its digits formatted, so "16 For God" at
  // the start of a block gives the range 0, length 2; the other styled kinds are formatted over
  // the full line.
  const QTextCharFormat number = formats.VerseNumber();
  const QTextCharFormat heading = formats.Heading(font);
  const QTextCharFormat title = formats.Title();
  const QTextCharFormat reference = formats.Reference();
  QList<QTextLayout::FormatRange> ranges;
  for (const LineRun& line : LinesOf(block)) {
    switch (line.Style.Kind) {
      case PaneLineKind::Verse:
        ranges.push_back({line.Start, static_cast<int>(line.Style.NumberLength), number});
        break;
      case PaneLineKind::ChapterHeading:
        ranges.push_back({line.Start, line.Length, heading});
        break;
      case PaneLineKind::Title:
      case PaneLineKind::ResultSummary:
        ranges.push_back({line.Start, line.Length, title});
        break;
      case PaneLineKind::ResultReference:
        ranges.push_back({line.Start, line.Length, reference});
        break;
      case PaneLineKind::Text:
        break;
    }
  }
  return ranges;
}

}  // namespace

ReadingPaneLayout::ReadingPaneLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {
  // Gives the font measures a value before any block is seen. The default look_ has colours with
  // zero alpha, while CurrentLook gives opaque ones, so the first visible block always brings in
  // the real look.
  TakeLook(look_);
  // Typed text changes a line's kind: its block is styled again when next seen.
  connect(document, &QTextDocument::contentsChange, this, [document](int from, int, int added) {
    for (QTextBlock block = document->findBlock(from);
         block.isValid() && block.position() <= from + added; block = block.next()) {
      // generation_ starts at 1 and only rises, so -1 can never match it and blockBoundingRect
      // will style the block again.
      block.setUserState(-1);
    }
  });
}

ReadingPaneLayout::Look ReadingPaneLayout::CurrentLook() const {
  Look look;
  look.Font = document()->defaultFont();
  // The pane is found as the document's parent. With a parent that is no widget, fixed colours
  // stand in, dark text on white.
  if (const auto* pane = qobject_cast<const QWidget*>(document()->parent())) {
    look.Text = pane->palette().color(QPalette::Text).rgb();
    look.Base = pane->palette().color(QPalette::Base).rgb();
    look.Accent = pane->palette().color(QPalette::Highlight).rgb();
  } else {
    look.Text = qRgb(0, 0, 0);
    look.Base = qRgb(255, 255, 255);
    look.Accent = qRgb(48, 140, 198);
  }
  return look;
}

// Raising generation_ outdates the user state of every block at once, without a walk through the
// document. It is const, with mutable members, because it runs inside the const blockBoundingRect.
void ReadingPaneLayout::TakeLook(const Look& look) const {
  look_ = look;
  ++generation_;
  const QFontMetricsF metrics(look_.Font);
  lineSpacing_ = metrics.lineSpacing();
  averageWidth_ = metrics.averageCharWidth();
}

// The formats go to the block's layout and not into the document, so the text and its undo history
// stay as they were. Clearing the layout leaves it with no lines, which makes Arranged return
// false and so forces Arrange to run with the new formats.
void ReadingPaneLayout::Style(QTextBlock block) const {
  block.setUserState(generation_);
  block.layout()->setFormats(
      ReadingFormats(block, PaneFormatsOf(look_.Text, look_.Base, look_.Accent), look_.Font));
  block.layout()->clearLayout();
}

// The extra space for each line beyond the font's own spacing: with a spacing of 20 and a factor
// of 1.3 it is 6.
qreal ReadingPaneLayout::LineGap() const {
  return lineSpacing_ * (kReadingLineSpacing - 1);
}

qreal ReadingPaneLayout::PaneWidth() const {
  // The pane lays its text out to its viewport's width.
  const auto* pane = qobject_cast<const QAbstractScrollArea*>(document()->parent());
  return pane != nullptr ? pane->viewport()->width() : 0;
}

// The column is the narrower of the pane's inner width and the character limit. With an average
// width of 8 the limit is 78 * 8 = 624, so a pane 1000 wide with a margin of 4 gives min(992, 624)
// = 624. Without a pane width only the limit counts, and the floor of 1 keeps a tiny pane from
// giving a zero or negative line width.
qreal ReadingPaneLayout::Measure() const {
  const qreal margin = document()->documentMargin();
  const qreal width = PaneWidth() > 0 ? PaneWidth() - 2 * margin : 1e9;
  const qreal measure = averageWidth_ * kMeasureCharacters;
  return std::max<qreal>(1, std::min(width, measure));
}

// Centres the column in what the margins leave. For a pane of 1000, a margin of 4 and a column of
// 624 the left edge is 4 + (992 - 624) / 2 = 188; in a narrow pane it is just the margin.
qreal ReadingPaneLayout::ColumnLeft() const {
  const qreal margin = document()->documentMargin();
  if (PaneWidth() <= 0) return margin;
  return margin + std::max<qreal>(0, (PaneWidth() - 2 * margin - Measure()) / 2);
}

// Arrange gives every line the same left edge and width, so the first line speaks for the block. A
// resized pane changes ColumnLeft or Measure, and the block is then found out of place here. Half
// a pixel of tolerance absorbs rounding.
bool ReadingPaneLayout::Arranged(const QTextBlock& block) const {
  const QTextLayout* layout = block.layout();
  if (layout->lineCount() == 0) return false;
  const QTextLine first = layout->lineAt(0);
  // The plain layout puts the first line at the top; this one leaves half a
  // gap above it.
  return qAbs(first.x() - ColumnLeft()) < 0.5 && qAbs(first.width() - Measure()) < 0.5 &&
         first.y() > LineGap() / 4;
}

void ReadingPaneLayout::Arrange(const QTextBlock& block) const {
  QTextLayout* layout = block.layout();
  layout->setTextOption(document()->defaultTextOption());
  const std::vector<LineRun> lines = LinesOf(block);
  const qreal lineHeight = lineSpacing_;
  const qreal gap = LineGap();
  const qreal left = ColumnLeft();
  const qreal measure = Measure();
  qreal y = 0;
  std::size_t run = 0;
  layout->beginLayout();
  for (;;) {
    QTextLine line = layout->createLine();
    if (!line.isValid()) break;
    line.setLeadingIncluded(true);
    line.setLineWidth(measure);
    // A text line that starts here may want air above it.
    while (run < lines.size() && lines[run].Start < line.textStart()) ++run;
    // Only a layout line that begins a text line gets air; the wrapped continuation of a long line
    // matches no run. The document's very first line gets none, having nothing above it.
    if (run < lines.size() && lines[run].Start == line.textStart() && line.textStart() > 0) {
      y += AirAbove(lines[run].Style.Kind) * lineHeight;
    } else if (line.textStart() == 0 && block.previous().isValid()) {
      y += AirAbove(lines.front().Style.Kind) * lineHeight;
    }
    line.setPosition(QPointF(left, y + gap / 2));
    y += line.height() + gap;
  }
  layout->endLayout();
  // The pane scrolls by lines: a block laid out with another count of lines
  // than it was counted with changes the document's size, as the plain
  // layout tells it.
  QTextBlock counted = block;
  if (counted.lineCount() != layout->lineCount()) {
    // The count is stored before the signal, since the document's size is derived from its line
    // counts, and storing it also keeps the next call from signalling again. The const_cast is
    // needed because signals are not const.
    counted.setLineCount(layout->lineCount());
    auto* self = const_cast<ReadingPaneLayout*>(this);
    emit self->documentSizeChanged(documentSize());
  }
}

QRectF ReadingPaneLayout::blockBoundingRect(const QTextBlock& block) const {
  if (!block.isValid() || !block.isVisible()) {
    return QPlainTextDocumentLayout::blockBoundingRect(block);
  }
  // The look is compared on every call, so a new font or palette is noticed without a signal. The
  // order matters: TakeLook may outdate the block's style, and Style clears the lines that
  // Arranged looks at.
  const Look now = CurrentLook();
  if (!(now == look_)) TakeLook(now);
  if (block.userState() != generation_) Style(block);
  if (!Arranged(block)) Arrange(block);
  const QTextLayout* layout = block.layout();
  const QTextLine last = layout->lineAt(layout->lineCount() - 1);
  const qreal margin = document()->documentMargin();
  // Half a gap closes the block, matching the half above its first line, so lines of neighbouring
  // blocks stand as far apart as lines within one.
  QRectF rect(0, 0, ColumnLeft() + Measure() + margin, last.y() + last.height() + LineGap() / 2);
  if (!block.next().isValid()) rect.adjust(0, 0, 0, margin);
  return rect;
}

void SetForReading(QTextDocument& copy, const QPalette& palette) {
  const PaneFormats formats = PaneFormatsOf(palette);
  const QFont font = copy.defaultFont();
  const qreal lineHeight = QFontMetricsF(font).lineSpacing();
  QTextCursor cursor(&copy);
  // All changes form one edit, so the document is not laid out again after each of them. Only
  // formats change, never characters, so the block positions stay valid during the walk.
  cursor.beginEditBlock();
  for (QTextBlock block = copy.begin(); block.isValid(); block = block.next()) {
    for (const QTextLayout::FormatRange& range : ReadingFormats(block, formats, font)) {
      cursor.setPosition(block.position() + range.start);
      cursor.setPosition(block.position() + range.start + range.length, QTextCursor::KeepAnchor);
      cursor.mergeCharFormat(range.format);
    }
    QTextBlockFormat paragraph = ReadingBlockFormat();
    const std::vector<LineRun> lines = LinesOf(block);
    if (!lines.empty() && block.previous().isValid()) {
      // Here the air becomes the paragraph's top margin, taken from the kind of its first line.
      paragraph.setTopMargin(AirAbove(lines.front().Style.Kind) * lineHeight);
    }
    cursor.setPosition(block.position());
    cursor.mergeBlockFormat(paragraph);
  }
  cursor.endEditBlock();
}

QTextDocument* NewReadingPaneDocument(QObject* parent) {
  auto* document = new QTextDocument(parent);
  // The document takes ownership of the layout.
  document->setDocumentLayout(new ReadingPaneLayout(document));
  return document;
}

}  // namespace lumeira
