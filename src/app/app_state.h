#pragma once

#include <string>
#include <vector>

#include "app/views.h"
#include "base/program_paths.h"
#include "i18n/language_state.h"
#include "mail/mail_panel.h"
#include "navigation/navigation_state.h"
#include "notes/notes_store.h"
#include "scripture/scripture_state.h"
#include "search/search_state.h"
#include "strongs/strong_library.h"
#include "study/study_state.h"
#include "web/web_panel.h"

namespace lumeira {

// The program's one instance of every piece of state, owned by the main window
// (or by a command-line tool, or a test): one part per subsystem. Core
// operations take just the parts they need. All texts are Windows-1252.
struct AppState {
  ProgramPaths Paths;  // where the program reads and writes its files

  ScriptureStore Scripture;
  SearchState Search;
  NavigationState Navigation;
  LanguageState Language;
  StudyState Study;
  StrongsState Strongs;
  NotesState Notes;
  WebPanelState Web;
  MailPanel Mail;
  ViewState Views;
};

// What the start-up loader found: the messages to show once the window is the
// reader's window (missing or unreadable data files, folders it could not
// make), and whether the folders of the saved searches and of the display
// preferences are there to use.
struct LoadReport {
  std::vector<std::string> Messages;
  bool SavedSearchesFolder = true;
  bool PreferencesFolder = true;
  // The reader's own folder that cannot be made (a read-only home): nothing
  // can be saved, which is said once instead of folder by folder. Empty when
  // both folders are there.
  std::string UnwritableFolder;
};

// The start-up loader: the data files (see scripture's LoadData), the folders
// Pesquisa and Font, then the whole Bible as the search scope and the book
// list in the list box. Nothing it meets stops it: a folder it cannot make
// (a file of that name, say) is one message, and the program goes on without
// what the folder holds.
LoadReport LoadData(AppState& state);

}  // namespace lumeira
