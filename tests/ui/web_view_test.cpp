// The web panel in the real window: the browser made only when the panel is
// first shown, the link list fetched beside the window from a local server,
// the off-line mode, the address box and the help pages.

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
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

static RegisterTests<WebViewTest> registered;

#include "web_view_test.moc"
