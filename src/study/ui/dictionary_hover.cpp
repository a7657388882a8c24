#include "study/ui/dictionary_hover.h"

#include <QDialog>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>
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
  } else if (event->type() == QEvent::ToolTip && noteShown_ && panes_.count(watched) != 0) {
    // The pane has no tool tip of its own: unanswered, the pointer's rest
    // would take the word's card away.
    const auto* help = static_cast<QHelpEvent*>(event);
    const auto pane = panes_.find(watched);
    RunGuarded([&] { PaneMouseMove(pane->second, help->pos()); });
    return true;
  } else if (event->type() == QEvent::MouseButtonRelease && note_ != nullptr) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto pane = panes_.find(watched);
    if (pane != panes_.end() && mouse->button() == Qt::LeftButton &&
        mouse->modifiers() == Qt::NoModifier) {
      const QPoint point = mouse->position().toPoint();
      RunGuarded([&] { PaneClick(pane->second, point); });
    }
  }
  return false;
}

// The block and the offset in it of the character under the pointer; an
// invalid block off the lines (below the last one).
static std::pair<QTextBlock, int> CharacterAt(QWidget* pane, const QPoint& point) {
  QRect caret;
  QTextCursor cursor = CursorAt(pane, point, caret);
  if (point.y() < caret.top() || point.y() > caret.bottom()) return {};
  // The cursor stands between two characters; the pointer is on the one whose
  // box holds it.
  int offset = cursor.positionInBlock();
  if (point.x() < caret.left() && offset > 0) --offset;
  return {cursor.block(), offset};
}

void DictionaryHoverWatcher::PaneClick(QWidget* pane, const QPoint& point) {
  // A click that ends a selection is the selection's.
  QTextCursor selection = qobject_cast<QPlainTextEdit*>(pane) != nullptr
                              ? static_cast<QPlainTextEdit*>(pane)->textCursor()
                              : static_cast<QTextEdit*>(pane)->textCursor();
  if (selection.hasSelection()) return;
  const auto [block, offset] = CharacterAt(pane, point);
  if (block.isValid()) note_->OpenAt(block, offset);
}

void DictionaryHoverWatcher::PaneMouseMove(QWidget* pane, const QPoint& point) {
  const auto [block, offset] = CharacterAt(pane, point);
  if (!block.isValid()) return;
  if (note_ != nullptr) {
    const std::optional<QString> card = note_->NoteAt(block, offset);
    if (noteShown_ && !card) QToolTip::hideText();
    noteShown_ = card.has_value();
    if (card) {
      auto* area = static_cast<QAbstractScrollArea*>(pane);
      QToolTip::showText(area->viewport()->mapToGlobal(point), *card, area->viewport());
    }
  }
  const auto& headwords = scripture_.DictionaryHeadwords;
  if (headwords.empty()) return;
  // A word never crosses a line end, so the block (paragraph) is text enough:
  // the pane may hold a whole search result.
  const std::string text = FromQString(block.text());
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
  if (noteShown_ && note_ != nullptr) {
    note_->OpenLast();
    return;
  }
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
