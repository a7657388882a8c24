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
  NotesState Notes;
  WebPanelState Web;
  MailPanel Mail;
  ViewState Views;
};

// The start-up loader: the data files (see scripture's LoadData), the folders
// Pesquisa and Font, then the whole Bible as the search scope and the book
// list in the list box. Returns the messages for missing data files.
std::vector<std::string> LoadData(AppState& state);

}  // namespace lumeira
