#include "printing/ui/paged_document.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace lumeira {

namespace {

// The header's type size in points, and the room it takes above the text in
// lines of that type.
constexpr double kHeaderPoints = 9;
constexpr double kHeaderLines = 2.2;
constexpr double kRuleAt = 1.35;  // under the header's line, in its lines
constexpr double kEdge = 0.5;     // in screen pixels

// The resolution a document without a paint device of its own is laid out
// at: the screen's, as the pane laid it out.
double LayoutDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

QPageSize ReadersPaperSize() {
  return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4);
}

// Blank lines at the end of a pane would print as pages of nothing but their
// header. The last block stays (a document always has one after a table).
void DropTrailingBlankLines(QTextDocument& document) {
  const QTextBlock last = document.lastBlock();
  QTextBlock kept = last;
  while (kept.previous().isValid() && kept.text().trimmed().isEmpty() &&
         QTextCursor(kept.previous()).currentTable() == nullptr) {
    kept = kept.previous();
  }
  if (kept == last) return;
  QTextCursor blank(&document);
  blank.setPosition(kept.position() + kept.length() - 1);
  blank.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  blank.removeSelectedText();
}

}  // namespace

int PaintPages(QTextDocument& document, const QString& title, QPagedPaintDevice& device,
               QPainter& painter) {
  // Laid out in the screen's units and drawn scaled: the panes' fonts are often
  // set in pixels, which a printer's resolution would shrink to nothing.
  const double scale = device.logicalDpiY() / LayoutDpi();
  const QSizeF page(device.width() / scale, device.height() / scale);

  QFont headerFont = document.defaultFont();
  headerFont.setPixelSize(qRound(kHeaderPoints * LayoutDpi() / 72.0));
  headerFont.setBold(false);
  headerFont.setItalic(false);
  const QFontMetricsF metrics(headerFont);
  const double headerHeight = metrics.height() * kHeaderLines;
  const double bodyHeight = page.height() - headerHeight;

  // The page's margins are the printer's: the pane's own margin around the
  // text would only add to them.
  QTextFrameFormat frame = document.rootFrame()->frameFormat();
  frame.setMargin(0);
  document.rootFrame()->setFrameFormat(frame);
  DropTrailingBlankLines(document);
  document.setPageSize(QSizeF(page.width(), bodyHeight));
  const int pages = std::max(1, document.pageCount());
  const QString shownTitle = metrics.elidedText(title, Qt::ElideRight, page.width() * 0.8);

  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  for (int index = 0; index < pages; ++index) {
    if (index > 0) device.newPage();
    painter.save();
    painter.scale(scale, scale);
    painter.setFont(headerFont);
    painter.setPen(QColor(60, 60, 60));
    const QRectF headerLine(0, 0, page.width(), metrics.height());
    painter.drawText(headerLine, Qt::AlignLeft | Qt::AlignVCenter, shownTitle);
    painter.drawText(headerLine, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1 / %2").arg(index + 1).arg(pages));
    painter.setPen(QPen(QColor(150, 150, 150), 0.5));
    const double rule = metrics.height() * kRuleAt;
    painter.drawLine(QPointF(0, rule), QPointF(page.width(), rule));

    // This page's slice of the document, under the header.
    const double top = index * bodyHeight;
    painter.translate(0, headerHeight - top);
    painter.setClipRect(QRectF(0, top, page.width(), bodyHeight));
    // The layout draws every line that touches its clip, the clipping hides
    // what falls outside, but a PDF file keeps it: the line that starts right
    // at the page's end would be in its text twice. A clip just inside the
    // page leaves such lines to the page they are on.
    context.clip = QRectF(0, top + kEdge, page.width(), bodyHeight - 2 * kEdge);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
  }
  return pages;
}

std::string PdfFileBytes(QTextDocument& document, const QString& title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("B\u00edblia Lumeira"));
    writer.setPageSize(ReadersPaperSize());
    writer.setPageMargins(
        QMarginsF(kPageSideMargin, kPageTopMargin, kPageSideMargin, kPageBottomMargin),
        QPageLayout::Millimeter);
    QPainter painter(&writer);
    PaintPages(document, title, writer, painter);
  }
  return buffer.data().toStdString();
}

}  // namespace lumeira
