/*
 * Decides what the web panel does when it opens and through the life of a link fetch, working only
 * on the WebPanelState it is given. BeginLinkFetch raises two flags, and FinishLinkFetch lowers
 * both. NoteOtherNavigation, called in between, withdraws only the closing pages, so the fetched
 * links are still stored.
 */
#include "web/web_panel.h"

#include <algorithm>
#include <array>

#include "base/folding.h"

namespace lumeira {

PanelOpening PlanPanelOpening(const WebPanelState& state, bool connected) {
  PanelOpening opening;
  opening.ShowOfflinePage = !connected;
  // FetchRunning holds back a second fetch when the panel is reopened before the first has
  // finished.
  opening.FetchList = connected && !state.LinkListFetched && !state.FetchRunning;
  opening.SetOfflineMark = !connected;
  return opening;
}

std::string BeginLinkFetch(WebPanelState& state, const std::string& appDir) {
  state.FetchRunning = true;
  state.FetchPagesWanted = true;
  return appDir + kWaitingPage;
}

void NoteOtherNavigation(WebPanelState& state) {
  state.FetchPagesWanted = false;
}

std::vector<std::string> FinishLinkFetch(WebPanelState& state, const LinkFetchResult& result,
                                         bool pageShownOrDue, const std::string& appDir) {
  state.FetchRunning = false;
  if (result.Fetched) {
    state.LinkListFetched = true;
    state.Links = LinkTableFromList(result.Text);
  }
  if (pageShownOrDue) state.LinkItemsVisible = true;
  if (!state.FetchPagesWanted) return {};
  state.FetchPagesWanted = false;
  std::vector<std::string> pages{appDir + kOfflinePage};
  if (result.Fetched && !result.FormAddress.empty()) pages.push_back(result.FormAddress);
  return pages;
}

bool OpenableOffline(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string scheme = LowerAscii(address.substr(0, colon));
  constexpr std::array<std::string_view, 4> kLocal = {"file", "about", "data", "qrc"};
  return std::find(kLocal.begin(), kLocal.end(), scheme) != kLocal.end();
}

}  // namespace lumeira
