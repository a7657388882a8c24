#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>

#include "support/fixture_bible.h"
#include "ui_test_support.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

// The study aids in the window: the reading lists of the menus, the prophecy
// view and the dictionary entry of the word under the pointer.
class StudyViewTest : public QObject {
  Q_OBJECT

 private slots:
  void readingListsFromTheMenus();
  void titlesKeepTheirLanguageUntilTheEditionSwitch();
  void listOnShowFollowsTheEditionSwitch();
  void prophecyViewShowsPairs();
  void dictionaryEntryOfTheWordUnderThePointer();
};

namespace {

QStringList Rows(ProgramDir& program, const char* list) {
  QStringList rows;
  const QAbstractItemModel* model = program.Child<QAbstractItemView>(list)->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    rows.append(model->index(row, 0).data().toString());
  }
  return rows;
}

// Clicks the row of ListBox1 that holds the text, where the reader would.
void ClickRowWithText(ProgramDir& program, const QString& text) {
  auto* view = program.Child<QAbstractItemView>("ListBox1");
  const QModelIndexList found =
      view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
  QVERIFY2(!found.isEmpty(), qPrintable(text));
  view->scrollTo(found.first());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found.first()).center());
}

QString Status(ProgramDir& program, int panel) {
  return program.Child<QLabel>(QString("StatusPanel%1").arg(panel).toLatin1().constData())->text();
}

// Edition 1 with Psalm 41 and Mark 14 long enough for prophecy row 7.
std::string ProphecyEdition() {
  std::string text =
      lumeira::testing::FixtureBible().Book("Salmos", 41, 3).Book("Marcos", 14, 21).Build();
  lumeira::Scramble(text);
  return text;
}

// Moves the pointer onto the middle of the character at `offset` of a pane.
void PointAt(QWidget* pane, int offset) {
  QTextCursor cursor;
  QRect caret;
  auto* area = static_cast<QAbstractScrollArea*>(pane);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(pane)) {
    cursor = QTextCursor(plain->document());
    cursor.setPosition(offset);
    const QRect left = plain->cursorRect(cursor);
    cursor.setPosition(offset + 1);
    caret = left.united(plain->cursorRect(cursor));
  } else {
    auto* rich = static_cast<QTextEdit*>(pane);
    cursor = QTextCursor(rich->document());
    cursor.setPosition(offset);
    const QRect left = rich->cursorRect(cursor);
    cursor.setPosition(offset + 1);
    caret = left.united(rich->cursorRect(cursor));
  }
  QTest::mouseMove(area->viewport(), caret.center());
  QMouseEvent move(QEvent::MouseMove, caret.center(), area->viewport()->mapToGlobal(caret.center()),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(area->viewport(), &move);
}

}  // namespace

void StudyViewTest::readingListsFromTheMenus() {
  ProgramDir program;
  MainWindow& window = program.Start();

  // At start-up the list "plano" is shown as its menu item shows it.
  QStringList rows = Rows(program, "ListBox1");
  QCOMPARE(rows.size(), 6 + 40 + 5);
  QCOMPARE(rows.first(), U("Arrependimento"));
  QCOMPARE(rows[1], U("MATEUS 3.1-2"));
  QCOMPARE(rows[7], QString());
  QCOMPARE(rows.last(), U("HEBREUS 9.28"));
  QCOMPARE(Status(program, 3), U("O Plano de Deus Para o Homem"));  // without the "&"
  QCOMPARE(window.State().Views.List, lumeira::ReadingListShown(3));

  // From the notes view a list brings the reading view forward, dl4 disabled.
  program.Trigger("editor");
  QVERIFY(!program.Shown("Panel4"));
  program.Trigger("hinos");
  QVERIFY(program.Shown("Panel4"));
  QVERIFY(!program.Child<QWidget>("dl4")->isEnabled());
  QCOMPARE(window.State().Views.List, lumeira::ReadingListShown(10));
  QCOMPARE(Status(program, 3), U("Hinos da Bíblia"));
  rows = Rows(program, "ListBox1");
  QCOMPARE(rows.first(), U("O Cântico de Moisés"));

  // A reference row opens its passage; an empty row and a title do nothing harmful.
  ClickRowWithText(program, U("SALMOS 18"));
  QVERIFY2(program.MemoText().startsWith(U("Salmos - SALMOS 18\n\nSalmos 18 \n1 Salmos 18:1 (1)")),
           qPrintable(program.MemoText()));
  QVERIFY(program.platform.Records.empty());
}

