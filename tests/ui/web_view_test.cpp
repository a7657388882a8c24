// The web panel in the real window: the browser made only when the panel is
// first shown, the link list fetched beside the window from a local server,
// the off-line mode, the address box and the help pages.

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSignalSpy>

#include "support/local_http_server.h"
#include "ui_test_support.h"
#include "web/address_history.h"
#include "web/ui/web_browser.h"
#include "web/ui/web_view.h"
#include "web_test_support.h"

using lumeira::MainWindow;
using lumeira::testing::LocalHttpServer;
using namespace lumeira::uitest;
using namespace lumeira::webtest;

class WebViewTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpFetchesTheListBesideTheWindow();
  void offLineOnlyLocalPagesOpen();
  void helpItemsOpenTheirPageWhateverTheLanguage();
  void addressBoxOffersTheHistoryAndOpensTypedAddresses();
  void pagesGetNoWindowsAndSaveNoFilesButSaySo();
};

void WebViewTest::startUpFetchesTheListBesideTheWindow() {
  LocalHttpServer server;
  server.Serve("/m2/links.txt", {200, SixLineList(server)});
  server.Serve("/estudo/", {200, "<html><body>estudo</body></html>"});
  server.Serve("/m2/form.htm", {200, "<html><body>form</body></html>"});
  ProgramDir program;
  AddPages(program);
  program.Write("mirrors.txt", "http://127.0.0.1:1/m1/\r\n" + server.Site("m2") + "\r\n");
  program.platform.Connected = true;
  program.Start();

  // Start-up neither waits for the list nor makes the browser.
  QVERIFY(!program.Shown("Panel6"));
  QVERIFY(Browser(program) == nullptr);
  QTRY_VERIFY_WITH_TIMEOUT(program.Child<QAction>("Link11")->isVisible(), 20000);
  QCOMPARE(program.Child<QAction>("Link11")->text(), U("Estudo"));
  QCOMPARE(program.Child<QAction>("Link31")->text(), U("Grego && Hebraico"));
  QCOMPARE(program.Child<QAction>("link41")->text(), QString());

  // The first opening shows the page that ended the fetch: the mirror's form.
  program.OpenMenu("Internet1");
  QVERIFY(program.Shown("Panel6"));
  QVERIFY(LoadsPage(program, "/m2/form.htm"));
  const auto asked = [&](const std::string& path) {
    const auto requests = server.Requests();
    return std::count(requests.begin(), requests.end(), path);
  };
  QCOMPARE(asked("/m2/links.txt"), 1);
  QTRY_COMPARE_WITH_TIMEOUT(asked("/m2/form.htm"), 1, kPageLoad);

  // Later openings load nothing.
  program.OpenMenu("Internet1");
  QTest::qWait(300);
  QCOMPARE(asked("/m2/links.txt"), 1);
  QCOMPARE(asked("/m2/form.htm"), 1);

  // A link item opens its address.
  program.Trigger("Link11");
  QVERIFY(LoadsPage(program, "/estudo/"));
}

void WebViewTest::offLineOnlyLocalPagesOpen() {
  ProgramDir program;
  AddPages(program);
  program.platform.Connected = false;
  program.Start();
  QVERIFY(Browser(program) == nullptr);

  program.OpenMenu("Internet1");
  auto* offLine = program.Child<QCheckBox>("CheckBox1");
  QVERIFY(offLine->isChecked());
  QVERIFY(!offLine->isEnabled());
  QVERIFY(LoadsPage(program, "/sol.htm"));
  QVERIFY(!program.Child<QAction>("Link11")->isVisible());

  // A remote address is refused and the off-line page stands for it.
  LocalHttpServer server;
  server.Serve("/page", {200, "<html><body>remote</body></html>"});
  auto* box = program.Child<QComboBox>("ComboBox1");
  box->setEditText(QString::fromStdString(program.AppDir() + "ajuda_p.html"));
  program.Click("dlb");
  QVERIFY(LoadsPage(program, "/ajuda_p.html"));
  box->setEditText(QString::fromStdString(server.Site("page")).chopped(1));
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  QVERIFY(LoadsPage(program, "/sol.htm"));
  QVERIFY(server.Requests().empty());
}

void WebViewTest::helpItemsOpenTheirPageWhateverTheLanguage() {
  ProgramDir program;
  AddPages(program);
  program.Write("lang.txt", "1\r\n");  // Portuguese interface
  program.Start();
  program.Trigger("English1");
  QVERIFY(program.Shown("Panel6"));
  QVERIFY(LoadsPage(program, "/ajuda_i.html"));
  QTRY_COMPARE_WITH_TIMEOUT(Browser(program)->Title(), U("Help — English"), kPageLoad);
  QCOMPARE(program.Child<QComboBox>("ComboBox1")->currentText(),
           Browser(program)->Url().toString());

  // Back to the page before, then forward again.
  program.Trigger("Spanish1");
  QVERIFY(LoadsPage(program, "/ajuda_e.html"));
  program.Click("browser_v");
  QVERIFY(LoadsPage(program, "/ajuda_i.html"));
  program.Click("browser_a");
  QVERIFY(LoadsPage(program, "/ajuda_e.html"));
}

