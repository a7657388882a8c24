#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language_state.h"
#include "platform/ui/view_host.h"
#include "scripture/scripture_state.h"
#include "search/search_state.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lumeira {

// Where the search box sends what it finds: the reading view.
class SearchResultsTarget {
 public:
  virtual ~SearchResultsTarget() = default;
  // The box has changed: the next lookup starts a fresh range.
  virtual void StartFreshReference() = 0;
  // The reference lookup on a typed reference, shown in the reading pane.
  virtual void OpenTypedReference(const std::string& reference) = 0;
  // The result rows in the list and the results text in the reading pane,
  // with the reading view in front and the list copy enabled.
  virtual void ShowSearchResults(std::vector<std::string> rows, std::string_view resultsText) = 0;
  // The rows the list shows.
  virtual const std::vector<std::string>& ListRows() const = 0;
  // A search that found nothing disables the list copy.
  virtual void SetCopyEnabled(bool enabled) = 0;
};

// The search strip of the tool strip: the search box Edit1 with BUSCAR, the
// scope radios, the mode boxes cb1..cb3, the save-slot box cb4 with the slot
// buttons pes0..pes9, and the three progress bars of a running scan.
class SlotRow;

class SearchStrip : public View {
 public:
  SearchStrip(ViewHost& host, SearchState& search, const ScriptureStore& scripture,
              const LanguageState& language, SearchResultsTarget& results, QWidget* parent);

  ~SearchStrip() override;

  void ApplyLanguage() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Edit1Change();
  void Button1Click();
  void HandleBoxRequest();
  void RunBoxSearch(const std::string& query, const std::string& boxText, int startSecond);
  void RadioButton1Click() { SelectScope(Scope::OldTestament); }
  void RadioButton2Click() { SelectScope(Scope::NewTestament); }
  void RadioButton3Click() { SelectScope(Scope::WholeBible); }
  void SelectScope(Scope scope);
  void cb1Click();
  void cb2Click();
  void cb3Click();

  SearchState& search_;
  const ScriptureStore& scripture_;
  const LanguageState& language_;
  SearchResultsTarget& results_;

  QWidget* searchRow_ = nullptr;
  QLabel* Label1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QCheckBox* cb1 = nullptr;
  QCheckBox* cb2 = nullptr;
  QCheckBox* cb3 = nullptr;
  QCheckBox* cb4 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* button1 = nullptr;
  std::vector<QToolButton*> pes;  // pes0..pes9
  SlotRow* slotRow_ = nullptr;
  std::vector<QProgressBar*> progressBars;
};

}  // namespace lumeira
