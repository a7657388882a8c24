#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search/saved_slots.h"

class QCheckBox;
class QToolButton;

namespace lumeira {

class ViewHost;
class SearchResultsTarget;
struct SearchState;

// The slot row of the search strip: the save box cb4 and the ten slot buttons
// pes0..pes9. A slot button brings its search back; with the box ticked every
// search that finds something is saved into the save slot.
class SlotRow : public QObject {
 public:
  // `beforeLoad` runs before a saved search replaces the results text.
  SlotRow(ViewHost& host, SearchState& search, SearchResultsTarget& results, QCheckBox* saveBox,
          std::vector<QToolButton*> buttons, std::function<void()> beforeLoad);

  // Start-up: which slots hold a search, the current one and the save slot.
  void RestoreSavedSearches();
  // The save box's caption names the save slot, in the language shown.
  void ShowSaveBoxCaption();
  // After a search that found something, its results already shown. With every
  // slot in use the reader is asked before one is replaced.
  void SaveIfTicked(const std::string& statusText, std::string_view resultsText,
                    const std::vector<std::string>& rows);

 private:
  void pesClick(int slot);
  void cb4Click();
  void ShowSlots();
  void ShowSaveSlot();

  ViewHost& host_;
  SearchState& search_;
  SearchResultsTarget& results_;
  QCheckBox* cb4;
  std::vector<QToolButton*> pes;
  std::function<void()> beforeLoad_;
};

}  // namespace lumeira
