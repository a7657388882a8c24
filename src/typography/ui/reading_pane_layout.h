#pragma once

#include <QColor>
#include <QFont>
#include <QPlainTextDocumentLayout>

class QPalette;
class QTextDocument;

namespace lumeira {

// The layout of the reading pane's document, set for long reading on top of
// the reader's own font and colours: verse numbers small, raised and in a
// quieter shade of the text's colour, chapter headings larger and set apart,
// a little air between lines, and in a wide pane a column of comfortable
// width in its middle. It works as the pane paints: only the paragraphs that
// come into view are styled and laid out, so a search's megabytes of results
// cost no more than a chapter. The text itself is not touched (copy, find and
// the inline expansion read it as before): the styles are the layout's own.
class ReadingPaneLayout : public QPlainTextDocumentLayout {
 public:
  explicit ReadingPaneLayout(QTextDocument* document);

  QRectF blockBoundingRect(const QTextBlock& block) const override;

  // The width of the column, in average characters of the pane's font.
  static constexpr int kMeasureCharacters = 78;

 private:
  struct Look {
    QFont Font;
    QRgb Text = 0;
    QRgb Base = 0;
    QRgb Accent = 0;
    bool operator==(const Look&) const = default;
  };
  // The look the pane has now: its document's font and its widget's colours.
  Look CurrentLook() const;
  // A new look: every block is styled anew as it is next seen, and the font's
  // measures are taken once for all of them.
  void TakeLook(const Look& look) const;
  void Style(QTextBlock block) const;
  void Arrange(const QTextBlock& block) const;
  bool Arranged(const QTextBlock& block) const;
  qreal PaneWidth() const;
  qreal Measure() const;
  qreal ColumnLeft() const;
  qreal LineGap() const;

  mutable Look look_;
  mutable qreal lineSpacing_ = 0;   // of look_'s font
  mutable qreal averageWidth_ = 0;  // of a character of look_'s font
  // Blocks styled for the look now carry this number as their user state.
  mutable int generation_ = 1;
};

// A copy of the reading pane's document (for the printer) set as the pane
// sets what it shows, every line of it, in formats of its own: the copy is
// laid out apart from the pane. Colours come from the pane's palette.
void SetForReading(QTextDocument& copy, const QPalette& palette);

// A plain text document whose layout is a ReadingPaneLayout, for the reading
// pane; `parent` is the pane (its colours are the ones derived from).
QTextDocument* NewReadingPaneDocument(QObject* parent);

}  // namespace lumeira
