#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/program_paths.h"
#include "platform/view_id.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QTextEdit;

namespace lumeira {

class Platform;

// The start-up sequence, in the order it runs. The loader's two steps run
// whenever the data are first loaded (the first tick, or an earlier view
// switch); the others run once, at the first tick. A view registers what it
// has to do at a step; steps of one kind run in the order they were added.
enum class StartupStep {
  RestoreSavedSearches,  // data files read, before the reading view comes forward
  DisplayPreferences,    // the loader's last step: tool strip and menus shown
  LanguageAndEdition,    // the stored choices read, the language and the edition applied
  EditionApplied,        // after the edition is applied
  WaitingPage,           // the web panel's waiting page
  ReadingList,           // the reading list shown at start
  LinkFetch,             // the link list, when the machine is on line
};

// The three panels of the status bar.
enum class StatusPanel {
  DictionaryLabel = 1,  // names the panel beside it
  Dictionary = 2,       // the dictionary entry under the pointer; a click opens it whole
  Summary = 3,          // what the view in front shows: a list's title, a search's count
};

// The entries of the menu bar, in the order the bar shows them. Each view
// makes the menus and items it serves; the shell keeps them in this order and
// shows them once the data are loaded.
enum class MenuPlace {
  SelfHelp,     // "ajuda", the first reading lists
  GodsPlan,     // "plano"
  FamousTexts,  // "textos"
  Prophecies,   // "prof"
  Notes,        // "editor"
  Bookmarks,    // the reader's marked passages
  Help,         // "ajudap"
  Internet,     // "Internet1"
  Reading,      // "Leitura": print, the PDF file, full screen
};

// The text panes of the window, for what attaches to every pane: find in
// text, the dictionary hover, the context menu, the inline expansion and the
// display preferences.
struct TextPanes {
  QPlainTextEdit* Reading = nullptr;  // memo1
  QTextEdit* Prophecy = nullptr;      // memo2
  QTextEdit* Fulfilment = nullptr;    // memo3
  QTextEdit* Notes = nullptr;         // RichEdit1
  // memoParalelo, the editions side by side in memo1's place; not in All():
  // what it shares with memo1 (the dictionary hover, the context menu)
  // attaches to it by name.
  QTextEdit* Parallel = nullptr;
  // memoComentario, the commentary beside the text; not in All() either.
  QTextEdit* Commentary = nullptr;

  // In the order above.
  std::array<QWidget*, 4> All() const;
};

// A notice in a bar across the window, under the tool strip: said without a
// dialog, while the reader goes on. Its text is a line of the language file
// (followed by Detail), redrawn when the interface language changes.
struct Notice {
  // The notice's name; a notice whose name the reader has asked not to be
  // told again of is not shown, and a notice shown already is not doubled.
  std::string Key;
  int TextLine = 0;
  std::string Detail;  // Windows-1252, after the line and a blank
  // A button with this line's text runs Action (none when 0).
  int ActionLine = 0;
  std::function<void()> Action;
  // Offers "don't tell me again", which the configuration folder keeps.
  bool MayBeSilenced = false;
};

// The time and date texts of the clock in the window's caption, as it shows
// them (Windows-1252).
struct CaptionClockTexts {
  std::string Time;
  std::string Date;
};

// What the window shell offers its views. Texts are Windows-1252, as in the
// engine.
class ViewHost {
 public:
  virtual ~ViewHost() = default;

  virtual Platform& HostPlatform() = 0;
  // The folders of the program's own data and of what the reader saves.
  virtual const ProgramPaths& Paths() const = 0;

