#include "navigation/ui/history_strip.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include "base/errors.h"
#include "base/file_io.h"
#include "i18n/language_lines.h"
#include "navigation/passage_history.h"
#include "navigation/ui/reading_view.h"
#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

namespace {

// A line of the interface language, or the Portuguese text before a language
// file is read.
QString LineText(ViewHost& host, int line, const char* formText) {
  const std::string& text = host.UiText(line);
  return text.empty() ? U(formText) : ToQString(text);
}

}  // namespace

HistoryStrip::HistoryStrip(ViewHost& host, NavigationState& navigation,
                           const ScriptureStore& scripture, ReadingView& reading)
    : View(host),
      navigation_(navigation),
      scripture_(scripture),
      reading_(reading),
      configDir_(host.Paths().ConfigDir),
      historyPath_(PassageHistoryPath(host.Paths())) {
  setObjectName("HistoryStrip");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 6, 0);
  row->setSpacing(0);
  HistoryBack = IconButton("HistoryBack", QStyle::SP_MediaSeekBackward, this);
  HistoryForward = IconButton("HistoryForward", QStyle::SP_MediaSeekForward, this);
  HistoryList = IconButton("HistoryList", QStyle::SP_FileDialogDetailedView, this);
  HistoryMenu = Named(new QMenu(HistoryList), "HistoryMenu");
  HistoryList->setMenu(HistoryMenu);
  HistoryList->setPopupMode(QToolButton::InstantPopup);
  for (QToolButton* button : {HistoryBack, HistoryForward, HistoryList}) row->addWidget(button);
  reading_.AddToStrip(this);

  GuardedConnect(HistoryBack, &QToolButton::clicked, this, &HistoryStrip::GoBack);
  GuardedConnect(HistoryForward, &QToolButton::clicked, this, &HistoryStrip::GoForward);
  GuardedConnect(HistoryMenu, &QMenu::aboutToShow, this, &HistoryStrip::FillList);
  GuardedConnect(&reading_, &ReadingView::PassageShown, this, &HistoryStrip::PassageShown);
  GuardedConnect(&reading_, &ReadingView::PassageLeft, this, &HistoryStrip::PassageLeft);
  // The keys work wherever the focus is while the reading view is in front.
  auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
  auto* forward = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
  GuardedConnect(back, &QShortcut::activated, this, &HistoryStrip::GoBack);
  GuardedConnect(forward, &QShortcut::activated, this, &HistoryStrip::GoForward);
  // The mouse's side buttons reach whichever control is under the pointer.
  qApp->installEventFilter(this);

  // The file is written a moment after the passage is shown, once for a run
  // of steps: a flush to the disk can take longer than showing the passage.
  saveTimer_ = new QTimer(this);
  saveTimer_->setSingleShot(true);
  saveTimer_->setInterval(kSaveDelayMs);
  GuardedConnect(saveTimer_, &QTimer::timeout, this, &HistoryStrip::Save);

  try {
    std::string notice;
    navigation_.History = ReadPassageHistory(historyPath_, &notice);
    if (!notice.empty()) host.AddStartupNotice(notice);
  } catch (const std::exception& error) {
    host.AddStartupNotice(error.what());
  }
  ApplyLanguage();
  UpdateButtons();
}

HistoryStrip::~HistoryStrip() {
  // The last steps before the window closed are kept too. The window's state
  // is gone by now: what is written was taken when it changed.
  try {
    Save();
  } catch (...) {
    // Nobody is left to tell; the history of the step before stays.
  }
}

void HistoryStrip::ApplyLanguage() {
  HistoryBack->setToolTip(
      LineText(Host(), lang_line::kHistoryBackHint, "Passagem anterior (Alt+Esquerda)"));
  HistoryForward->setToolTip(
      LineText(Host(), lang_line::kHistoryForwardHint, "Passagem seguinte (Alt+Direita)"));
  HistoryList->setToolTip(
      LineText(Host(), lang_line::kHistoryListHint, "Passagens vistas por último"));
  // Buttons of arrows alone: a screen reader names them by their hints.
  for (QToolButton* button : {HistoryBack, HistoryForward, HistoryList}) {
    button->setAccessibleName(button->toolTip());
  }
}

