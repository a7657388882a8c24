#pragma once

#include <QColor>
#include <QObject>

#include "search/result_hit.h"

class QPlainTextEdit;

namespace lumeira {

// Marks, in a chapter opened from a search-result row, the verse that matched:
// the pane scrolls to it and the verse gets a background colour; in highlight
// mode the matched words get a stronger one. The colours are drawn from the
// pane's own background, so they follow the reader's display preferences. The
// marks go as soon as the pane's text changes.
class HitMarker : public QObject {
 public:
  explicit HitMarker(QPlainTextEdit* pane);

  // Marks verse `verse` of the chapter the pane shows (the first line that
  // starts with the number and a space, below the heading), and within it
  // the words when given. False when the pane has no such verse.
  bool Mark(int verse, const ListedWords* words);
  void Clear();

  // The pane's background blended towards a marker colour.
  static QColor VerseColour(const QColor& background);
  static QColor WordColour(const QColor& background);

 private:
  QPlainTextEdit* pane_;
};

}  // namespace lumeira
