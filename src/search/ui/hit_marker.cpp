/*
 * Finds a verse's line in the pane's plain text, colours it and the matched words in it, and
 * scrolls to it. The marks are extra selections, which lie over the document without changing its
 * text, so setting them does not trigger the textChanged signal that clears them. Offsets in the
 * plain text serve directly as cursor positions.
 */
#include "search/ui/hit_marker.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "platform/ui/text_codec.h"

namespace lumeira {

namespace {

QColor Blend(const QColor& from, const QColor& to, double share) {
  // Adding 0.5 makes the cast round to the nearest value. On a white background VerseColour gives
  // green 255 - 55 * 0.4 + 0.5 = 233.5, cut to 233.
  const auto mix = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()));
}

}  // namespace

HitMarker::HitMarker(QPlainTextEdit* pane) : QObject(pane), pane_(pane) {
  connect(pane_, &QPlainTextEdit::textChanged, this, &HitMarker::Clear);
}

QColor HitMarker::VerseColour(const QColor& background) {
  return Blend(background, QColor(255, 200, 0), 0.4);
}

QColor HitMarker::WordColour(const QColor& background) {
  return Blend(background, QColor(255, 110, 0), 0.75);
}

void HitMarker::Clear() {
  if (!pane_->extraSelections().isEmpty()) pane_->setExtraSelections({});
}

bool HitMarker::Mark(int verse, const ListedWords* words) {
  Clear();
  if (verse < 1) return false;
  const QString text = pane_->toPlainText();
  // The space keeps verse 1 from matching a line that starts with "16 ".
  const QString key = QString::number(verse) + QLatin1Char(' ');
  // The first line is the heading ("João - jo 3"): the verses come below it.
  qsizetype lineStart = text.indexOf(QLatin1Char('\n'));
  while (lineStart >= 0) {
    // Steps past the break just found; without this the next indexOf would find the same one for
    // ever.
    ++lineStart;
    if (text.mid(lineStart, key.size()) == key) break;
    lineStart = text.indexOf(QLatin1Char('\n'), lineStart);
  }
  if (lineStart < 0) return false;
  qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
  // The last line has no break after it and runs to the end of the text.
  if (lineEnd < 0) lineEnd = text.size();

  const QColor background = pane_->palette().color(QPalette::Base);
  QList<QTextEdit::ExtraSelection> marks;
  QTextEdit::ExtraSelection line;
  line.cursor = QTextCursor(pane_->document());
  line.cursor.setPosition(static_cast<int>(lineStart));
  line.cursor.setPosition(static_cast<int>(lineEnd), QTextCursor::KeepAnchor);
  line.format.setBackground(VerseColour(background));
  line.format.setProperty(QTextFormat::FullWidthSelection, true);
  marks.append(line);
  if (words != nullptr) {
    // One byte of the engine's text is one character of the pane.
    const QString verseLine = text.mid(lineStart, lineEnd - lineStart);
    const std::string bytes = FromQString(verseLine);
    // If the lengths differ, byte offsets would miss their characters, so only the verse line is
    // marked.
    if (static_cast<qsizetype>(bytes.size()) == verseLine.size()) {
      for (const TextSpan& span : WordSpans(bytes, *words)) {
        QTextEdit::ExtraSelection word;
        word.cursor = QTextCursor(pane_->document());
        word.cursor.setPosition(static_cast<int>(lineStart + span.Start));
        word.cursor.setPosition(static_cast<int>(lineStart + span.Start + span.Length),
                                QTextCursor::KeepAnchor);
        word.format.setBackground(WordColour(background));
        word.format.setFontWeight(QFont::Bold);
        marks.append(word);
      }
    }
  }
  pane_->setExtraSelections(marks);

  // The caret goes to the verse, which stands near the top of the pane.
  QTextCursor caret(pane_->document());
  caret.setPosition(static_cast<int>(lineStart));
  pane_->setTextCursor(caret);
  QScrollBar* bar = pane_->verticalScrollBar();
  // From the bottom, ensureCursorVisible has to scroll up to a verse further above, which brings
  // it in at the top edge rather than the bottom one.
  bar->setValue(bar->maximum());
  pane_->ensureCursorVisible();
  return true;
}

}  // namespace lumeira
