/*
 * Drives the main window through its own controls to check the pane that sets up to three editions
 * next to each other, one per column. Each test makes its own ProgramDir, starts the window,
 * switches the columns on with the Paralelo button, and reads results back from the table, the
 * header buttons, a saved file or the clipboard. The helpers look widgets up anew on each call, so
 * they still work after a second Start in the same test.
 */
#include <QAbstractScrollArea>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QToolButton>

#include "navigation/ui/reading_view.h"
#include "platform/ui/text_codec.h"
#include "ui_test_support.h"

using lumeira::MainWindow;
using namespace lumeira::uitest;

class ParallelViewTest : public QObject {
  Q_OBJECT

 private slots:
  void editionsSideBySideFollowEveryWayToAPassage();
  void columnsAreChosenOrderedAndKept();
  void dictionaryAndMenuInTheColumns();
};

namespace {

// The rows of the columns as "N|cell|cell": every row of the pane's table.
QStringList ColumnRows(ProgramDir& program) {
  QTextDocument* document = program.Child<QTextEdit>("memoParalelo")->document();
  QStringList rows;
  for (QTextFrame* frame : document->rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    // The root frame may hold frames that are not tables; they add no rows.
    if (table == nullptr) continue;
    for (int r = 0; r < table->rows(); ++r) {
      QStringList cells;
      for (int c = 0; c < table->columns(); ++c) {
        QTextCursor cursor = table->cellAt(r, c).firstCursorPosition();
        // Selecting from the cell's first to its last position takes in the whole cell, even one
        // of several paragraphs.
        cursor.setPosition(table->cellAt(r, c).lastCursorPosition().position(),
                           QTextCursor::KeepAnchor);
        cells << cursor.selectedText();
      }
      rows << cells.join("|");
    }
  }
  return rows;
}

bool ColumnsInFront(ProgramDir& program) {
  // memo1 and PanelParalelo are pages of one stack, so the stack is reached as memo1's parent.
  auto* stack = qobject_cast<QStackedWidget*>(program.Child<QWidget>("memo1")->parentWidget());
  return stack != nullptr && stack->currentWidget() == program.Child<QWidget>("PanelParalelo");
}

void OpenReference(ProgramDir& program, const char* reference) {
  auto* box = program.Child<QLineEdit>("Edit1");
  box->setText(U(reference));
  QTest::keyClick(box, Qt::Key_Return);
}

QStringList HeaderCaptions(ProgramDir& program) {
  QStringList captions;
  for (int i = 1; i <= 3; ++i) {
    auto* button = program.Window().findChild<QToolButton*>(QString("ColunaParalelo%1").arg(i));
    // isHidden tells of an explicit hide only, so a button still counts when the window itself is
    // not on screen. The buttons are numbered by position, so the captions come out left to right.
    if (button != nullptr && !button->isHidden()) captions << button->text();
  }
  return captions;
}

}  // namespace

void ParallelViewTest::editionsSideBySideFollowEveryWayToAPassage() {
  ProgramDir program;
  program.Start();
  QVERIFY(!ColumnsInFront(program));
  program.Click("Paralelo");
  QVERIFY(ColumnsInFront(program));
  // Psalm 1, opened at start-up: one row per verse, the number once.
  QCOMPARE(ColumnRows(program).mid(0, 3),
           (QStringList{U("|Salmos 1|Psalms 1|Salmos 1"),
                        U("1|Salmos 1:1 (1)|Psalms 1:1 (2)|Salmos 1:1 (3)"),
                        U("2|Salmos 1:2 (1)|Psalms 1:2 (2)|Salmos 1:2 (3)")}));
  QCOMPARE(HeaderCaptions(program),
           (QStringList{U("Português (ACF)"), U("Inglês (King James)"), U("Espanhol")}));

  // A typed reference: just its verses.
  OpenReference(program, "#sl 22.2-3");
  // The heading row has no verse number and so starts with the bar. The bracketed number names the
  // edition, which tells the Portuguese Salmos from the Spanish one.
  QCOMPARE(ColumnRows(program),
           (QStringList{U("|Salmos 22|Psalms 22|Salmos 22"),
                        U("2|Salmos 22:2 (1)|Psalms 22:2 (2)|Salmos 22:2 (3)"),
                        U("3|Salmos 22:3 (1)|Psalms 22:3 (2)|Salmos 22:3 (3)")}));
  // A chapter step.
  program.Click("seta2");
  QCOMPARE(ColumnRows(program).first(), U("|Salmos 23|Psalms 23|Salmos 23"));
  // The heading and three verses: the step from verses 2-3 opens the whole next chapter.
  QCOMPARE(ColumnRows(program).size(), 4);
  // The book list.
  program.Choose("ComboBox4", 1);  // Gênesis
  QCOMPARE(ColumnRows(program).first(), U("|Gênesis 1|Genesis 1|Génesis 1"));

  // Search results are read in memo1; a result row brings the columns back
  // with the chapter of its verse.
  program.SearchFor(U("Mateus 2:3"));
  QVERIFY(!ColumnsInFront(program));
  QVERIFY(program.MemoText().startsWith(U("Busca : Mateus 2:3")));
  program.ClickRow("ListBox1", 0);
  QVERIFY(ColumnsInFront(program));
  QCOMPARE(ColumnRows(program).first(), U("|Mateus 2|Matthew 2|Mateo 2"));

  // The one way in for other views (the history, the bookmarks).
  auto* reading = dynamic_cast<lumeira::PassageOpener*>(program.Child<QWidget>("Panel4"));
  QVERIFY(reading != nullptr);
  // The reference goes in without the # that the typed ones carry.
  reading->ShowPassage(lumeira::W("is 2.1"));
  QCOMPARE(ColumnRows(program), (QStringList{U("|Isaías 2|Isaiah 2|Isaías 2"),
                                             U("1|Isaías 2:1 (1)|Isaiah 2:1 (2)|Isaías 2:1 (3)")}));

  // Off: memo1 again, with the same passage.
  program.Click("Paralelo");
  QVERIFY(!ColumnsInFront(program));
  // The leading newline makes sure that the verse starts a line of its own.
  QVERIFY(program.MemoText().contains(U("\n1 Isaías 2:1 (1)")));
  QVERIFY(program.platform.Records.empty());
}