void StudyViewTest::titlesKeepTheirLanguageUntilTheEditionSwitch() {
  ProgramDir program;
  program.Start();
  program.Click("Image2");  // English interface, Portuguese edition
  program.Trigger("plano");
  QStringList rows = Rows(program, "ListBox1");
  QCOMPARE(rows.first(), U("Arrependimento"));
  QCOMPARE(rows[1], U("MATEUS 3.1-2"));
  QCOMPARE(Status(program, 3), U("God's Plan for Man"));

  program.Click("Image5");  // King James: lists rebuilt with English titles and labels
  program.Trigger("plano");
  rows = Rows(program, "ListBox1");
  QCOMPARE(rows.first(), U("Repentance"));
  QCOMPARE(rows[1], U("Matthew 3.1-2"));
  program.Trigger("ajudace");
  QVERIFY(Rows(program, "ListBox1").contains(U("Phillipians 3.1-11")));
}

void StudyViewTest::listOnShowFollowsTheEditionSwitch() {
  ProgramDir program;
  program.Start();
  QCOMPARE(Rows(program, "ListBox1")[1], U("MATEUS 3.1-2"));  // "plano" at start
  program.Click("Image6");
  QStringList rows = Rows(program, "ListBox1");
  QCOMPARE(rows.first(), U("Arrependimento"));
  QCOMPARE(rows[1], U("MATEO 3.1-2"));

  // Hymns, a row chosen: in the English edition the same row, in its labels,
  // opens its passage.
  program.Trigger("hinos");
  const int psalm = Rows(program, "ListBox1").indexOf(U("SALMOS 18"));
  QVERIFY(psalm >= 0);
  program.ClickRow("ListBox1", psalm);
  program.Click("Image5");
  rows = Rows(program, "ListBox1");
  QCOMPARE(rows[psalm], U("Psalms 18"));
  QVERIFY(!rows.contains(U("SALMOS 18")));
  QCOMPARE(program.Child<QAbstractItemView>("ListBox1")->currentIndex().row(), psalm);
  ClickRowWithText(program, U("Psalms 18"));
  QVERIFY2(program.MemoText().startsWith(U("Psalms - Psalms 18\n\nPsalms 18 \n1 Psalms 18:1 (2)")),
           qPrintable(program.MemoText()));
  QVERIFY(program.platform.Records.empty());

  // Search results on show are left as they are.
  auto* box = program.Child<QLineEdit>("Edit1");
  QTest::keyClicks(box, "Psalms 2:3");
  QTest::keyClick(box, Qt::Key_Return);
  program.WaitForSearch();
  rows = Rows(program, "ListBox1");
  program.Click("Image4");
  QCOMPARE(Rows(program, "ListBox1"), rows);
}

