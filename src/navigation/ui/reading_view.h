#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/chapter_steps.h"
#include "navigation/navigation_state.h"
#include "navigation/reference.h"
#include "platform/ui/printable_content.h"
#include "platform/ui/view_host.h"
#include "scripture/scripture_state.h"
#include "search/search_state.h"
#include "search/ui/search_strip.h"

class QAction;
class QComboBox;
class QHBoxLayout;
class QListView;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTextDocument;
class QTextEdit;
class QToolButton;

namespace lumeira {

class EditionTexts;
class HitMarker;
class ListRowsModel;
class ParallelColumns;

// What other views call to open a passage in the reading view (the history
// and the bookmarks): the reference lookup on a reference, shown in memo1 and,
// when they are on, in the editions side by side.
class PassageOpener {
 public:
  virtual ~PassageOpener() = default;
  virtual void ShowPassage(const std::string& reference) = 0;
};

// The reading view Panel4: the chapter strip Panel5 (seta1, livro_atual, seta2,
// the book list ComboBox4 and the small bar Panel8 with dl3..dl6), the reading
// pane memo1 and the list ListBox1. It also watches every text pane for a
// reference typed between brackets and expands it in place.
class ReadingView : public View,
                    public SearchResultsTarget,
                    public PassageOpener,
                    public PrintableContent {
  Q_OBJECT

 public:
  ReadingView(ViewHost& host, NavigationState& navigation, const ScriptureStore& scripture,
              SearchState& search, EditionTexts& editions, QWidget* parent);

  void ApplyLanguage() override;
  // Book tables are set: the book list, the strip on Psalm 1, and Psalm 1
  // itself when the edition's text is at hand.
  void ApplyEdition() override;
  void AttachToPanes() override;

  // The reference lookup on ReferenceText, shown in memo1 when the lookup asks
  // for it.
  void RunLookup();

  // The passage the reading pane shows, as the reader chose it; empty while
  // it shows something else (search results).
  const std::optional<PassageRef>& ShownPassage() const { return shownPassage_; }
  // Shows a passage kept by the history or a bookmark, in the current edition,
  // bringing the reading view forward. False, with nothing shown and nothing
  // said, when the edition's text does not hold it: the caller says so.
  bool OpenPassage(const PassageRef& passage);
  // A control of another navigation part on the chapter strip, before seta1.
  void AddToStrip(QWidget* control);
  // A pane of another view beside the text, between it and the list.
  void AddBesideText(QWidget* pane);
  // The menu of the toggle of the editions side by side, for the toggles of
  // other panes beside the text.
  QMenu* BesideTextMenu() const;

  // The list copy button dl4, whose state the back button keeps.
  bool CopyEnabled() const;
  void SetCopyEnabled(bool enabled) override;
  // dl4, dl5 and dl6 shown (the back button brings them back).
  void ShowListTools();

  // PassageOpener: a fresh reference, as if typed after "#".
  void ShowPassage(const std::string& reference) override;
  // The editions side by side (their pane memoParalelo, for the dictionary
  // hover and the context menu).
  QTextEdit* ParallelPane() const;

  // SearchResultsTarget
  void StartFreshReference() override;
  void OpenTypedReference(const std::string& reference) override;
  PaneMakers ResultsPaneMakers() const override;
  void ShowSearchResults(std::vector<std::string> rows, std::string_view resultsText,
                         std::unique_ptr<QTextDocument> pane, bool wholeFollows) override;
  void CompleteSearchResults(std::unique_ptr<QTextDocument> whole) override;
  const std::vector<std::string>& ListRows() const override;

  // The list ListBox1, for every list the reading view shows (search results,
  // reading lists, chapters): its rows as the engine's texts, and the row the
  // reader has selected (-1 for none).
  void SetListRows(std::vector<std::string> rows);
  int ListRowCount() const;
  int SelectedListRow() const;
  void SelectListRow(int row);

  // PrintableContent: the passage or the results memo1 shows, or the editions
  // side by side when they are in front.
  std::optional<PrintPage> ContentToPrint() const override;

  QPlainTextEdit* ReadingPane() const { return memo1; }
  QListView* List() const { return ListBox1; }

 signals:
  // dl3: find in the reading pane.
  void FindAsked();
  // dl5 and dl6: the font and the background of the lists.
  void ListFontAsked();
  void ListBackgroundAsked();
  // The reader was shown a passage: typed, from a list, a step, the book
  // list, the history or a bookmark.
  void PassageShown(const lumeira::PassageRef& passage);
  // The pane shows something the reader did not choose as a passage: search
  // results, or Psalm 1 after an edition switch.
  void PassageLeft();

 private:
  void seta1Click();
  void seta2Click();
  void livro_atualClick();
  void ComboBox4Select(int index);
  void ListBox1Click();
  void dl4Click();
  void CopyWithReferenceClick();
  void Memo1Change();
  void RichEdit1Change();

  void OpenEntry();
  void StepTo(const ChapterStep& step);
  // The lookup on ReferenceText, its passage shown; messages left to the caller.
  LookupOutcome LookUpAndShow();
  // livro_atual, and seta1 and seta2 naming the chapters around it.
  void ApplyStep(const std::string& current);
  void FollowPassage(int bookIndex, int chapter);
  void SetMemoText(std::string_view text);
  // memo1 shows a document made apart (MakeReadingPaneDocument).
  void TakeMemoDocument(std::unique_ptr<QTextDocument> document);
  // memo1's accessible name: the pane's name and the first line it shows, so a
  // screen reader says what came into it.
  void NamePane();
  void ShowFromStart();
  void ExpandInline(QWidget* pane);
  void ShowMessages(const std::vector<std::string>& messages);
  // memo1 or the editions side by side in front.
  void PlaceParallel(bool parallel);

  NavigationState& navigation_;
  const ScriptureStore& scripture_;
  SearchState& search_;
  bool expanding_ = false;
  bool settingMemoText_ = false;
  bool readerChoice_ = true;  // false while the edition switch opens Psalm 1
  std::optional<PassageRef> shownPassage_;
  // The first part of search results while memo1 shows it unchanged, waiting
  // for the whole document.
  QTextDocument* firstPart_ = nullptr;
  QHBoxLayout* strip_ = nullptr;
  QSplitter* beside_ = nullptr;  // the text and the panes beside it

  QPushButton* seta1 = nullptr;
  QPushButton* livro_atual = nullptr;
  QPushButton* seta2 = nullptr;
  QComboBox* ComboBox4 = nullptr;
  QToolButton* dl3 = nullptr;
  QToolButton* dl4 = nullptr;
  QToolButton* dl5 = nullptr;
  QToolButton* dl6 = nullptr;
  QPlainTextEdit* memo1 = nullptr;
  QStackedWidget* readingStack_ = nullptr;  // memo1, or the editions side by side
  ParallelColumns* parallel_ = nullptr;
  QListView* ListBox1 = nullptr;
  ListRowsModel* listRows_ = nullptr;
  HitMarker* hitMarker_ = nullptr;
  QAction* CopiarComReferencia = nullptr;
};

}  // namespace lumeira
