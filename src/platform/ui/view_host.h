#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "base/program_paths.h"
#include "platform/view_id.h"

class QAction;
class QMenu;
class QMenuBar;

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

// What the window shell offers its views. Texts are Windows-1252, as in the
// engine; status panels count 1..3.
class ViewHost {
 public:
  virtual ~ViewHost() = default;

  virtual Platform& HostPlatform() = 0;
  // The folders of the program's own data and of what the reader saves.
  virtual const ProgramPaths& Paths() const = 0;

  virtual std::string StatusText(int panel) const = 0;
  virtual void SetStatusText(int panel, const std::string& text) = 0;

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
  // Which list the reading view's list shows (12: the Bible itself, 11: the
  // prophecies, 1..10: a reading list, 0: none).
  virtual int ListMode() const = 0;
  virtual void SetListMode(int mode) = 0;

  // Line 1..198 of the interface language file; empty before it is read.
  virtual const std::string& UiText(int line) const = 0;

  // Runs every view's ApplyLanguage / ApplyEdition, in the order the views
  // were added (the reading view last: its edition ends by opening Psalm 1).
  virtual void LanguageChanged() = 0;
  virtual void EditionChanged() = 0;

  virtual void AddStartupStep(StartupStep step, std::function<void()> action) = 0;
  // A warning that belongs to the start-up (a folder that could not be made,
  // a data file missing): shown once the window is the reader's window, not
  // over the splash; at once when it is already.
  virtual void AddStartupNotice(const std::string& message) = 0;

  // The menu bar, and a menu or menu item of it by object name (nullptr when
  // there is none). Views connect the items that open or serve them.
  virtual QMenuBar* MenuBar() = 0;
  virtual QAction* MenuAction(const char* name) = 0;
  virtual QMenu* Menu(const char* name) = 0;

  // The tool strip Panel1: a view whose button sits there creates it with
  // this parent (at its form position).
  virtual QWidget* ToolStrip() = 0;

  // The text panes "memo1" (QPlainTextEdit), "memo2", "memo3" and "RichEdit1"
  // (QTextEdit), for what attaches to every pane: find in text, the dictionary
  // hover, the context menu and the inline expansion; and "memoParalelo"
  // (QTextEdit), the editions side by side. nullptr for other names.
  virtual QWidget* Pane(const std::string& name) = 0;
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

 protected:
  ViewHost& Host() { return host_; }
  const ViewHost& Host() const { return host_; }

 private:
  ViewHost& host_;
};

}  // namespace lumeira
