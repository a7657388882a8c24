#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "navigation/parallel_choice.h"
#include "navigation/parallel_text.h"
#include "platform/ui/view_host.h"

class QAction;
class QHBoxLayout;
class QMenu;
class QTextEdit;
class QToolButton;

namespace lumeira {

class EditionTexts;

// Editions side by side in the reading view: the toggle Paralelo beside the
// edition flags (its menu ticks the editions shown), and the pane that takes
// memo1's place while it is on, memoParalelo, one row per verse with the verse
// number once and a column per edition. Each column's header moves it left or
// right. One document holds every column, so they scroll together and the
// dictionary hover and the context menu see every cell. The toggle and the
// column order are kept in paralelo.txt.
class ParallelColumns : public QWidget {
 public:
  ParallelColumns(ViewHost& host, EditionTexts& editions, QWidget* parent);

  // Reads paralelo.txt; a file that cannot be read is said and the default
  // (hidden) stays.
  void RestoreChoice();
  void ApplyLanguage();

  // Whether the columns are on; they are shown when on and a passage is set.
  bool On() const { return choice_.Shown; }
  // The editions of the columns, left to right.
  const std::vector<Edition>& Columns() const { return choice_.Columns; }
  // The passage every column shows (a lookup found it). Rendered at once when
  // the columns are on.
  void ShowPassage(const PassageSpan& span);
  // The toggle's menu (the editions ticked), where other ways of reading
  // beside the text add their own toggles.
  QMenu* Menu() const { return editionMenu_; }
  // The reader's own pane, where the dictionary hover and the context menu attach.
  QTextEdit* Pane() const { return memoParalelo; }
  // Called with true when the columns should take memo1's place, false when
  // memo1 should be seen again.
  void SetPlacement(std::function<void(bool)> place) { place_ = std::move(place); }

 private:
  void ParaleloClick();
  void EditionTicked(Edition edition);
  void MoveColumnBy(Edition edition, int direction);
  void Render();
  void RebuildHeaders(const std::vector<Edition>& columns);
  void ShowEditionMenu();
  void Store();

  ViewHost& host_;
  EditionTexts& editions_;
  ParallelChoice choice_;
  std::optional<PassageSpan> span_;
  std::function<void(bool)> place_;

  QToolButton* Paralelo = nullptr;  // the toggle on the tool strip
  QMenu* editionMenu_ = nullptr;
  std::vector<QAction*> editionItems_;  // editions 1..3
  QWidget* header_ = nullptr;
  QHBoxLayout* headerRow_ = nullptr;
  QTextEdit* memoParalelo = nullptr;
};

}  // namespace lumeira
