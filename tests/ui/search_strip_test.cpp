#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextEdit>
#include <array>

#include "ui_test_support.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

class SearchStripTest : public QObject {
  Q_OBJECT

 private slots:
  void searchBoxOpensReferencesAndListsResults();
  void searchBoxMessagesAndScope();
  void nothingElseRunsWhileAScanRuns();
};

void SearchStripTest::searchBoxOpensReferencesAndListsResults() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* box = program.Child<QLineEdit>("Edit1");

  // "#" and a reference, from another view: the reading view comes forward.
  program.Trigger("editor");
  QTest::keyClicks(box, "#sl 23");
  QTest::keyClick(box, Qt::Key_Return);
  QCOMPARE(window.State().Views.CurrentView, lumeira::ViewId::Reading);
  QVERIFY(program.MemoText().startsWith(U("Salmos - sl 23\n\nSalmos 23 \n1 Salmos 23:1 (1)")));
  QVERIFY(!window.State().Navigation.ReadingViewRequested);

  box->clear();
  QTest::keyClicks(box, "Samuel 2:3");
  QTest::mouseClick(program.Child<QPushButton>("button1"), Qt::LeftButton);
  QCOMPARE(program.ListRows("ListBox1"), QStringList{U("1-I Samuel 2.3")});
  QCOMPARE(window.StatusText(lumeira::StatusPanel::Summary), std::string(" 1 Ocorr.. em 1 Vers.."));
  QVERIFY(program.MemoText().startsWith(U("Busca : Samuel 2:3 - Tempo 1 segundos\n")));
  QVERIFY(program.MemoText().contains(U("\n1-I Samuel 2.3\n3 I Samuel 2:3 (1)\n")));
  QVERIFY(program.Child<QWidget>("dl4")->isEnabled());
  for (const char* bar : {"ProgressBar1", "ProgressBar2", "ProgressBar3"}) {
    QVERIFY(!program.Shown(bar));
  }

  // A result row opens the whole chapter; while the list holds results a
  // heading of a numbered book is shortened.
  program.ClickRow("ListBox1", 0);
  QVERIFY(program.MemoText().startsWith(
      U("I Samuel \n\nI Samuel 2 \n1 I Samuel 2:1 (1)\n2 I Samuel 2:2 (1)\n3 I Samuel 2:3 (1)")));
  QVERIFY(program.platform.Records.empty());
}

void SearchStripTest::searchBoxMessagesAndScope() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* box = program.Child<QLineEdit>("Edit1");
  auto* button = program.Child<QPushButton>("button1");
  auto search = [&](const char* text) {
    box->setText(U(text));
    QTest::keyClick(box, Qt::Key_Return);
  };

  box->setText("#");
  QVERIFY(!button->isEnabled());
  box->setText("#s");
  QVERIFY(button->isEnabled());

  search("Mateus 1:2");
  QCOMPARE(program.ListRows("ListBox1").size(), 1);
  const QString results = program.MemoText();

  // Old Testament only: Matthew is not there; what was shown stays.
  QTest::mouseClick(program.Child<QRadioButton>("RadioButton1"), Qt::LeftButton);
  QCOMPARE(window.State().Search.Scan.SearchScope, lumeira::Scope::OldTestament);
  QVERIFY(program.Child<QRadioButton>("RadioButton1")->font().bold());
  QVERIFY(!program.Child<QRadioButton>("RadioButton3")->font().bold());
  search("Mateus 1:2");
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Message),
           std::vector<std::string>{Cp("Não encontrado; Not found.")});
  QVERIFY(!program.Child<QWidget>("dl4")->isEnabled());
  QCOMPARE(program.MemoText(), results);
  QCOMPARE(program.ListRows("ListBox1").size(), 1);

  program.platform.ClearRecords();
  search("ab/cd/ef/gh");
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Message),
           std::vector<std::string>{" Escolha 3 palavras.Choice 3 words."});
  program.platform.ClearRecords();
  search("ab/ab");  // two equal words: silence
  search("a");
  QVERIFY(program.platform.Records.empty());

  QTest::mouseClick(program.Child<QCheckBox>("cb2"), Qt::LeftButton);
  QVERIFY(window.State().Search.Scan.WholeWordMode);
  QVERIFY(program.Child<QCheckBox>("cb2")->font().bold());
  QTest::mouseClick(program.Child<QCheckBox>("cb2"), Qt::LeftButton);
  QVERIFY(!window.State().Search.Scan.WholeWordMode);
}

void SearchStripTest::nothingElseRunsWhileAScanRuns() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* box = program.Child<QLineEdit>("Edit1");
  box->setText(U("Samuel 2:3"));
  QTest::keyClick(box, Qt::Key_Return);
  QCOMPARE(program.ListRows("ListBox1").size(), 1);
  window.setWindowTitle("before");

  // While the scan repaints its progress bars a tick, a click on the old
  // result row and a second search arrive; none of them may run.
  bool arrived = false;
  QTimer::singleShot(0, &window, [&] {
    arrived = true;
    program.Tick();
    program.ClickRow("ListBox1", 0);
    box->setText(U("Salmos 1:1"));
    program.Click("button1");
  });
  box->setText(U("Mateus 1:2"));
  QTest::keyClick(box, Qt::Key_Return);

  QVERIFY(arrived);
  QCOMPARE(window.windowTitle(), U("before"));
  QCOMPARE(program.ListRows("ListBox1"), QStringList{U("1-Mateus 1.2")});
  QVERIFY(program.MemoText().startsWith(U("Busca : Mateus 1:2 - ")));
  QVERIFY(program.platform.Records.empty());

  // Once it is over everything answers again.
  program.Tick();
  QVERIFY(window.windowTitle() != U("before"));
  program.Click("button1");
  QVERIFY(program.MemoText().startsWith(U("Busca : Salmos 1:1 - ")));
}

static RegisterTests<SearchStripTest> registered;

#include "search_strip_test.moc"