void WebViewTest::addressBoxOffersTheHistoryAndOpensTypedAddresses() {
  ProgramDir program;
  AddPages(program);
  program.Write(lumeira::kAddressHistoryFileName,
                "http://www.b.org/\r\nWWW.B.ORG/\r\na.org\r\nhttp://\r\nnever.org\r\n");
  program.Start();
  program.OpenMenu("Internet1");
  auto* box = program.Child<QComboBox>("ComboBox1");
  QCOMPARE(box->count(), 2);
  QCOMPARE(box->itemText(0), U("a.org"));
  QCOMPARE(box->itemText(1), U("www.b.org/"));

  // Enter in an empty box opens and records nothing.
  const std::string history = program.Read(lumeira::kAddressHistoryFileName);
  box->setEditText(QString());
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  QCOMPARE(program.Read(lumeira::kAddressHistoryFileName), history);

  // A page typed key by key opens on Enter, not an entry of the list, which
  // stays closed while the reader types; Ctrl+A selects what is typed.
  QVERIFY(LoadsPage(program, "/sol.htm"));  // the panel's own page first
  QTRY_VERIFY(box->currentText().endsWith(U("/sol.htm")));
  QTest::qWait(100);
  const QString page = QString::fromStdString(program.AppDir() + "ajuda_p.html");
  box->lineEdit()->setFocus();
  QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(box->lineEdit()->selectedText(), box->currentText());
  QTest::keyClicks(box->lineEdit(), page);
  QTest::qWait(50);  // what the keys set going has run
  QVERIFY(!box->view()->isVisible());
  QCOMPARE(box->currentText(), page);
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  QVERIFY(LoadsPage(program, "/ajuda_p.html"));
  // The typed page is kept first in the history.
  QCOMPARE(lumeira::ReadAddressHistory(program.AppDir()).front(), page.toStdString());

  // Alt+Down opens the list; typing goes on into the box while it is open.
  box->setEditText(U("w"));
  QTest::keyClick(box->lineEdit(), Qt::Key_Down, Qt::AltModifier);
  QTRY_VERIFY(box->view()->isVisible());
  QTest::keyClick(box->view(), Qt::Key_X);
  QCOMPARE(box->currentText(), U("wx"));
  box->hidePopup();
}

// Clicks the middle of the page shown, as the reader's mouse would, until
// `done` (a page takes clicks only once it is drawn).
template <typename Done>
static bool ClickPageUntil(ProgramDir& program, Done done) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < kPageLoad) {
    // The engine makes a new drawing surface for a new page: asked anew.
    QWidget* view = Browser(program)->Widget();
    QWidget* surface = view->focusProxy() != nullptr ? view->focusProxy() : view;
    QTest::mouseClick(surface, Qt::LeftButton, {}, surface->rect().center());
    if (QTest::qWaitFor(done, 500)) return true;
  }
  return false;
}

void WebViewTest::pagesGetNoWindowsAndSaveNoFilesButSaySo() {
  // Each page is one link filling the window, so a click anywhere follows it.
  const auto linkPage = [](const std::string& attributes) {
    return LocalHttpServer::Reply{
        200,
        "<html><body style='margin:0'><a " + attributes +
            " style='display:block;width:100vw;height:100vh'>link</a></body></html>",
        false, "text/html"};
  };
  LocalHttpServer server;
  server.Serve("/site/blank.html", linkPage("href='/site/other.html' target='_blank'"));
  server.Serve("/site/other.html", {200, "<html><body>other</body></html>", false, "text/html"});
  server.Serve(
      "/site/popup.html",
      {200, "<html><body><script>window.open('/site/unwanted.html')</script></body></html>", false,
       "text/html"});
  server.Serve("/site/file.html", linkPage("href='/site/file.bin' download"));
  server.Serve("/site/file.bin", {200, std::string(4096, 'x'), false, "application/octet-stream",
                                  "Content-Disposition: attachment; filename=file.bin\r\n"});
  ProgramDir program;
  AddPages(program);
  program.Write("lang.txt", "2\r\n");
  program.platform.Connected = true;
  program.Start();
  program.OpenMenu("Internet1");
  auto* box = program.Child<QComboBox>("ComboBox1");
  const auto open = [&](const char* page) {
    box->setEditText(QString::fromStdString(server.Site("site") + page));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    return LoadsPage(program, QString::fromLatin1(page));
  };
  const auto status = [&] { return program.Window().StatusText(lumeira::StatusPanel::Summary); };

  // A link meant for a new window opens here when the reader clicks it.
  QVERIFY(open("blank.html"));
  QVERIFY(ClickPageUntil(program, [&] { return LoadsPage(program, "/other.html", 500); }));

  // A window the page opens by itself is refused, and the reader is told.
  QVERIFY(open("popup.html"));
  QTRY_VERIFY_WITH_TIMEOUT(status().find("New window refused") != std::string::npos, kPageLoad);
  QVERIFY(status().find("/site/unwanted.html") != std::string::npos);
  QVERIFY(Browser(program)->Url().toString().endsWith(U("/popup.html")));

  // A file offered for download is not saved anywhere; the status names it.
  const auto refusedDownload = [&] {
    return status().find("saves no files") != std::string::npos &&
           status().find("/site/file.bin") != std::string::npos;
  };
  QVERIFY(open("file.html"));
  QVERIFY(ClickPageUntil(program, refusedDownload));
  QVERIFY(Browser(program)->Url().toString().endsWith(U("/file.html")));
  // The same when its address is typed.
  program.Window().SetStatusText(lumeira::StatusPanel::Summary, "");
  box->setEditText(QString::fromStdString(server.Site("site") + "file.bin"));
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  QTRY_VERIFY_WITH_TIMEOUT(refusedDownload(), kPageLoad);
  const auto requests = server.Requests();
  QVERIFY(std::find(requests.begin(), requests.end(), "/site/unwanted.html") == requests.end());
}

static RegisterTests<WebViewTest> registered;

#include "web_view_test.moc"
