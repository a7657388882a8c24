#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "navigation/navigation_state.h"
#include "platform/ui/view_host.h"
#include "scripture/scripture_state.h"

class QMenu;
class QTimer;
class QToolButton;

namespace lumeira {

class ReadingView;

// Back and Forward through the passages the reader was shown, and the
// drop-down of the last ones, on the reading view's chapter strip. Alt+Left
// and Alt+Right and the mouse's back and forward buttons do the same while
// the reading view is in front. The history is kept in the reader's
// configuration folder and read again at the next start.
class HistoryStrip : public View {
  Q_OBJECT

 public:
  // The drop-down lists this many passages, newest first.
  static constexpr std::size_t kListedPassages = 30;
  // The widest a listed reference is drawn, in pixels.
  static constexpr int kListedTextWidth = 420;
  // How long after a change the history file is written.
  static constexpr int kSaveDelayMs = 500;

  HistoryStrip(ViewHost& host, NavigationState& navigation, const ScriptureStore& scripture,
               ReadingView& reading);
  ~HistoryStrip() override;

  void ApplyLanguage() override;

  // Back (Alt+Left, mouse back button) and Forward (Alt+Right, mouse forward).
  void GoBack();
  void GoForward();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PassageShown(const PassageRef& passage);
  void PassageLeft();
  void FillList();
  void OpenListed(std::size_t index);
  void Show(const std::optional<PassageRef>& passage);
  void Changed();
  void UpdateButtons();
  void Save();

  NavigationState& navigation_;
  const ScriptureStore& scripture_;
  ReadingView& reading_;
  bool moving_ = false;  // the history itself is opening a passage
  const std::string configDir_;
  const std::string historyPath_;
  std::optional<PassageHistory> unsaved_;  // what the file is to hold, until it is written
  QTimer* saveTimer_ = nullptr;

  QToolButton* HistoryBack = nullptr;
  QToolButton* HistoryForward = nullptr;
  QToolButton* HistoryList = nullptr;
  QMenu* HistoryMenu = nullptr;
};

}  // namespace lumeira
