#include "study/ui/dictionary_hover.h"

#include <QDialog>
#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "study/dictionary_lookup.h"

namespace lumeira {

namespace {

// The tooltip: a few hundred words, in lines a reader takes in at a glance.
constexpr std::size_t kPreviewWords = 250;
constexpr std::size_t kPreviewWidth = 80;
// More than any status panel shows; the rest is cut before the panel elides.
constexpr std::size_t kPanelChars = 600;

// The cursor at the pointer, in either kind of pane.
QTextCursor CursorAt(QWidget* pane, const QPoint& point, QRect& caret) {
  if (auto* plain = qobject_cast<QPlainTextEdit*>(pane)) {
    QTextCursor cursor = plain->cursorForPosition(point);
    caret = plain->cursorRect(cursor);
    return cursor;
  }
  auto* rich = static_cast<QTextEdit*>(pane);
  QTextCursor cursor = rich->cursorForPosition(point);
  caret = rich->cursorRect(cursor);
  return cursor;
}

}  // namespace

DictionaryHoverWatcher::DictionaryHoverWatcher(ViewHost& host, StudyState& study,
                                               const ScriptureStore& scripture, QObject* parent)
    : QObject(parent), host_(host), study_(study), scripture_(scripture) {
  host.OnStatusPanelClick(StatusPanel::Dictionary, [this] { StatusPanelClick(); });
}

void DictionaryHoverWatcher::Watch(QWidget* pane) {
  auto* area = qobject_cast<QAbstractScrollArea*>(pane);
  if (area == nullptr) return;
  area->viewport()->setMouseTracking(true);
  area->viewport()->installEventFilter(this);
  panes_[area->viewport()] = pane;
}

bool DictionaryHoverWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    const auto pane = panes_.find(watched);
    if (pane != panes_.end()) {
      const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
      RunGuarded([&] { PaneMouseMove(pane->second, point); });
    }
  }
  return false;
}

void DictionaryHoverWatcher::PaneMouseMove(QWidget* pane, const QPoint& point) {
  const auto& headwords = scripture_.DictionaryHeadwords;
  if (headwords.empty()) return;
  QRect caret;
  QTextCursor cursor = CursorAt(pane, point, caret);
  // Off the lines (below the last one): nothing under the pointer.
  if (point.y() < caret.top() || point.y() > caret.bottom()) return;
  // The cursor stands between two characters; the pointer is on the one whose
  // box holds it.
  int offset = cursor.positionInBlock();
  if (point.x() < caret.left() && offset > 0) --offset;
  // A word never crosses a line end, so the block (paragraph) is text enough:
  // the pane may hold a whole search result.
  const std::string text = FromQString(cursor.block().text());
  if (!LookupWordAt(text, offset, headwords, study_.Hover)) return;
  ShowEntry(study_.Hover.DictionaryIndex);
}

void DictionaryHoverWatcher::ShowEntry(std::size_t index) {
  if (shown_ && index == shownIndex_) return;  // the pointer is still on that word
  const auto& entries = scripture_.DictionaryEntries;
  if (index >= entries.size()) return;
  const std::string& entry = entries[index];
  shown_ = true;
  shownIndex_ = index;
  host_.SetStatusText(StatusPanel::Dictionary, entry.substr(0, kPanelChars),
                      EntryPreview(entry, kPreviewWords, kPreviewWidth));
  if (entryWindow_ && entryWindow_->isVisible()) entryText_->setPlainText(ToQString(entry));
}

void DictionaryHoverWatcher::StatusPanelClick() {
  const auto& entries = scripture_.DictionaryEntries;
  if (!shown_ || shownIndex_ >= entries.size()) return;
  if (!entryWindow_) {
    auto* owner = qobject_cast<QWidget*>(parent());
    entryWindow_ = new QDialog(owner != nullptr ? owner->window() : nullptr);
    entryWindow_->setObjectName("DictionaryEntryWindow");
    entryWindow_->setWindowTitle(QString::fromUtf8("Dicionário"));
    entryWindow_->resize(640, 420);
    auto* layout = new QVBoxLayout(entryWindow_);
    entryText_ = new QPlainTextEdit(entryWindow_);
    entryText_->setObjectName("DictionaryEntryText");
    entryText_->setReadOnly(true);
    layout->addWidget(entryText_);
  }
  entryText_->setPlainText(ToQString(entries[shownIndex_]));
  entryWindow_->show();
  entryWindow_->raise();
}

}  // namespace lumeira
