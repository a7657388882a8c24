#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextEdit>
#include <array>

#include "navigation/ui/reading_pane_text.h"
#include "platform/ui/background_job.h"
#include "platform/ui/text_codec.h"
#include "ui_test_support.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

namespace {

// Status panel 3 as the reader reads it, so that a difference shows both texts.
QString StatusOf(MainWindow& window) {
  return lumeira::ToQString(window.StatusText(lumeira::StatusPanel::Summary));
}
QString Q(const char* utf8) {
  return QString::fromUtf8(utf8);
}

}  // namespace

class SearchStripTest : public QObject {
  Q_OBJECT

 private slots:
  void searchBoxOpensReferencesAndListsResults();
  void searchBoxMessagesAndScope();
  void searchRunsOffTheWindowThread();
  void closingTheWindowMidSearchDeliversNothing();
  void cancelledSearchKeepsWhatWasShown();
  void resultsPaneMadeBesideTheScanIsTheReadersPane();
  void resultsPaneDocumentHoldsTheWholeText();
  void liveCountWhileTyping();
  void searchTimeIgnoresAClockSetBack();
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
  program.WaitForSearch();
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
    program.WaitForSearch();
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

// Nothing in these tests lets events through between a key and the next
// line, so a search started by Enter is still running (its answer queued at
// most) until the test waits for it.
void SearchStripTest::searchRunsOffTheWindowThread() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* box = program.Child<QLineEdit>("Edit1");
  int barShown = 0;
  struct ShowCounter : QObject {
    int& shown;
    explicit ShowCounter(int& count) : shown(count) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Show) ++shown;
      return false;
    }
  } counter(barShown);
  program.Child<QWidget>("ProgressBar1")->installEventFilter(&counter);
  program.SearchFor(U("Samuel 2:3"));
  QCOMPARE(program.ListRows("ListBox1"), QStringList{U("1-I Samuel 2.3")});
  // The bars moved through queued calls and are hidden again.
  QVERIFY(barShown > 0);
  QVERIFY(!program.Shown("ProgressBar1"));
  window.setWindowTitle("before");

  // While a search runs, the window answers: a tick keeps the clock and a
  // click on a row of the results shown opens its chapter.
  box->setText(U("Mateus 1:2"));
  QTest::keyClick(box, Qt::Key_Return);
  auto* strip = dynamic_cast<lumeira::SearchStrip*>(program.Child<QWidget>("SearchStrip"));
  QVERIFY(strip->Searching());
  program.Tick();
  QVERIFY(window.windowTitle() != U("before"));
  program.ClickRow("ListBox1", 0);
  QVERIFY(program.MemoText().startsWith(U("I Samuel \n\nI Samuel 2 \n")));
  program.WaitForSearch();
  QCOMPARE(program.ListRows("ListBox1"), QStringList{U("1-Mateus 1.2")});
  QVERIFY(program.MemoText().startsWith(U("Busca : Mateus 1:2 - ")));
  QVERIFY(program.platform.Records.empty());
}

// The window closes while a search and a live count run: their workers are
// let go, and nothing they still send reaches the views that went.
void SearchStripTest::closingTheWindowMidSearchDeliversNothing() {
  ProgramDir program;
  program.Start();
  auto* box = program.Child<QLineEdit>("Edit1");
  box->setText(U("Mateus 1:2"));
  QTest::keyClick(box, Qt::Key_Return);
  auto* strip = dynamic_cast<lumeira::SearchStrip*>(program.Child<QWidget>("SearchStrip"));
  QVERIFY(strip->Searching());
  program.Close();
  QVERIFY(lumeira::WaitForBackgroundWork(std::chrono::seconds(30)));
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  QVERIFY(program.platform.Records.empty());
}

