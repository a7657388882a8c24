/*
 * Derives the reading formats from three colours of a pane: its text, its base and its highlight.
 * PaneFormatsOf blends them into Accent and Quiet, and the PaneFormats methods then build
 * character formats from those two and from the pane's font. Nothing is kept between calls, so a
 * change of palette needs a new PaneFormats.
 */
#include "typography/ui/pane_formats.h"

#include <QPalette>

namespace lumeira {
namespace {

constexpr qreal kQuietShare = 0.45;
constexpr qreal kAccentShare = 0.6;
constexpr qreal kHeadingScale = 1.3;

// Blends channel by channel: a share of 0 gives a, a share of 1 gives b. With share 0.6, channels
// 0 and 200 give 120. The alpha of both is dropped and the result is opaque.
QColor Mix(QRgb a, QRgb b, qreal share) {
  auto mix = [share](int x, int y) { return qRound(x * (1 - share) + y * share); };
  return QColor(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

}  // namespace

PaneFormats PaneFormatsOf(QRgb text, QRgb base, QRgb highlight) {
  return {Mix(text, highlight, kAccentShare), Mix(text, base, kQuietShare)};
}

PaneFormats PaneFormatsOf(const QPalette& palette) {
  return PaneFormatsOf(palette.color(QPalette::Text).rgb(), palette.color(QPalette::Base).rgb(),
                       palette.color(QPalette::Highlight).rgb());
}

QTextCharFormat PaneFormats::VerseNumber() const {
  QTextCharFormat format;
  format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  format.setForeground(Accent);
  return format;
}

QTextCharFormat PaneFormats::Heading(const QFont& base) const {
  // A font that sets only its size: the rest is the pane's.
  QFont sized;
  // A QFont is sized in pixels or in points, and pixelSize() is -1 when points were used, so the
  // size that is set gets scaled: 20 pixels become 26.
  if (base.pixelSize() > 0) {
    sized.setPixelSize(qRound(base.pixelSize() * kHeadingScale));
  } else {
    sized.setPointSizeF(base.pointSizeF() * kHeadingScale);
  }
  QTextCharFormat format;
  format.setFont(sized, QTextCharFormat::FontPropertiesSpecifiedOnly);
  format.setFontWeight(QFont::Bold);
  return format;
}

QTextCharFormat PaneFormats::Title() const {
  QTextCharFormat format;
  format.setFontItalic(true);
  format.setForeground(Quiet);
  return format;
}

QTextCharFormat PaneFormats::Reference() const {
  QTextCharFormat format;
  format.setFontWeight(QFont::Bold);
  format.setForeground(Accent);
  return format;
}

QTextBlockFormat ReadingBlockFormat() {
  QTextBlockFormat format;
  format.setLineHeight(kReadingLineSpacing * 100, QTextBlockFormat::ProportionalHeight);
  return format;
}

}  // namespace lumeira
