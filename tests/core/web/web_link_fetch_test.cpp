// The link list: splitting links.txt and fetching it from the mirrors over
// HTTP, against a server of the test's own on 127.0.0.1.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

#include <map>

#include "support/local_http_server.h"
#include "web/http_transport.h"
#include "web/link_fetch.h"
#include "web/link_list.h"
#include "web/mirror_table.h"

namespace lumeira {
namespace {

using testing::LocalHttpServer;

// Tests how a link list is split into a table, how mirror addresses are built, and how the fetch
// asks mirrors in turn until one gives an acceptable list. LinkFetchTest runs the fetch through a
// real CurlLinkTransport against a local HTTP server, whose request log shows which mirrors were
// asked and in what order. The redirect test adds LocalHttpsServer, a Python child process with a
// certificate made on the spot. kValidList holds four pairs of caption and address, each line
// ended by CR LF.
const std::string kValidList =
    "Estudo\r\nhttps://estudo.example/\r\nMapas\r\nhttps://mapas.example/\r\n"
    "Grego\r\nhttps://grego.example/\r\nHospedagem\r\nhttps://hospedagem.example/\r\n";

// Only the first and the fourth item are compared; last stands for table[3] even when the list is
// too short to reach it.
struct SplitCase {
  const char* name;
  std::string text;
  LinkItem first;
  LinkItem last;  // link41
};

TEST(LinkListSplit, FieldsEndAtEachCrAndStopWhenNoneIsLeft) {
  // A field ends at a CR and the next starts two bytes later, whatever the skipped byte is: in
  // "a\rX1\r\n" the X is lost and the address is "1". In "d\r\n4" the caption d is complete, but 4
  // has no CR after it, so the fourth address stays empty.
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
  // The comment and the blank line are skipped, spaces around an address are trimmed, and a
  // missing final slash is added, as for one.example/links. Five sites are given but the table
  // stops at four.
  const MirrorTable table = ParseMirrorTable(
      "# our mirrors\r\n\r\nhttps://one.example/links\r\n  https://two.example/b/  \r\n"
      "https://three.example/\r\nhttps://four.example/\r\nhttps://five.example/\r\n");
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].LinksAddress, "https://one.example/links/links.txt");
  EXPECT_EQ(table[0].FormAddress, "https://one.example/links/form.htm");
  EXPECT_EQ(table[1].LinksAddress, "https://two.example/b/links.txt");
  EXPECT_EQ(table[3].FormAddress, "https://four.example/form.htm");
}

class LinkFetchTest : public ::testing::Test {
 protected:
  // Short time-outs keep a hanging mirror from holding the test for long.
  LinkFetchResult Fetch(const std::vector<std::string>& sites) {
    // The file names are simply appended, so each site must end with a slash. The order of the
    // sites is the order in which the mirrors are tried.
    MirrorTable mirrors;
    for (const std::string& site : sites)
      mirrors.push_back({site + "links.txt", site + "form.htm"});
    CurlLinkTransport transport("lumeira", HttpTimeouts{1, 2});
    return FetchLinkList(mirrors, transport);
  }
  void Serve(const std::string& folder, LocalHttpServer::Reply reply) {
    // Only links.txt gets a route; the form address is carried in the result and not requested by
    // the fetch.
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
  // A single logged request shows that the fetch stopped at the first valid list, although b had
  // one too.
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"/a/links.txt"});
}

TEST_F(LinkFetchTest, AnswerWithoutLineBreakMakesTheNextMirrorBeAsked) {
  // This text is 29 bytes, well over the minimum length, so it is the missing line break that
  // rules it out.
  Serve("a", {200, "a list without any line break"});
  Serve("b", {200, kValidList});
  const auto result =
      Fetch({server.Site("a"), server.Site("b"), server.Site("c"), server.Site("d")});
  EXPECT_TRUE(result.Fetched);
  EXPECT_EQ(result.Text, kValidList);
  EXPECT_EQ(result.FormAddress, server.Site("b") + "form.htm");
  EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/a/links.txt", "/b/links.txt"}));
}

TEST_F(LinkFetchTest, UnreachableHangingAndFailingMirrorsArePassedOver) {
  Serve("hangs", {200, "", true});
  // The body has line breaks and is 22 bytes long, so only the status 404 can rule it out.
  Serve("missing", {404, "Not found\r\nNot found\r\n"});  // an error page is no list
  Serve("good", {200, kValidList});
  // The steady clock is not moved by changes to the system time, which could otherwise upset the
  // limit below.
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
  // Each fetch gets a single mirror, so no later one can hide the refusal of the ten-byte answer.
  EXPECT_FALSE(Fetch({server.Site("ten")}).Fetched);
  const auto eleven = Fetch({server.Site("eleven")});
  EXPECT_TRUE(eleven.Fetched);
  EXPECT_EQ(LinkTableFromList(eleven.Text)[0].Address, "abc");
}