void ParallelViewTest::columnsAreChosenOrderedAndKept() {
  ProgramDir program;
  program.Start();
  program.Click("Paralelo");
  // The first column moved right, the Spanish one ticked off.
  program.Child<QToolButton>("ColunaParalelo1")
      ->menu()
      ->findChild<QAction*>("MoverDireita")
      ->trigger();
  QCOMPARE(HeaderCaptions(program),
           (QStringList{U("Inglês (King James)"), U("Português (ACF)"), U("Espanhol")}));
  auto* menu = program.Child<QMenu>("EdicoesParalelo");
  // The menu is never popped up here, so its signal is sent by hand before its actions are looked
  // up.
  emit menu->aboutToShow();
  // These actions are numbered by edition, not by position: 3 is the Spanish one wherever its
  // column stands.
  program.Child<QAction>("EdicaoParalelo3")->trigger();
  QCOMPARE(HeaderCaptions(program), (QStringList{U("Inglês (King James)"), U("Português (ACF)")}));
  QCOMPARE(ColumnRows(program)[1], U("1|Psalms 1:1 (2)|Salmos 1:1 (1)"));
  // Two columns stay: the second cannot be ticked off.
  program.Child<QAction>("EdicaoParalelo1")->trigger();
  QCOMPARE(HeaderCaptions(program).size(), 2);
  // The last two lines are the editions from left to right: 2 is the King James, 1 the ACF.
  QCOMPARE(program.Read("paralelo.txt"), std::string("1\r\n2\r\n1\r\n"));

  // The next run opens with the columns on, in that order.
  program.Start();
  QVERIFY(ColumnsInFront(program));
  QVERIFY(program.Child<QToolButton>("Paralelo")->isChecked());
  QCOMPARE(ColumnRows(program)[1], U("1|Psalms 1:1 (2)|Salmos 1:1 (1)"));

  // An edition whose file is gone leaves its column out.
  emit program.Child<QMenu>("EdicoesParalelo")->aboutToShow();
  program.Child<QAction>("EdicaoParalelo3")->trigger();
  QCOMPARE(HeaderCaptions(program).size(), 3);
  program.Remove("biblia_es.dat");
  // A passage is opened after the file goes, so the columns are filled without it; the other two
  // keep their chosen order.
  OpenReference(program, "#sl 2");
  QCOMPARE(HeaderCaptions(program), (QStringList{U("Inglês (King James)"), U("Português (ACF)")}));
  QCOMPARE(ColumnRows(program)[0], U("|Psalms 2|Salmos 2"));
}

void ParallelViewTest::dictionaryAndMenuInTheColumns() {
  ProgramDir program;
  std::string dictionary = "psalms =hymns of praise\r\nsalmos =cantos\r\n";
  // Scrambles the string in place, so it has to come before the write.
  lumeira::Scramble(dictionary);
  program.Write("dic.dat", dictionary);
  MainWindow& window = program.Start();
  program.Click("Paralelo");
  auto* pane = program.Child<QTextEdit>("memoParalelo");

  // The pointer on a word of the English column.
  const QTextCursor found = pane->document()->find("Psalms 1:1 (2)");
  QVERIFY(!found.isNull());
  QTextCursor at(pane->document());
  // One character into the match, so that the point lies inside the word Psalms and not at its
  // edge.
  at.setPosition(found.selectionStart() + 1);
  const QPoint where = pane->cursorRect(at).center();
  QTest::mouseMove(pane->viewport(), where);
  QMouseEvent move(QEvent::MouseMove, where, pane->viewport()->mapToGlobal(where), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // Delivered at once and with no button held, so the status text can be checked on the next line.
  QApplication::sendEvent(pane->viewport(), &move);
  // Nine characters reach just into the meaning. The entry is in lower case, so Psalms is found
  // whatever its case, and the salmos entry would show up if the wrong column were read.
  QCOMPARE(lumeira::ToQString(window.StatusText(lumeira::StatusPanel::Dictionary)).left(9),
           U("psalms =h"));

  // The context menu copies from the columns.
  pane->selectAll();
  QTest::mouseRelease(pane->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  auto* popup = program.Child<QMenu>("PopupMenu1");
  QVERIFY(popup->findChild<QAction*>("Copiar1")->isEnabled());
  popup->hide();
  popup->findChild<QAction*>("Copiar1")->trigger();
  QVERIFY(QApplication::clipboard()->text().contains("Psalms 1:1 (2)"));
}

static RegisterTests<ParallelViewTest> registered;

#include "parallel_view_test.moc"
