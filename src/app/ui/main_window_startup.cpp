// The window's start-up: the steps the views register, run in order on the
// first tick of the timer (or when a view is opened before it), the loader,
// the notices said once the window is the reader's, and the caption clock.

#include <QLabel>
#include <QPalette>
#include <QStatusBar>
#include <QTimer>

#include "app/caption_clock.h"
#include "app/ui/main_window.h"
#include "base/cp1252.h"
#include "base/message_language.h"
#include "i18n/language_lines.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

void MainWindow::AddStartupStep(StartupStep step, std::function<void()> action) {
  steps_[step].push_back(std::move(action));
}

void MainWindow::RunSteps(StartupStep step) {
  for (const auto& action : steps_[step]) action();
}

void MainWindow::RunLoaderSteps(StartupStep step) {
  for (const auto& action : steps_[step]) {
    try {
      action();
    } catch (const std::exception& error) {
      startupNotices_.push_back(error.what());
    } catch (...) {
      startupNotices_.push_back(UnknownErrorMessage());
    }
  }
}

void MainWindow::AddStartupNotice(const std::string& message) {
  startupNotices_.push_back(message);
  if (noticesShown_) ReportStartupNotices();
}

void MainWindow::timeupdate() {
  if (!startedUp_) {
    StartUp();
  } else {
    ClockTick();
  }
}

void MainWindow::StartUp() {
  Timer1->stop();
  Timer1->setInterval(1000);
  // A view opened before this tick has loaded the data already.
  if (!state_.Scripture.DataLoaded) RunLoader();
  // From here on the ticks keep the clock, even when a step below fails.
  startedUp_ = true;
  Label7->hide();
  Label8->hide();
  setWindowFlag(Qt::FramelessWindowHint, false);
  setGeometry(145, 134, 545, 398);
  Timer1->start();
  FillScreen();
  // Said once the window is the reader's window, not over the splash.
  noticesShown_ = true;
  ReportStartupNotices();

  RunSteps(StartupStep::LanguageAndEdition);
  RunSteps(StartupStep::EditionApplied);
  statusBar()->show();
  RunSteps(StartupStep::WaitingPage);
  RunSteps(StartupStep::ReadingList);
  if (!steps_[StartupStep::LinkFetch].empty() && platform_.InternetConnected()) {
    RunSteps(StartupStep::LinkFetch);
  }
}

void MainWindow::ClockTick() {
  const LocalDateTime now = platform_.Now();
  captionClock_ = {CaptionTimeText(now), CaptionDateText(state_.Language.UiLanguage, now)};
  setWindowTitle(ToQString(CaptionText(state_.Language.UiLanguage, now)));
  // memo2 and memo3 are balanced by the prophecy view's layout on every resize,
  // so the tick has no heights to correct.
  if (state_.Views.CurrentView == ViewId::Reading)
    state_.Views.SavedStatusText = StatusText(StatusPanel::Summary);
}

void MainWindow::RunLoader() {
  // Nothing here may stop the start-up: a splash left standing would be a
  // dead window. What fails is said once the window is the reader's.
  LoadReport loaded;
  try {
    loaded = LoadData(state_);
  } catch (const std::exception& error) {
    loaded.Messages.push_back(error.what());
    state_.Scripture.DataLoaded = true;  // the loader runs once, whatever it met
  }
  startupNotices_.insert(startupNotices_.end(), loaded.Messages.begin(), loaded.Messages.end());
  if (!loaded.UnwritableFolder.empty()) {
    // A read-only home: the Bible is read all the same, and the reader is
    // told once that nothing will be kept.
    Notice notice;
    notice.Key = "nada_sera_salvo";
    notice.TextLine = lang_line::kNothingCanBeSaved;
    notice.Detail = Utf8ToCp1252(loaded.UnwritableFolder);
    ShowNotice(std::move(notice));
  }
  // Without their folder there are no saved searches to restore; the loader
  // has said so.
  if (loaded.SavedSearchesFolder) RunLoaderSteps(StartupStep::RestoreSavedSearches);
  ShowReadingView();
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, OnPalette(kSkyBlue));
  setPalette(palette);
  state_.Navigation.ReferenceText = W("Salmos 1");
  Panel1->show();
  menusShown_ = true;
  for (const auto& [place, entry] : menuPlaces_) entry->setVisible(true);
  RunLoaderSteps(StartupStep::DisplayPreferences);
}

void MainWindow::ReportStartupNotices() {
  const std::vector<std::string> notices = std::move(startupNotices_);
  startupNotices_.clear();
  for (const std::string& notice : notices) platform_.ShowWarning(notice);
}

}  // namespace lumeira