TEST_F(LinkFetchTest, NoMirrorAnsweringLeavesTheListNotFetched) {
  const std::string closed = LocalHttpServer::ClosedSite();
  const auto result = Fetch({closed, server.Site("x"), server.Site("y"), server.Site("z")});
  EXPECT_FALSE(result.Fetched);
  EXPECT_TRUE(result.Text.empty());
  // Even a failed fetch names a form address, that of the last mirror tried.
  EXPECT_EQ(result.FormAddress, server.Site("z") + "form.htm");
  // The closed site is not this server, so only x, y and z reach the log; having no route, they
  // give no list.
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(LinkFetchTest, OnlyTheFirst1024BytesAreRead) {
  // The eighth field runs past byte 1024: its end (and its CR) are never seen.
  const std::string longAddress = "https://long.example/" + std::string(1000, 'x');
  // The seven short lines take 21 bytes and the address 1021, so with its line end the list is
  // 1044 bytes. The first 1024 hold only 1003 bytes of the address, and without a CR that field
  // stays empty.
  const std::string list = "a\r\n1\r\nb\r\n2\r\nc\r\n3\r\nd\r\n" + longAddress + "\r\n";
  Serve("long", {200, list});
  const auto result = Fetch({server.Site("long")});
  ASSERT_TRUE(result.Fetched);
  EXPECT_EQ(result.Text.size(), kLinkListReadLimit);
  const LinkTable table = LinkTableFromList(result.Text);
  EXPECT_EQ(table[3].Caption, "d");
  EXPECT_EQ(table[3].Address, "");
}

// An https server of the test's own (tests/support/tls_http_server.py) with a
// certificate made for it; it stops when the test closes its input.
class LocalHttpsServer {
 public:
  // Routes: path -> {status, Location for a 3xx or the body}.
  explicit LocalHttpsServer(const std::map<std::string, std::pair<int, std::string>>& routes) {
    cert_ = dir_.File("cert.pem");
    const std::string key = dir_.File("key.pem");
    const std::string make =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj "
        "/CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        key + "' -out '" + cert_ + "' >/dev/null 2>&1";
    // Every early return leaves port_ at 0, so Running() is false and the test can stop with a
    // clear message.
    if (std::system(make.c_str()) != 0) return;
    std::string json = "{";
    for (const auto& [path, route] : routes) {
      // A length above 1 means that a route already follows the opening brace, so a comma is due.
      // One route looks like "/safe/links.txt":[200,"..."].
      if (json.size() > 1) json += ",";
      json += Quoted(path) + ":[" + std::to_string(route.first) + "," + Quoted(route.second) + "]";
    }
    json += "}";
    int input[2];
    int output[2];
    // The first pipe carries no data, its closing tells the child to stop; the second brings back
    // the line with the port.
    if (::pipe(input) != 0 || ::pipe(output) != 0) return;
    pid_ = ::fork();
    // The child must close its copy of input[1], or its own standard input would never reach end
    // of file.
    if (pid_ == 0) {
      ::dup2(input[0], 0);
      ::dup2(output[1], 1);
      ::close(input[1]);
      ::close(output[0]);
      // execl returns only on failure. The child then leaves through _exit, which skips the exit
      // handlers inherited from the test process.
      const std::string script = LUMEIRA_TESTS_DIR "/support/tls_http_server.py";
      ::execl("/usr/bin/python3", "python3", script.c_str(), cert_.c_str(), key.c_str(),
              json.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    input_ = input[1];
    FILE* out = ::fdopen(output[0], "r");
    char line[32] = {};
    // fgets waits until the child has written its port or closed its output, so the port is known
    // when the constructor returns. Text that is no number gives 0, which counts as not running.
    if (out != nullptr && std::fgets(line, sizeof line, out) != nullptr) port_ = std::atoi(line);
    if (out != nullptr) std::fclose(out);
  }
  ~LocalHttpsServer() {
    if (input_ >= 0) ::close(input_);
    // The test on pid_ matters: kill with -1, the value before or after a failed fork, would
    // signal every process it may reach. waitpid then collects the child so that no zombie stays
    // behind.
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  // A copy would close the same descriptor and signal the same process a second time.
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

  bool Running() const { return port_ > 0; }
  std::string Address(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
  }
  const std::string& Certificate() const { return cert_; }

 private:
  static std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
      if (c == '\r') {
        quoted += "\\r";
      } else if (c == '\n') {
        quoted += "\\n";
      } else {
        // A quote or backslash gets a backslash in front, as JSON asks. Control characters other
        // than CR and LF pass unchanged, so a route must not contain them.
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
      }
    }
    return quoted + "\"";
  }

  // Declared first and therefore destroyed last; by then the destructor body has already waited
  // for the child that uses the certificate and key.
  testing::TempDir dir_;
  std::string cert_;
  pid_t pid_ = -1;
  int input_ = -1;
  int port_ = 0;
};

TEST_F(LinkFetchTest, RedirectsAreFollowedButNeverFromHttpsToHttp) {
  // The plain server has a valid list ready, so following the redirect to it would succeed and
  // also show in its log.
  server.Serve("/plain/links.txt", {200, kValidList});
  const std::string plain = server.Site("plain") + "links.txt";
  // The Location of /across is a bare path, which is resolved against the https server itself.
  LocalHttpsServer secure({
      {"/down/links.txt", {302, plain}},
      {"/across/links.txt", {301, "/safe/links.txt"}},
      {"/safe/links.txt", {200, kValidList}},
  });
  ASSERT_TRUE(secure.Running()) << "the https server of the test did not start";
  struct Case {
    const char* name;
    std::string address;
    bool fetched;
  };
  const Case cases[] = {
      {"https to http is refused", secure.Address("/down/links.txt"), false},
      {"https to https is followed", secure.Address("/across/links.txt"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurlLinkTransport transport("lumeira", HttpTimeouts{2, 4});
    // The certificate is self-signed, so without this call both cases would fail and the refusal
    // would prove nothing about redirects.
    transport.TrustCertificates(secure.Certificate());
    const auto answer = transport.ReadStart(c.address, kLinkListReadLimit);
    EXPECT_EQ(answer.has_value(), c.fetched);
    // EXPECT_EQ does not end the test, so answer is checked again before it is dereferenced.
    if (c.fetched && answer) {
      EXPECT_EQ(*answer, kValidList);
    }
  }
  // The plain server was never asked: the list did not go out in clear.
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace lumeira
