#pragma once

#include <QObject>
#include <QTextDocument>
#include <functional>

namespace lumeira {

// Runs `work` on the thread of `context` once the events that wait now have
// been handled, the window's repaint among them (Qt posts it at low priority,
// and this goes after it): for work the reader need not wait for, such as
// freeing what a big result replaced. Dropped if `context` goes first.
void AfterPendingPaint(QObject* context, std::function<void()> work);

// Gives a text pane (QTextEdit or QPlainTextEdit) `document`, made whole
// beforehand, and takes it over. The document the pane had goes once the new
// one is painted, when it was given the same way (one the pane made itself is
// the pane's to delete).
template <typename Pane>
void TakeDocumentWhole(Pane& pane, QTextDocument* document) {
  QTextDocument* old = pane.document();
  const bool given = old->parent() == &pane;
  document->setParent(&pane);
  pane.setDocument(document);
  if (given) AfterPendingPaint(&pane, [old] { delete old; });
}

// A big search or slot load frees tens of megabytes of working texts at once;
// handing them back keeps the process from growing with every search.
void ReleaseFreedMemory();

}  // namespace lumeira