void StudyViewTest::prophecyViewShowsPairs() {
  ProgramDir program;
  program.Write("biblia_c.dat", ProphecyEdition());
  MainWindow& window = program.Start();
  auto* memo2 = program.Child<QTextEdit>("memo2");
  auto* memo3 = program.Child<QTextEdit>("memo3");

  program.Trigger("prof");
  QVERIFY(program.Shown("Panel3"));
  QCOMPARE(window.State().Views.List, lumeira::ShownList{lumeira::ListMode::Prophecies});
  QCOMPARE(Status(program, 3),
           U("Profecias do Velho Testamento e seu cumprimento no Novo Testamento"));
  QCOMPARE(program.Child<QLabel>("Label5")->text(), U("Profecia Salmos 16.9"));
  QCOMPARE(program.Child<QLabel>("Label4")->text(), U("Cumprimento Mateus 27.57-60"));
  QVERIFY(memo2->toPlainText().startsWith(U("Salmos 16.9\n\n9 Porquanto está alegre")));
  QCOMPARE(Rows(program, "ListBox3").size(), 22);
  // Every row is readable whole: the list is at least as wide as its widest row.
  auto* list = program.Child<QListWidget>("ListBox3");
  QVERIFY(list->viewport()->width() >= list->sizeHintForColumn(0));

  // Row 7: a chapter without a verse beside a verse range.
  program.ClickRow("ListBox3", 6);
  QVERIFY2(memo2->toPlainText().startsWith(U("Salmos 41 \n\nSalmos 41 \n1 verso 1 do capitulo 41")),
           qPrintable(memo2->toPlainText()));
  QVERIFY(memo3->toPlainText().startsWith(U("Marcos 14.10-21\n\n10 verso 10 do capitulo 14")));
  QVERIFY(memo3->toPlainText().contains(U("21 verso 21 do capitulo 14")));
  QCOMPARE(program.Child<QLabel>("Label5")->text(), U("Profecia Salmos 41 "));
  QCOMPARE(program.Child<QLabel>("Label4")->text(), U("Cumprimento Marcos 14.10-21"));

  // A second prof while in front changes nothing.
  const QString shown = memo2->toPlainText();
  program.Trigger("prof");
  QCOMPARE(memo2->toPlainText(), shown);

  // A row whose passages the text lacks: the lookup's message, the headings set.
  program.ClickRow("ListBox3", 0);
  QVERIFY(!program.platform.Records.empty());
  QCOMPARE(program.Child<QLabel>("Label4")->text(), U("Cumprimento Mateus 27.57-60"));
  program.platform.ClearRecords();

  // The English edition: the English rows, the panes keep the last pair.
  program.ClickRow("ListBox3", 6);
  program.Click("Image5");
  QCOMPARE(Rows(program, "ListBox3")[6], U("Psalms 41          Mark 14.10-21"));
  QVERIFY(memo2->toPlainText().startsWith(U("Salmos 41 ")));
}

void StudyViewTest::dictionaryEntryOfTheWordUnderThePointer() {
  ProgramDir program;
  std::string entry = "SALMOS =Songs of praise";
  for (int i = 0; i < 2000; ++i) entry += " word" + std::to_string(i);
  std::string dictionary =
      "ABC =the first letters\r\n" + entry + "\r\nMATEUS =The first Gospel\r\n";
  lumeira::Scramble(dictionary);
  program.Write("dic.dat", dictionary);
  program.Start();
  auto* memo1 = program.Child<QPlainTextEdit>("memo1");
  QVERIFY(memo1->toPlainText().startsWith(U("Salmos - Salmos 1\n\nSalmos 1 \n1 Salmos 1:1 (1)")));
  QCOMPARE(Status(program, 1), U("    Dicionário -->>"));

  // "Salmos" of the heading line (offset 0 is its "S"): the entry, as much as fits.
  PointAt(memo1, 2);
  const QString shown = Status(program, 2);
  QVERIFY2(shown.startsWith(U("SALMOS =Songs of praise word0")), qPrintable(shown));
  QVERIFY(shown.size() < 600);
  auto* panel = program.Child<QLabel>("StatusPanel2");
  QVERIFY(panel->toolTip().contains(U("word0")));
  QVERIFY(panel->toolTip().contains(U("…")));
  QVERIFY(!panel->toolTip().contains(U("word1999")));

  // A word without an entry, and a blank: the panel keeps the entry.
  PointAt(memo1, 7);  // the "-" after "Salmos "
  PointAt(memo1, 6);
  QCOMPARE(Status(program, 2), shown);

  // A click on the panel opens the whole entry.
  QTest::mouseClick(panel, Qt::LeftButton);
  auto* window = program.Child<QDialog>("DictionaryEntryWindow");
  QVERIFY(window->isVisible());
  QCOMPARE(program.Child<QPlainTextEdit>("DictionaryEntryText")->toPlainText(),
           QString::fromStdString(entry));

  // The prophecy panes take part too.
  program.Trigger("prof");
  PointAt(program.Child<QTextEdit>("memo3"), 1);  // "Mateus 27.57-60"
  QCOMPARE(Status(program, 2), U("MATEUS =The first Gospel"));
  // The open window follows the entry shown.
  QCOMPARE(program.Child<QPlainTextEdit>("DictionaryEntryText")->toPlainText(),
           U("MATEUS =The first Gospel"));
}

static RegisterTests<StudyViewTest> registered;

#include "study_view_test.moc"
