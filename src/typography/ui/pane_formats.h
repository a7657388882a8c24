#pragma once

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>

class QPalette;

namespace lumeira {

// The formats every text pane sets scripture in, derived from the pane's own
// colours so that the reader's choice of text and paper still rules.
struct PaneFormats {
  // Verse numbers and the references of found verses: between the text's
  // colour and the pane's highlight.
  QColor Accent;
  // Titles: between the text and the paper.
  QColor Quiet;

  QTextCharFormat VerseNumber() const;               // raised, small, in Accent
  QTextCharFormat Heading(const QFont& base) const;  // bold and larger than `base`
  QTextCharFormat Title() const;                     // italic, in Quiet
  QTextCharFormat Reference() const;                 // bold, in Accent
};

PaneFormats PaneFormatsOf(const QPalette& palette);
PaneFormats PaneFormatsOf(QRgb text, QRgb base, QRgb highlight);

// Line height as a share of the font's own, for long reading.
inline constexpr qreal kReadingLineSpacing = 1.3;

// A paragraph of a rich text pane with the reading line height.
QTextBlockFormat ReadingBlockFormat();

}  // namespace lumeira
