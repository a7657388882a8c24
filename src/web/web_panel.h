#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "web/link_fetch.h"
#include "web/link_list.h"

namespace lumeira {

// Local pages of the program directory.
inline constexpr const char* kWaitingPage = "aguarde.htm";  // while the list is fetched
inline constexpr const char* kOfflinePage = "sol.htm";      // off line, and after a fetch
inline constexpr const char* kHelpPagePortuguese = "ajuda_p.html";
inline constexpr const char* kHelpPageEnglish = "ajuda_i.html";
inline constexpr const char* kHelpPageSpanish = "ajuda_e.html";

// The web panel's state for the whole run.
struct WebPanelState {
  LinkTable Links = DesignLinkTable();
  bool LinkListFetched = false;
  // A fetch is on its way (it runs beside the window, not in it).
  bool FetchRunning = false;
  // The pages that end a fetch are still wanted: nothing else was opened since
  // the fetch began (a help page or a typed address must not be replaced when
  // the fetch finishes behind it).
  bool FetchPagesWanted = false;
  // Once shown, the four link items stay visible.
  bool LinkItemsVisible = false;
  // Off line: set when the panel opens without a connection, never cleared.
  bool OfflineMark = false;
  std::string LastSeenAddress;
};

// What opening the panel does besides bringing it forward and merging the
// address history, which happen at every opening.
struct PanelOpening {
  bool ShowOfflinePage = false;  // no connection: sol.htm
  bool FetchList = false;        // not fetched yet (or failed) and on line
  bool SetOfflineMark = false;   // no connection: the mark and off-line mode
};

PanelOpening PlanPanelOpening(const WebPanelState& state, bool connected);

// A fetch starts: returns the waiting page to open.
std::string BeginLinkFetch(WebPanelState& state, const std::string& appDir);

// The reader (or a menu item) opened a page of their own while a fetch runs.
void NoteOtherNavigation(WebPanelState& state);

// Applies a finished fetch: the link items take the list's captions and
// addresses when it was fetched; they become visible when a page is shown (or
// due) in the panel; returns the pages to open, in order: sol.htm, then the
// form.htm of the last mirror tried when the list was fetched. Nothing is
// opened when the reader went elsewhere meanwhile.
std::vector<std::string> FinishLinkFetch(WebPanelState& state, const LinkFetchResult& result,
                                         bool pageShownOrDue, const std::string& appDir);

// Off line only local content may load: files of this machine and the
// browser's own blank and inline documents.
bool OpenableOffline(std::string_view address);

}  // namespace lumeira