bool HistoryStrip::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return false;
  const auto button = static_cast<QMouseEvent*>(event)->button();
  if (button != Qt::BackButton && button != Qt::ForwardButton) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || !reading_.isVisible() ||
      (widget != &reading_ && !reading_.isAncestorOf(widget))) {
    return false;
  }
  // The handlers report their own errors; none may unwind into Qt.
  RunGuarded([&] { button == Qt::BackButton ? GoBack() : GoForward(); });
  return true;
}

void HistoryStrip::GoBack() {
  Show(navigation_.History.GoBack());
}

void HistoryStrip::GoForward() {
  Show(navigation_.History.GoForward());
}

void HistoryStrip::OpenListed(std::size_t index) {
  Show(navigation_.History.GoTo(index));
}

void HistoryStrip::Show(const std::optional<PassageRef>& passage) {
  if (!passage) return;
  bool shown = false;
  moving_ = true;
  try {
    shown = reading_.OpenPassage(*passage);
  } catch (...) {
    moving_ = false;
    throw;
  }
  moving_ = false;
  Changed();
  if (!shown) {
    Host().HostPlatform().ShowMessage(Host().UiText(lang_line::kPassageNotInEdition) + " " +
                                      PassageReferenceText(*passage, scripture_.Books));
  }
}

void HistoryStrip::PassageShown(const PassageRef& passage) {
  if (moving_) return;
  navigation_.History.Record(passage);
  Changed();
}

void HistoryStrip::PassageLeft() {
  if (moving_) return;
  navigation_.History.LeaveCurrent();
  Changed();
}

// The buttons say whether there is somewhere to go, and the file follows.
void HistoryStrip::Changed() {
  UpdateButtons();
  unsaved_ = navigation_.History;
  saveTimer_->start();
}

void HistoryStrip::UpdateButtons() {
  HistoryBack->setEnabled(navigation_.History.CanGoBack());
  HistoryForward->setEnabled(navigation_.History.CanGoForward());
}

void HistoryStrip::Save() {
  if (!unsaved_) return;
  const PassageHistory history = std::move(*unsaved_);
  unsaved_.reset();
  try {
    CreateFolders(configDir_);
  } catch (const FileError&) {
    // A folder that cannot be made at all (a read-only home) was said once at
    // start-up; the history lives for this run.
    return;
  }
  WritePassageHistory(historyPath_, history);
}

void HistoryStrip::FillList() {
  HistoryMenu->clear();
  const PassageHistory& history = navigation_.History;
  const std::optional<std::size_t> shown = history.Shown();
  // A long typed list would make the menu as wide as the screen: its entry is
  // cut in the middle, the whole reference in its tooltip.
  const QFontMetrics metrics(HistoryMenu->font());
  for (const std::size_t index : history.Recent(kListedPassages)) {
    const QString reference =
        ToQString(PassageReferenceText(history.Entries()[index], scripture_.Books));
    const QString shownText = metrics.elidedText(reference, Qt::ElideMiddle, kListedTextWidth);
    QAction* item = HistoryMenu->addAction(QString(shownText).replace('&', "&&"));
    if (shownText != reference) item->setToolTip(reference);
    item->setCheckable(true);
    item->setChecked(shown == index);
    GuardedConnect(item, &QAction::triggered, this, [this, index] { OpenListed(index); });
  }
  if (HistoryMenu->isEmpty()) {
    HistoryMenu->addAction(LineText(Host(), lang_line::kHistoryEmpty, "(nenhuma passagem)"))
        ->setEnabled(false);
  }
}

}  // namespace lumeira