void SearchStripTest::cancelledSearchKeepsWhatWasShown() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* box = program.Child<QLineEdit>("Edit1");
  program.SearchFor(U("Samuel 2:3"));
  const QString results = program.MemoText();
  const std::string status = window.StatusText(lumeira::StatusPanel::Summary);

  // Escape stops it: list, pane and slot stay; the status says so.
  box->setText(U("Mateus 1:2"));
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_Escape);
  auto* strip = dynamic_cast<lumeira::SearchStrip*>(program.Child<QWidget>("SearchStrip"));
  QVERIFY(!strip->Searching());
  QTest::qWait(50);
  QCOMPARE(program.ListRows("ListBox1"), QStringList{U("1-I Samuel 2.3")});
  QCOMPARE(program.MemoText(), results);
  QCOMPARE(StatusOf(window), Q("Busca cancelada"));
  for (const char* bar : {"ProgressBar1", "ProgressBar2", "ProgressBar3"}) {
    QVERIFY(!program.Shown(bar));
  }

  // A new search takes the place of the running one: only its results come.
  box->setText(U("Mateus 1:2"));
  QTest::keyClick(box, Qt::Key_Return);
  box->setText(U("Salmos 1:1"));
  QTest::keyClick(box, Qt::Key_Return);
  program.WaitForSearch();
  QTest::qWait(50);
  QCOMPARE(program.ListRows("ListBox1"), QStringList{U("1-Salmos 1.1")});
  QVERIFY(program.MemoText().startsWith(U("Busca : Salmos 1:1 - ")));

  // An edition switch or a saved search brought back stops it too: the
  // results would belong to another text, or replace the ones brought back.
  box->setText(U("Mateus 1:2"));
  QTest::keyClick(box, Qt::Key_Return);
  program.Click("Image5");
  QVERIFY(!strip->Searching());
  QTest::qWait(50);
  QVERIFY(program.MemoText().startsWith(U("Psalms - Psalms 1")));
  QVERIFY(!program.ListRows("ListBox1").contains(U("1-Mateus 1.2")));
  QVERIFY(program.platform.Records.empty());
}

// The results text comes as a document made on the search's worker and taken
// in whole by memo1; it must then be the reader's pane like any other text.
void SearchStripTest::resultsPaneMadeBesideTheScanIsTheReadersPane() {
  ProgramDir program;
  program.Start();
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  auto* box = program.Child<QLineEdit>("Edit1");
  // The pane's font changes while the search runs: the results come in it.
  box->setText(U("Samuel 2:3"));
  QTest::keyClick(box, Qt::Key_Return);
  QFont font = memo->font();
  font.setPixelSize(31);
  memo->setFont(font);
  program.WaitForSearch();
  QCOMPARE(memo->document()->defaultFont().pixelSize(), 31);
  const QString results = program.MemoText();
  QVERIFY(results.startsWith(U("Busca : Samuel 2:3 - ")));
  QVERIFY(results.endsWith(U("\n\n1-I Samuel 2.3\n3 I Samuel 2:3 (1)\n")));

  // Typed into: a reference expands after the results, and the typing undoes.
  QTextCursor end = memo->textCursor();
  end.movePosition(QTextCursor::End);
  memo->setTextCursor(end);
  QTest::keyClicks(memo, "[sl 2.3]");
  QCOMPARE(program.MemoText(), results + U("[sl 2.3]\nSalmos - sl 2.3\n3 Salmos 2:3 (1)\n"));
  QVERIFY(memo->document()->isUndoAvailable());

  // The next search replaces that document, which goes once the new one is
  // seen; a passage after it is shown in the same pane and font.
  QPointer<QTextDocument> first = memo->document();
  program.SearchFor(U("Mateus 1:2"));
  QVERIFY(memo->document() != first);
  QVERIFY(program.MemoText().startsWith(U("Busca : Mateus 1:2 - ")));
  QTRY_VERIFY(first.isNull());
  program.ClickRow("ListBox1", 0);
  QVERIFY(program.MemoText().startsWith(U("Mateus - Mateus 1\n\nMateus 1 \n")));
  QCOMPARE(memo->document()->defaultFont().pixelSize(), 31);

  // A search still running when the window goes takes its document with it.
  box->setText(U("Salmos 1:1"));
  QTest::keyClick(box, Qt::Key_Return);
  program.Close();
}

