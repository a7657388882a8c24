// The link list: splitting links.txt and fetching it from the mirrors over
// HTTP, against a server of the test's own on 127.0.0.1.

#include <gtest/gtest.h>

#include <chrono>

#include "support/local_http_server.h"
#include "web/http_transport.h"
#include "web/link_fetch.h"
#include "web/link_list.h"
#include "web/mirror_table.h"

namespace lumeira {
namespace {

using testing::LocalHttpServer;

// Tests the way from mirror sites to link items: addresses are built from site folders, the
// mirrors are asked in turn over HTTP, and the text that comes back is split into captions and
// addresses. The splitting and mirror table tests work on strings alone. The fetch tests share a
// fixture with a local server, set up the replies first, then fetch and look at the result and the
// server's request log. kValidList is the reply that fills all four items.
const std::string kValidList =
    "Estudo\r\nhttps://estudo.example/\r\nMapas\r\nhttps://mapas.example/\r\n"
    "Grego\r\nhttps://grego.example/\r\nHospedagem\r\nhttps://hospedagem.example/\r\n";

// first is checked against table[0] and last against table[3], so the two items between them are
// not compared.
struct SplitCase {
  const char* name;
  std::string text;
  LinkItem first;
  LinkItem last;  // link41
};

TEST(LinkListSplit, FieldsEndAtEachCrAndStopWhenNoneIsLeft) {
  // Six lines fill three items and leave the fourth empty. An empty line still uses up a field:
  // with "\r\n1\r\n" the caption is empty and "1" remains the address.
  const SplitCase cases[] = {
      {"eight lines",
       kValidList,
       {"Estudo", "https://estudo.example/"},
       {"Hospedagem", "https://hospedagem.example/"}},
      {"six lines", "a\r\n1\r\nb\r\n2\r\nc\r\n3\r\n", {"a", "1"}, {"", ""}},
      {"last line without its line end",
       "a\r\n1\r\nb\r\n2\r\nc\r\n3\r\nd\r\n4",
       {"a", "1"},
       {"d", ""}},
      {"no line break at all", "just some text", {"", ""}, {"", ""}},
      {"empty lines stay empty fields",
       "\r\n1\r\nb\r\n2\r\nc\r\n3\r\n\r\n4\r\n",
       {"", "1"},
       {"", "4"}},
      {"a bare CR skips the byte after it", "a\rX1\r\n", {"a", "1"}, {"", ""}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LinkTable table = LinkTableFromList(c.text);
    EXPECT_EQ(table[0].Caption, c.first.Caption);
    EXPECT_EQ(table[0].Address, c.first.Address);
    EXPECT_EQ(table[3].Caption, c.last.Caption);
    EXPECT_EQ(table[3].Address, c.last.Address);
  }
}

TEST(MirrorTableFile, SiteFoldersGiveListAndFormAddresses) {
  // The second site has spaces around it and a slash at its end, the first has neither; both must
  // give addresses with exactly one slash before links.txt.
  const MirrorTable table = ParseMirrorTable(
      "# our mirrors\r\n\r\nhttps://one.example/links\r\n  https://two.example/b/  \r\n"
      "https://three.example/\r\nhttps://four.example/\r\nhttps://five.example/\r\n");
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].LinksAddress, "https://one.example/links/links.txt");
  EXPECT_EQ(table[0].FormAddress, "https://one.example/links/form.htm");
  EXPECT_EQ(table[1].LinksAddress, "https://two.example/b/links.txt");
  EXPECT_EQ(table[3].FormAddress, "https://four.example/form.htm");
}

// GoogleTest builds a new fixture object for each test, so every test has its own server, routes
// and request log.
class LinkFetchTest : public ::testing::Test {
 protected:
  // Short time-outs keep a hanging mirror from holding the test for long.
  LinkFetchResult Fetch(const std::vector<std::string>& sites) {
    MirrorTable mirrors;
    for (const std::string& site : sites)
      mirrors.push_back({site + "links.txt", site + "form.htm"});
    CurlLinkTransport transport("lumeira", HttpTimeouts{1, 2});
    // The transport lives only for this one call, so no connection is carried over to the next
    // fetch.
    return FetchLinkList(mirrors, transport);
  }
  void Serve(const std::string& folder, LocalHttpServer::Reply reply) {
    server.Serve("/" + folder + "/links.txt", std::move(reply));
  }

