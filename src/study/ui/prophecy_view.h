#pragma once

#include "navigation/navigation_state.h"
#include "platform/ui/printable_content.h"
#include "platform/ui/view_host.h"
#include "scripture/scripture_state.h"
#include "search/search_state.h"

class QAction;
class QLabel;
class QListWidget;
class QTextEdit;

namespace lumeira {

struct ProphecyPairTexts;

// The prophecy view Panel3: the prophecy side (Label5 over memo2), the
// fulfilment side (Label4 over memo3) and the list of prophecies ListBox3.
// Opened by its menu item "prof"; a click on a row shows its pair.
class ProphecyView : public View, public PrintableContent {
 public:
  ProphecyView(ViewHost& host, NavigationState& navigation, const ScriptureStore& scripture,
               SearchState& search, QWidget* parent);

  void ApplyLanguage() override;
  // ListBox3 takes the rows of the new edition; the panes keep the pair shown.
  void ApplyEdition() override;

  QTextEdit* ProphecyPane() const { return memo2; }
  QTextEdit* FulfilmentPane() const { return memo3; }
  QListWidget* ProphecyList() const { return ListBox3; }
  // PrintableContent: the prophecy and its fulfilment, each under its heading.
  std::optional<PrintPage> ContentToPrint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // ListBox3 is never narrower than its widest row, so both references of
  // every row stay readable in any list font.
  void FitListWidth();

  void profClick();
  void ListBox3Click();
  void ShowProphecyPair(const std::string& row);
  void ShowPair(const ProphecyPairTexts& pair);

  QAction* prof = nullptr;  // the menu item that opens the view
  NavigationState& navigation_;
  const ScriptureStore& scripture_;
  SearchState& search_;
  QLabel* Label5 = nullptr;
  QTextEdit* memo2 = nullptr;
  QLabel* Label4 = nullptr;
  QTextEdit* memo3 = nullptr;
  QListWidget* ListBox3 = nullptr;
};

}  // namespace lumeira