// A long results text (over 64 KB) groups its lines into paragraphs; the
// document gives back exactly the text, Windows-1252 quotes included, and a
// plain text pane can take it.
void SearchStripTest::resultsPaneDocumentHoldsTheWholeText() {
  for (const int lines : {3, 2000}) {
    std::string text;
    for (int i = 1; i <= lines; ++i) {
      text += std::to_string(i) + "-Salmos 119." + std::to_string(i) +
              "\r\n\x93"
              "Bem-aventurados\x94 os que trilham caminhos retos (" +
              std::to_string(i) + ")\r\n";
    }
    std::unique_ptr<QTextDocument> document =
        lumeira::MakeReadingPaneDocument(text, QFont("Sans Serif", 13));
    QCOMPARE(document->toPlainText(), lumeira::ToPaneText(text));
    QCOMPARE(document->defaultFont().pointSize(), 13);
    QVERIFY(!document->isUndoAvailable());
    QVERIFY(text.size() < 64 * 1024 ? document->blockCount() == 2 * lines + 1
                                    : document->blockCount() < lines / 2);
    QPlainTextEdit pane;
    QVERIFY(qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout()) != nullptr);
    pane.setDocument(document.get());
    QCOMPARE(pane.toPlainText(), lumeira::ToPaneText(text));
    pane.setDocument(nullptr);
  }
}

void SearchStripTest::liveCountWhileTyping() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* box = program.Child<QLineEdit>("Edit1");
  window.SetStatusText(lumeira::StatusPanel::Summary, "kept");
  auto* strip = dynamic_cast<lumeira::SearchStrip*>(program.Child<QWidget>("SearchStrip"));
  auto settle = [&] { QVERIFY(QTest::qWaitFor([&] { return !strip->Counting(); }, 10000)); };
  // Every edition at hand, each as its search would count: the tiny texts
  // hold "Salmos 2", "Salmos 20" .. "Salmos 23" in editions 1 and 3, three
  // verses each, and "Psalms" in 2.
  TypeText(box, U("salmos 2"));
  settle();
  QCOMPARE(StatusOf(window), Q("PT: 15 / 15 · EN: 0 / 0 · ES: 15 / 15"));
  // The modes and the scope count too.
  QTest::mouseClick(program.Child<QRadioButton>("RadioButton2"), Qt::LeftButton);
  settle();
  QCOMPARE(StatusOf(window), Q("PT: 0 / 0 · EN: 0 / 0 · ES: 0 / 0"));
  QTest::mouseClick(program.Child<QRadioButton>("RadioButton3"), Qt::LeftButton);
  // Refusals say why, in the interface language.
  box->setText(U("salmos/a"));
  QCOMPARE(StatusOf(window), Q("Cada palavra precisa de 2 letras ou mais"));
  box->setText(U("salmos/salmos"));
  QCOMPARE(StatusOf(window), Q("A mesma palavra duas vezes: nada a buscar"));
  program.Click("Image2");
  box->setText(U("ab/cd/ef/gh"));
  QCOMPARE(StatusOf(window), Q("At most 3 words"));
  // An empty box gives the panel back; Enter still searches as before.
  box->clear();
  QCOMPARE(StatusOf(window), Q("kept"));
  program.SearchFor(U("Salmos 2:1"));
  QCOMPARE(StatusOf(window), Q(" 1 Ocorr.. em 1 Vers.."));
}

// The clock set back half an hour while a search runs: the results still
// say how long the search took, not how far the clock's seconds moved.
void SearchStripTest::searchTimeIgnoresAClockSetBack() {
  ProgramDir program;
  program.Start();
  lumeira::LocalDateTime before;
  before.Hour = 10;
  before.Second = 10;
  lumeira::LocalDateTime after = before;
  after.Hour = 9;
  after.Minute = 30;
  after.Second = 43;
  program.platform.ClockReadings = {before, after, after, after};
  program.SearchFor(U("Samuel 2:3"));
  QVERIFY2(program.MemoText().startsWith(U("Busca : Samuel 2:3 - Tempo 1 segundos\n")),
           qPrintable(program.MemoText().left(60)));
}

static RegisterTests<SearchStripTest> registered;

#include "search_strip_test.moc"