  LocalHttpServer server;
};

TEST_F(LinkFetchTest, FirstMirrorWithAValidListIsTheOnlyOneAsked) {
  Serve("a", {200, kValidList});
  Serve("b", {200, kValidList});
  const auto result =
      Fetch({server.Site("a"), server.Site("b"), server.Site("c"), server.Site("d")});
  EXPECT_TRUE(result.Fetched);
  EXPECT_EQ(result.Text, kValidList);
  EXPECT_EQ(result.FormAddress, server.Site("a") + "form.htm");
  // Mirror b is ready with the same list, so only this log can show that it was not asked.
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"/a/links.txt"});
}

TEST_F(LinkFetchTest, AnswerWithoutLineBreakMakesTheNextMirrorBeAsked) {
  // Status 200 and 29 bytes of text are not enough; without a line break the answer is not taken
  // as a list.
  Serve("a", {200, "a list without any line break"});
  Serve("b", {200, kValidList});
  const auto result =
      Fetch({server.Site("a"), server.Site("b"), server.Site("c"), server.Site("d")});
  EXPECT_TRUE(result.Fetched);
  EXPECT_EQ(result.Text, kValidList);
  // The form address follows the mirror whose list was accepted, not the first in the table.
  EXPECT_EQ(result.FormAddress, server.Site("b") + "form.htm");
  EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/a/links.txt", "/b/links.txt"}));
}

TEST_F(LinkFetchTest, UnreachableHangingAndFailingMirrorsArePassedOver) {
  // The third value makes the server hold this request without an answer, so only the client's
  // time-out ends it.
  Serve("hangs", {200, "", true});
  Serve("missing", {404, "Not found\r\nNot found\r\n"});  // an error page is no list
  Serve("good", {200, kValidList});
  const auto started = std::chrono::steady_clock::now();
  const auto result = Fetch({LocalHttpServer::ClosedSite(), server.Site("hangs"),
                             server.Site("missing"), server.Site("good")});
  const auto elapsed = std::chrono::steady_clock::now() - started;
  EXPECT_TRUE(result.Fetched);
  EXPECT_EQ(result.Text, kValidList);
  EXPECT_EQ(result.FormAddress, server.Site("good") + "form.htm");
  // The hanging mirror costs its time-out (2 s here), not a frozen fetch.
  EXPECT_LT(elapsed, std::chrono::seconds(8));
}

TEST_F(LinkFetchTest, TenBytesOrFewerCountAsNotFetched) {
  Serve("ten", {200, "Link\r\nab\r\n"});      // 10 bytes
  Serve("eleven", {200, "Link\r\nabc\r\n"});  // 11 bytes
  EXPECT_FALSE(Fetch({server.Site("ten")}).Fetched);
  // One caption and one address are enough for a fetch to succeed; the list need not fill all four
  // items.
  const auto eleven = Fetch({server.Site("eleven")});
  EXPECT_TRUE(eleven.Fetched);
  EXPECT_EQ(LinkTableFromList(eleven.Text)[0].Address, "abc");
}

TEST_F(LinkFetchTest, NoMirrorAnsweringLeavesTheListNotFetched) {
  const std::string closed = LocalHttpServer::ClosedSite();
  const auto result = Fetch({closed, server.Site("x"), server.Site("y"), server.Site("z")});
  EXPECT_FALSE(result.Fetched);
  EXPECT_TRUE(result.Text.empty());
  // With every mirror failing, the form address is still set, from the last one in the table.
  EXPECT_EQ(result.FormAddress, server.Site("z") + "form.htm");
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(LinkFetchTest, OnlyTheFirst1024BytesAreRead) {
  // The eighth field runs past byte 1024: its end (and its CR) are never seen.
  const std::string longAddress = "https://long.example/" + std::string(1000, 'x');
  // Seven short lines make 21 bytes, so the cut at 1024 falls after 1003 of the 1021 address
  // bytes.
  const std::string list = "a\r\n1\r\nb\r\n2\r\nc\r\n3\r\nd\r\n" + longAddress + "\r\n";
  Serve("long", {200, list});
  const auto result = Fetch({server.Site("long")});
  ASSERT_TRUE(result.Fetched);
  // The cut list still counts as fetched, and its size is exactly the limit.
  EXPECT_EQ(result.Text.size(), kLinkListReadLimit);
  const LinkTable table = LinkTableFromList(result.Text);
  EXPECT_EQ(table[3].Caption, "d");
  EXPECT_EQ(table[3].Address, "");
}

}  // namespace
}  // namespace lumeira
