#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language_state.h"
#include "platform/ui/view_host.h"
#include "scripture/scripture_state.h"
#include "search/search_command.h"
#include "search/search_state.h"

class QCheckBox;
class QShortcut;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextDocument;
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
  // Make the reading pane's documents for a results text. They are called on
  // the search's worker, so they must not read anything the window may change.
  using PaneMaker = std::function<std::unique_ptr<QTextDocument>(std::string_view resultsText)>;
  struct PaneMakers {
    // A document of only the leading rows of a long results text, enough to
    // fill a tall pane twice, whose text is exactly the start of the whole
    // one's; none when the results are short enough to show whole at once.
    PaneMaker FirstPart;
    PaneMaker Whole;
  };
  virtual PaneMakers ResultsPaneMakers() const = 0;
  // The result rows in the list and the results text in the reading pane,
  // with the reading view in front and the list copy enabled. `pane`, when
  // given, is the results text's document already made (ResultsPaneMakers):
  // the whole one, or the first part when `wholeFollows`.
  virtual void ShowSearchResults(std::vector<std::string> rows, std::string_view resultsText,
                                 std::unique_ptr<QTextDocument> pane, bool wholeFollows) = 0;
  // The whole document of the results whose first part the pane shows: it
  // takes the first part's place, the reader's scroll position, caret and
  // selection kept. Dropped when the pane has shown anything else since.
  virtual void CompleteSearchResults(std::unique_ptr<QTextDocument> whole) = 0;
  // The rows the list shows.
  virtual const std::vector<std::string>& ListRows() const = 0;
  // A search that found nothing disables the list copy.
  virtual void SetCopyEnabled(bool enabled) = 0;
};

// The search strip of the tool strip: the search box Edit1 with BUSCAR, the
// scope radios, the mode boxes cb1..cb3, the save-slot box cb4 with the slot
// buttons pes0..pes9, and the three progress bars of a running scan.
class SlotRow;
class EditionTexts;
class LiveCounter;
class ScanProgressBars;
class SearchJob;

// The search of the box runs on a worker (SearchJob): the window answers
// meanwhile, a new search or Escape cancels it, and a search that is cancelled
// leaves the results shown before it. While the query is typed the status bar
// shows what it would find in every edition at hand (LiveCounter).
class SearchStrip : public View {
 public:
  SearchStrip(ViewHost& host, SearchState& search, const ScriptureStore& scripture,
              const LanguageState& language, SearchResultsTarget& results, EditionTexts& editions,
              QWidget* parent);

  ~SearchStrip() override;

  // Where the tags of an edition's text come from (its Strong's numbers): a
  // box query that names one lists the verses carrying it. Asked on the
  // search's worker; without it every query is a word.
  using TagSource =
      std::function<std::shared_ptr<const TagIndex>(Edition edition, const TextBuffer& text)>;
  void SetTagSource(TagSource source) { tagSource_ = std::move(source); }

  void ApplyLanguage() override;
  // The text a running search reads is no longer the reader's: it is cancelled.
  void ApplyEdition() override;

  // Whether a search is scanning, and whether a live count is under way.
  bool Searching() const;
  bool Counting() const;
  // Escape: the running search stops and what was shown stays.
  void CancelSearch();
  // The pane shows the first part of the last search's results while the
  // whole document is still being made.
  bool WholePanePending() const { return finishing_ != nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Edit1Change();
  void Button1Click();
  void HandleBoxRequest();
  void RunBoxSearch(const std::string& query, const std::string& boxText,
                    std::chrono::steady_clock::time_point started);
  // With `finishing`, the pane is the first part and that job makes the whole.
  void SearchEnded(SearchOutcome& outcome, SearchOutput& output,
                   std::unique_ptr<QTextDocument> pane, SearchJob* finishing);
  void WholePaneReady(std::unique_ptr<QTextDocument> whole, const std::string& error);
  // The whole document still being made is no longer wanted: before the
  // results text it reads is replaced.
  void DropWholePane();
  void StopSearch();
  // The count of the box's query with the current modes and scope.
  void CountLive();
  void ShowLiveCount(const std::string& line);
  void RadioButton1Click() { SelectScope(Scope::OldTestament); }
  void RadioButton2Click() { SelectScope(Scope::NewTestament); }
  void RadioButton3Click() { SelectScope(Scope::WholeBible); }
  void SelectScope(Scope scope);
  void cb1Click();
  void cb2Click();
  void cb3Click();

  // The tags of an edition, for a worker to read when it needs them.
  std::function<std::shared_ptr<const TagIndex>()> TagsOf(Edition edition,
                                                          const TextBuffer& text) const;

  TagSource tagSource_;
  SearchState& search_;
  const ScriptureStore& scripture_;
  const LanguageState& language_;
  SearchResultsTarget& results_;
  EditionTexts& editions_;
  std::unique_ptr<ScanProgressBars> bars_;
  SearchJob* job_ = nullptr;  // the running search
  // The search whose first part is shown, making the whole pane document
  // from SearchBuffer, which stays as it is until that job goes.
  SearchJob* finishing_ = nullptr;
  LiveCounter* counter_ = nullptr;
  // Status panel 3 as it was before the live count took it, given back when
  // the box no longer holds a query.
  std::optional<std::string> statusBeforeCount_;
  QShortcut* escape_ = nullptr;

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
  ListedWords runningWords_;  // of the search running, for the results it shows
};

}  // namespace lumeira
