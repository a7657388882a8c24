/*
 * Switches the window between its normal look and full screen. The action and the Escape shortcut
 * lead to Enter and Leave, which share active_, the list of hidden controls and the earlier window
 * state: Enter records what it is about to change, and Leave puts it back from that record. Both
 * also set the action's mark and the shortcut's enabled state, so these follow active_.
 */
#include "reading_mode/ui/full_screen_reading.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>

#include "i18n/language_lines.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"

namespace lumeira {

namespace {

constexpr LanguageRow kLanguageRows[] = {
    {lang_line::kFullScreenMenuItem, "TelaCheia", TextTarget::Caption, "Tela cheia"},
};

}  // namespace

FullScreenReading::FullScreenReading(ViewHost& host, QWidget* parent) : View(host, parent) {
  setObjectName("FullScreenReading");
  hide();
  QWidget* window = parent->window();
  TelaCheia = Named(new QAction(this), "TelaCheia");
  TelaCheia->setShortcut(QKeySequence(Qt::Key_F11));
  TelaCheia->setCheckable(true);
  // PrintView adds a menu at this place; when none is there yet, the item goes into no menu and
  // F11 alone reaches it.
  if (QMenu* menu = host.MenuAt(MenuPlace::Reading)) {
    menu->addSeparator();
    menu->addAction(TelaCheia);
  }
  // The key works with the menu bar hidden too.
  window->addAction(TelaCheia);
  ApplyLanguageRows(this, kLanguageRows);
  // Only while full screen: elsewhere Escape stays with whoever uses it (a
  // running search). Should both want it at once, leaving full screen wins.
  escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  escape_->setContext(Qt::WindowShortcut);
  escape_->setEnabled(false);

  GuardedConnect(TelaCheia, &QAction::triggered, this, &FullScreenReading::TelaCheiaClick);
  GuardedConnect(escape_, &QShortcut::activated, this, &FullScreenReading::Leave);
  GuardedConnect(escape_, &QShortcut::activatedAmbiguously, this, &FullScreenReading::Leave);
}

void FullScreenReading::ApplyLanguage() {
  ApplyLanguageRows(this, kLanguageRows,
                    [this](int line) -> const std::string& { return Host().UiText(line); });
}

void FullScreenReading::TelaCheiaClick() {
  if (active_) {
    Leave();
  } else {
    Enter();
  }
}

void FullScreenReading::Enter() {
  // Before the data are loaded the window is the splash.
  if (Host().CurrentView() == ViewId::None) {
    // The click has already toggled the checkable action, so the mark is taken off again when full
    // screen is refused.
    TelaCheia->setChecked(false);
    return;
  }
  auto* window = qobject_cast<QMainWindow*>(this->window());
  std::vector<QWidget*> controls = Host().StyledLists();
  controls.push_back(Host().ToolStrip());
  controls.push_back(Host().NoticeBar());
  if (window != nullptr) {
    controls.push_back(window->menuBar());
    controls.push_back(window->statusBar());
  }
  hidden_.clear();
  for (QWidget* control : controls) {
    if (control == nullptr) continue;
    // The flag is read before hide(), and each control must come in once: a second entry would be
    // recorded as hidden, and Leave would keep it so.
    hidden_.push_back({control, control->isHidden()});
    control->hide();
  }
  windowState_ = this->window()->windowState();
  // A maximized window keeps that bit beside the full-screen one; a minimized bit is removed so
  // that the window shows.
  this->window()->setWindowState((windowState_ & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
  active_ = true;
  TelaCheia->setChecked(true);
  escape_->setEnabled(true);
}

void FullScreenReading::Leave() {
  if (!active_) return;
  active_ = false;
  escape_->setEnabled(false);
  TelaCheia->setChecked(false);
  this->window()->setWindowState(windowState_);
  for (const HiddenControl& control : hidden_) {
    // The pointer turns null when a control was destroyed meanwhile, and such an entry is skipped.
    if (control.Control) control.Control->setHidden(control.WasHidden);
  }
  hidden_.clear();
}

}  // namespace lumeira
