// What opening the web panel does, how a finished fetch changes the link items
// and the pages, and what may load while off line.

#include <gtest/gtest.h>

#include "support/local_http_server.h"
#include "web/http_transport.h"
#include "web/web_panel.h"

namespace lumeira {
namespace {

using testing::LocalHttpServer;

// Tests the rules of the web panel, held in a WebPanelState that plain functions read and change.
// BeginLinkFetch comes first and gives the waiting page; FinishLinkFetch then takes the result,
// updates the links and flags, and returns the pages to open, in order. PlanPanelOpening reads the
// same state, so the end of one fetch decides whether the next opening fetches again. One test
// puts the local server and the curl transport between these steps, while the other fetch tests
// pass results written by hand.
const std::string kAppDir = "/opt/lumeira/";

TEST(WebPanelOpening, FetchesOnlyOnLineAndUntilAListArrived) {
  struct Case {
    const char* name;
    bool connected, fetched, running;
    PanelOpening expected;
  };
  // The middle value of expected is FetchList. It is true only when connected with neither a list
  // fetched nor a fetch running; off line the outcome is the same whether or not a list arrived
  // earlier.
  const Case cases[] = {
      {"first opening on line", true, false, false, {false, true, false}},
      {"after a successful fetch", true, true, false, {false, false, false}},
      {"while a fetch runs", true, false, true, {false, false, false}},
      {"off line", false, false, false, {true, false, true}},
      {"off line after a fetch", false, true, false, {true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WebPanelState state;
    state.LinkListFetched = c.fetched;
    state.FetchRunning = c.running;
    const PanelOpening opening = PlanPanelOpening(state, c.connected);
    EXPECT_EQ(opening.ShowOfflinePage, c.expected.ShowOfflinePage);
    EXPECT_EQ(opening.FetchList, c.expected.FetchList);
    EXPECT_EQ(opening.SetOfflineMark, c.expected.SetOfflineMark);
  }
}

TEST(WebPanelFetch, FetchedListSetsTheItemsAndEndsOnTheMirrorsForm) {
  WebPanelState state;
  EXPECT_EQ(BeginLinkFetch(state, kAppDir), "/opt/lumeira/aguarde.htm");
  LinkFetchResult result{true, "A\r\nhttps://a/\r\nB\r\nhttps://b/\r\nC\r\nhttps://c/\r\n",
                         "https://mirror/form.htm"};
  const auto pages = FinishLinkFetch(state, result, true, kAppDir);
  // Order matters: the local page comes first, and the form of the mirror that answered is the
  // last page opened.
  EXPECT_EQ(pages, (std::vector<std::string>{"/opt/lumeira/sol.htm", "https://mirror/form.htm"}));
  EXPECT_TRUE(state.LinkListFetched);
  EXPECT_FALSE(state.FetchRunning);
  EXPECT_TRUE(state.LinkItemsVisible);
  EXPECT_EQ(state.Links[1].Caption, "B");
  EXPECT_EQ(state.Links[1].Address, "https://b/");
  // A six-line list leaves the fourth item without caption and address.
  EXPECT_EQ(state.Links[3].Caption, "");
  EXPECT_EQ(state.Links[3].Address, "");
}

TEST(WebPanelFetch, FailedFetchKeepsTheDesignItemsAndIsTriedAgain) {
  WebPanelState state;
  BeginLinkFetch(state, kAppDir);
  const auto pages =
      FinishLinkFetch(state, {false, "", "https://mirror4/form.htm"}, false, kAppDir);
  EXPECT_EQ(pages, std::vector<std::string>{"/opt/lumeira/sol.htm"});
  EXPECT_FALSE(state.LinkListFetched);
  EXPECT_FALSE(state.LinkItemsVisible);  // no page was shown or due in the panel
  // The caption comes from the state's initial items, which a failed fetch does not overwrite.
  EXPECT_EQ(state.Links[3].Caption, "Hospedagem");
  EXPECT_EQ(state.Links[3].Address, "");
  // This needs both flags to be false: if FetchRunning were still set after the failure, no later
  // opening would fetch again.
  EXPECT_TRUE(PlanPanelOpening(state, true).FetchList);
}

TEST(WebPanelFetch, PageOpenedMeanwhileIsNotReplacedWhenTheFetchEnds) {
  WebPanelState state;
  BeginLinkFetch(state, kAppDir);
  // The call falls between begin and finish, so the finish returns no pages to open. The list
  // itself is still taken over, as the link checked below shows.
  NoteOtherNavigation(state);  // say, a help page
  const auto pages = FinishLinkFetch(state, {true, "A\r\nhttps://a/\r\n", "f"}, true, kAppDir);
  EXPECT_TRUE(pages.empty());
  EXPECT_TRUE(state.LinkListFetched);
  EXPECT_EQ(state.Links[0].Address, "https://a/");
}

TEST(WebPanelFetch, AfterASuccessfulFetchOpeningAgainLoadsNothing) {
  LocalHttpServer server;
  server.Serve(
      "/m1/links.txt",
      {200, "A\r\nhttps://a/\r\nB\r\nhttps://b/\r\nC\r\nhttps://c/\r\nD\r\nhttps://d/\r\n"});
  const MirrorTable mirrors = {{server.Site("m1") + "links.txt", server.Site("m1") + "form.htm"}};
  WebPanelState state;

  std::vector<std::string> opened;
  const PanelOpening first = PlanPanelOpening(state, true);
  // The rest of the test makes sense only if a fetch is due, hence an assertion that stops here.
  ASSERT_TRUE(first.FetchList);
  opened.push_back(BeginLinkFetch(state, kAppDir));
  CurlLinkTransport transport("lumeira", HttpTimeouts{1, 2});
  for (const auto& page :
       FinishLinkFetch(state, FetchLinkList(mirrors, transport), true, kAppDir)) {
    opened.push_back(page);
  }
  // The three are the waiting page, the local page and the mirror's form.
  EXPECT_EQ(opened.size(), 3u);
  EXPECT_EQ(state.Links[3].Address, "https://d/");

  const PanelOpening second = PlanPanelOpening(state, true);
  EXPECT_FALSE(second.FetchList);
  EXPECT_FALSE(second.ShowOfflinePage);
  // The log still holds the one request of the first opening.
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(WebPanelOffline, OnlyLocalContentMayLoad) {
  struct Case {
    const char* address;
    bool openable;
  };
  // Only the start of the address counts, and its case does not: "FILE:" passes, while "file:" at
  // the end of an https address does not help. An address without a scheme is refused as well.
  const Case cases[] = {
      {"file:///opt/lumeira/ajuda_p.html", true},
      {"FILE:///opt/lumeira/sol.htm", true},
      {"about:blank", true},
      {"data:text/html,<p>x</p>", true},
      {"http://www.example.org/", false},
      {"https://www.example.org/file:", false},
      {"ftp://files.example.org/", false},
      {"www.example.org", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(OpenableOffline(c.address), c.openable);
  }
}

}  // namespace
}  // namespace lumeira