  // The one way a view writes to the status bar. A hint (plain text, shown
  // as laid out) becomes the panel's tool tip; without one the tool tip stays.
  // The dictionary panel ends a text wider than itself in "...".
  virtual std::string StatusText(StatusPanel panel) const = 0;
  virtual void SetStatusText(StatusPanel panel, const std::string& text,
                             const std::string& hint = {}) = 0;
  // A status text in the interface language, made by say: when the language
  // changes while the panel still shows it, say makes it again.
  virtual void SayStatusText(StatusPanel panel, std::function<std::string()> say) = 0;
  // What a click on a status panel does.
  virtual void OnStatusPanelClick(StatusPanel panel, std::function<void()> action) = 0;

  // The one way to bring the reading view forward (loads the data first when
  // they are not loaded yet).
  virtual void ShowReadingView() = 0;
  // Brings another view forward with the back-button rules. False when the
  // prophecy or notes view was in front already (the opener stops there).
  virtual bool OpenOtherView(ViewId view) = 0;
  // Back to the reading view with what it showed when another view took its
  // place: its status text and the state of the list copy dl4.
  virtual void ReturnToReadingView() = 0;
  // The view in front (None before the data are loaded).
  virtual ViewId CurrentView() const = 0;
  // Which list the reading view's list shows.
  virtual ShownList CurrentList() const = 0;
  virtual void SetShownList(ShownList list) = 0;

  // Line 1..198 of the interface language file; empty before it is read.
  virtual const std::string& UiText(int line) const = 0;

  // What the caption clock shows now (empty before its first tick).
  virtual CaptionClockTexts CaptionClock() const = 0;

  // Runs every view's ApplyLanguage / ApplyEdition, in the order the views
  // were added (the reading view last: its edition ends by opening Psalm 1).
  virtual void LanguageChanged() = 0;
  virtual void EditionChanged() = 0;

  virtual void AddStartupStep(StartupStep step, std::function<void()> action) = 0;
  // A warning that belongs to the start-up (a folder that could not be made,
  // a data file missing): shown once the window is the reader's window, not
  // over the splash; at once when it is already.
  virtual void AddStartupNotice(const std::string& message) = 0;
  // Shows a notice in the window's notice bar (see Notice).
  virtual void ShowNotice(Notice notice) = 0;

  // A menu, or an item on the bar itself, with its form name, at its place on
  // the menu bar. The view that asks sets its texts and connects it.
  virtual QMenu* AddMenu(MenuPlace place, const char* name) = 0;
  virtual QAction* AddMenuItem(MenuPlace place, const char* name) = 0;
  // The menu at a place (nullptr before its view has added it), for a view
  // that adds an item to another view's menu.
  virtual QMenu* MenuAt(MenuPlace place) = 0;

  // The tool strip Panel1: a view whose button sits there creates it with
  // this parent (at its form position).
  virtual QWidget* ToolStrip() = 0;
  // The bar of notices under the tool strip (for a view that gives the whole
  // window to the text).
  virtual QWidget* NoticeBar() = 0;

  // The text panes, and the lists whose font and background the reader sets
  // with the list buttons (ListBox1, ListBox2, ListBox3, listbox4). Both are
  // complete once every view exists (from AttachToPanes on).
  virtual TextPanes Panes() const = 0;
  virtual std::vector<QWidget*> StyledLists() const = 0;
};

// Base of every view and strip of the window. The constructor creates the
// controls with their form object names, connects them through
// GuardedConnect and registers the view's start-up steps with the host.
class View : public QWidget {
 public:
  View(ViewHost& host, QWidget* parent = nullptr) : QWidget(parent), host_(host) {}

  // After every switch of the interface language: the view sets its own
  // captions and hints from the language file.
  virtual void ApplyLanguage() {}
  // After every switch of the Bible edition.
  virtual void ApplyEdition() {}
  // Once, after every view of the window exists.
  virtual void AttachToPanes() {}
  // Before the window closes: false keeps it open (the view has asked the
  // reader and the reader chose to stay).
  virtual bool ConfirmClose() { return true; }

 protected:
  ViewHost& Host() { return host_; }
  const ViewHost& Host() const { return host_; }

 private:
  ViewHost& host_;
};

}  // namespace lumeira
