#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "platform/platform.h"
#include "platform/ui/view_host.h"

class QLabel;
class QTimer;
class QToolButton;

namespace lumeira {

class CommentaryPane;
class EditionTexts;
class ImportView;
class MailView;
class NoticeBars;
class QtTexts;
class NotesView;
class ProphecyView;
class ReadingView;

// The one window of the program ("Form1"), a shell around the views: the menus,
// the tool strip Panel1 with the strips the views put there, the five stacked
// views, the status bar, and the one-second timer that first runs the start-up
// steps the views register and then keeps the caption clock.
class MainWindow : public QMainWindow, public ViewHost {
  Q_OBJECT

 public:
  MainWindow(Platform& platform, ProgramPaths paths, QWidget* parent = nullptr);
  ~MainWindow() override;

  AppState& State() { return state_; }
  const AppState& State() const { return state_; }

  // ViewHost
  Platform& HostPlatform() override { return platform_; }
  const ProgramPaths& Paths() const override { return state_.Paths; }
  std::string StatusText(StatusPanel panel) const override;
  void SetStatusText(StatusPanel panel, const std::string& text,
                     const std::string& hint = {}) override;
  void SayStatusText(StatusPanel panel, std::function<std::string()> say) override;
  void OnStatusPanelClick(StatusPanel panel, std::function<void()> action) override;
  void ShowReadingView() override;
  bool OpenOtherView(ViewId view) override;
  void ReturnToReadingView() override;
  ViewId CurrentView() const override { return state_.Views.CurrentView; }
  ShownList CurrentList() const override { return state_.Views.List; }
  void SetShownList(ShownList list) override { state_.Views.List = list; }
  const std::string& UiText(int line) const override { return state_.Language.UiText(line); }
  CaptionClockTexts CaptionClock() const override { return captionClock_; }
  void LanguageChanged() override;
  void EditionChanged() override;
  void AddStartupStep(StartupStep step, std::function<void()> action) override;
  void AddStartupNotice(const std::string& message) override;
  void ShowNotice(Notice notice) override;
  QMenu* AddMenu(MenuPlace place, const char* name) override;
  QAction* AddMenuItem(MenuPlace place, const char* name) override;
  QMenu* MenuAt(MenuPlace place) override;
  QWidget* ToolStrip() override { return Panel1; }
  QWidget* NoticeBar() override;
  TextPanes Panes() const override;
  std::vector<QWidget*> StyledLists() const override;

 protected:
  // Every view is asked before the window closes.
  void closeEvent(QCloseEvent* event) override;
  // The clicks on the status panels.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildSplash(QWidget* central);
  void BuildToolStrip(QWidget* central);
  void BuildStatusBar();
  QAction* PlaceOnMenuBar(MenuPlace place, QAction* entry);
  QLabel* StatusLabel(StatusPanel panel) const;
  // What a screen reader says of a status panel: its name and the text it
  // shows (a label's text is all a screen reader reads of it).
  void NameStatusPanel(int index);
  void AddView(View* view, QWidget* container);

  void timeupdate();
  void StartUp();
  void RunLoader();
  void RunSteps(StartupStep step);
  // The loader's steps: one that fails is a notice, and the others still run.
  void RunLoaderSteps(StartupStep step);
  void ReportStartupNotices();
  void FillScreen();
  void ClockTick();
  void dl29Click();

  Platform& platform_;
  AppState state_;
  bool startedUp_ = false;
  bool noticesShown_ = false;
  std::vector<std::string> startupNotices_;
  std::map<StartupStep, std::vector<std::function<void()>>> steps_;
  // Every view, in the order it hears of a language or edition switch.
  std::vector<View*> views_;
  std::map<ViewId, View*> panels_;
  ReadingView* reading_ = nullptr;
  // Every edition's text, for the editions side by side and the live count.
  std::unique_ptr<EditionTexts> editionTexts_;
  CommentaryPane* commentary_ = nullptr;
  ProphecyView* prophecy_ = nullptr;
  NotesView* notes_ = nullptr;
  MailView* mail_ = nullptr;
  ImportView* importer_ = nullptr;
  NoticeBars* notices_ = nullptr;
  std::unique_ptr<QtTexts> qtTexts_;
  // The menu bar's entries by place, and whether they are shown yet.
  std::map<MenuPlace, QAction*> menuPlaces_;
  bool menusShown_ = false;
  std::map<QObject*, std::function<void()>> statusClicks_;
  // The status texts said in the interface language, and what each panel
  // showed of them: made again when the language changes.
  struct SaidStatus {
    std::function<std::string()> Say;
    QString Shown;
  };
  std::map<StatusPanel, SaidStatus> saidStatus_;

  QTimer* Timer1 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QWidget* Panel1 = nullptr;
  // The tool strip's right block, with each control's place in the form.
  std::vector<std::pair<QPointer<QWidget>, QPoint>> rightBlock_;
  QToolButton* dl29 = nullptr;
  QLabel* statusPanels[3] = {nullptr, nullptr, nullptr};
  CaptionClockTexts captionClock_;  // as the caption shows it
};

}  // namespace lumeira
