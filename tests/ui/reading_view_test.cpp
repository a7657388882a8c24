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

#include "support/fixture_bible.h"
#include "ui_test_support.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

class ReadingViewTest : public QObject {
  Q_OBJECT

 private slots:
  void chapterSteppingStopsAtTheEndsOfTheBook();
  void bookListOpensBooksAndSkipsHeaders();
  void stripFollowsEveryPassageShown();
  void inlineExpansionInTheReadingPane_data();
  void inlineExpansionInTheReadingPane();
  void inlineExpansionInTheNotesEditor();
};

void ReadingViewTest::chapterSteppingStopsAtTheEndsOfTheBook() {
  // Steps inside a book; across books and at the ends of the Bible, see
  // HistoryViewTest.
  ProgramDir program;
  MainWindow& window = program.Start();
  const QString chapterOne = program.MemoText();
  // Chapter 1: the button before it names the last chapter of the book before.
  QCOMPARE(program.Caption("seta1"), U("Jó 42"));

  program.Click("seta2");
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 2/150"));
  QCOMPARE(program.Caption("seta1"), U("Salmos 1"));
  QCOMPARE(program.Caption("seta2"), U("Salmos 3"));
  QVERIFY(program.MemoText().startsWith(U("Salmos - Salmos 2\n\nSalmos 2 \n1 Salmos 2:1 (1)")));

  program.Click("seta1");
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 1/150"));
  QCOMPARE(program.Caption("seta1"), U("Jó 42"));
  QCOMPARE(program.Caption("seta2"), U("Salmos 2"));
  QCOMPARE(program.MemoText(), chapterOne);

  // One before the last (ChapterCount says where the book ends): the next
  // button then names the next book.
  program.Child<QAbstractButton>("livro_atual")->setText(U("Salmos 22/23"));
  window.State().Navigation.ChapterCount = 23;
  program.Click("seta2");
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 23/23"));
  QCOMPARE(program.Caption("seta2"), U("Provérbios 1"));
  QCOMPARE(program.Caption("seta1"), U("Salmos 22"));
  program.Click("livro_atual");
  QVERIFY(program.MemoText().startsWith(U("Salmos - Salmos 23\n\n")));
  QVERIFY(program.platform.Records.empty());
}

void ReadingViewTest::bookListOpensBooksAndSkipsHeaders() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* books = program.Child<QComboBox>("ComboBox4");
  const QString before = program.MemoText();

  for (int header : {0, 40, 41}) {  // "[...]", the blank row, "[...]"
    program.Choose("ComboBox4", header);
    QCOMPARE(program.MemoText(), before);
  }

  const int samuel = books->findText(U("I Samuel"));
  QCOMPARE(samuel, 9);
  program.Choose("ComboBox4", samuel);
  QCOMPARE(window.State().Navigation.ChapterCount, 31);
  QCOMPARE(program.Caption("livro_atual"), U("I Samuel 1/31"));
  QCOMPARE(program.Caption("seta1"), U("Rute 4"));  // the book before
  QCOMPARE(program.Caption("seta2"), U("I Samuel 2"));
  QVERIFY(program.MemoText().startsWith(U("I Samuel - I Samuel 1\n\nI Samuel 1 \n1 I Samuel 1:1")));

  program.Choose("ComboBox4", books->findText(U("Isaías")));
  QCOMPARE(window.State().Navigation.ChapterCount, 66);
  QVERIFY(program.MemoText().startsWith(U("Isaías - Isaías 1\n\n")));
  program.Click("seta2");
  QVERIFY(program.MemoText().startsWith(U("Isaías - Isaías 2\n\n")));
  QVERIFY(program.platform.Records.empty());
}

namespace {

// The chapter strip as the reader sees it: the three captions, the book chosen
// in the book list, and which step buttons can be pressed.
struct Strip {
  QString Previous, Current, Next, Book;
  bool BackEnabled = false, ForwardEnabled = false;
  bool operator==(const Strip&) const = default;
};

Strip StripOf(ProgramDir& program) {
  return {program.Caption("seta1"),
          program.Caption("livro_atual"),
          program.Caption("seta2"),
          program.Child<QComboBox>("ComboBox4")->currentText(),
          program.Child<QWidget>("seta1")->isEnabled(),
          program.Child<QWidget>("seta2")->isEnabled()};
}

QString Describe(const Strip& strip) {
  return QStringList{strip.Previous,
                     strip.Current,
                     strip.Next,
                     strip.Book,
                     strip.BackEnabled ? "back" : "-",
                     strip.ForwardEnabled ? "forward" : "-"}
      .join(" | ");
}

#define COMPARE_STRIP(actual, expected) \
  QVERIFY2((actual) == (expected),      \
           qPrintable(QString("strip %1, expected %2").arg(Describe(actual), Describe(expected))))

}  // namespace

void ReadingViewTest::stripFollowsEveryPassageShown() {
  ProgramDir program;
  program.Start();
  // Psalm 1 at start: the book before is Job.
  COMPARE_STRIP(StripOf(program),
                (Strip{U("Jó 42"), U("Salmos 1/150"), U("Salmos 2"), U("Salmos"), true, true}));

  // A typed reference: the strip and the book list move to its chapter.
  auto* box = program.Child<QLineEdit>("Edit1");
  QTest::keyClicks(box, "#mt 2.2");
  QTest::keyClick(box, Qt::Key_Return);
  COMPARE_STRIP(StripOf(program),
                (Strip{U("Mateus 1"), U("Mateus 2/28"), U("Mateus 3"), U("Mateus"), true, true}));
  program.Click("seta1");
  QVERIFY(program.MemoText().startsWith(U("Mateus - Mateus 1\n\n")));
  COMPARE_STRIP(StripOf(program), (Strip{U("Malaquias 4"), U("Mateus 1/28"), U("Mateus 2"),
                                         U("Mateus"), true, true}));

  box->clear();
  QTest::keyClicks(box, "#ob 1");  // Obadiah has one chapter, missing from the text
  QTest::keyClick(box, Qt::Key_Return);
  QCOMPARE(program.platform.Records.size(), std::size_t{1});
  program.platform.ClearRecords();
  // A passage that was not found leaves the strip as it was.
  COMPARE_STRIP(StripOf(program), (Strip{U("Malaquias 4"), U("Mateus 1/28"), U("Mateus 2"),
                                         U("Mateus"), true, true}));

  // A reading-list row.
  program.Trigger("hinos");
  const int psalm = program.ListRows("ListBox1").indexOf(U("SALMOS 18"));
  QVERIFY(psalm >= 0);
  program.ClickRow("ListBox1", psalm);
  COMPARE_STRIP(StripOf(program), (Strip{U("Salmos 17"), U("Salmos 18/150"), U("Salmos 19"),
                                         U("Salmos"), true, true}));
  program.Click("seta2");
  QVERIFY(program.MemoText().startsWith(U("Salmos - Salmos 19\n\n")));

  // A search-result row.
  box->clear();
  QTest::keyClicks(box, "Samuel 2:3");
  QTest::keyClick(box, Qt::Key_Return);
  program.WaitForSearch();
  program.ClickRow("ListBox1", 0);
  COMPARE_STRIP(StripOf(program), (Strip{U("I Samuel 1"), U("I Samuel 2/31"), U("I Samuel 3"),
                                         U("I Samuel"), true, true}));
  program.Click("seta1");
  QVERIFY(program.MemoText().startsWith(U("I Samuel \n\nI Samuel 1 \n")));

  // The last chapter of a book: the next button names the next book.
  ProgramDir ruth;
  std::string text =
      lumeira::testing::FixtureBible().Book("Rute", 4, 3).Book("Salmos", 1, 3).Build();
  lumeira::Scramble(text);
  ruth.Write("biblia_c.dat", text);
  ruth.Start();
  auto* ruthBox = ruth.Child<QLineEdit>("Edit1");
  QTest::keyClicks(ruthBox, "#rt 4");
  QTest::keyClick(ruthBox, Qt::Key_Return);
  COMPARE_STRIP(StripOf(ruth),
                (Strip{U("Rute 3"), U("Rute 4/4"), U("I Samuel 1"), U("Rute"), true, true}));
  ruth.Click("seta1");
  COMPARE_STRIP(StripOf(ruth),
                (Strip{U("Rute 2"), U("Rute 3/4"), U("Rute 4"), U("Rute"), true, true}));
  QVERIFY(ruth.platform.Records.empty());
}

void ReadingViewTest::inlineExpansionInTheReadingPane_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expected");  // what follows the "]", empty: nothing inserted

  QTest::newRow("psalm 23") << "[sl 23]"
                            << U("\nSalmos - sl 23\nSalmos 23 \n1 Salmos 23:1 (1)\n"
                                 "2 Salmos 23:2 (1)\n3 Salmos 23:3 (1)\n");
  QTest::newRow("one verse") << "see [Salmos 2.2]"
                             << U("\nSalmos - Salmos 2.2\n2 Salmos 2:2 (1)\n");
  QTest::newRow("unknown book") << "[xyz 1]" << QString();
  // The walk back looks at 30 characters: a reference of 29 still expands.
  QTest::newRow("29 characters") << "[" + QString("sl 2").leftJustified(29) + "]"
                                 << U("\nSalmos - sl 2\nSalmos 2 \n1 Salmos 2:1 (1)\n"
                                      "2 Salmos 2:2 (1)\n3 Salmos 2:3 (1)\n");
  QTest::newRow("30 characters") << "[" + QString("sl 2").leftJustified(30) + "]" << QString();
  QTest::newRow("no opening bracket") << "sl 23]" << QString();
}

void ReadingViewTest::inlineExpansionInTheReadingPane() {
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  memo->clear();
  QTest::keyClicks(memo, typed);

  QCOMPARE(memo->toPlainText(), typed + expected);
  QCOMPARE(memo->textCursor().position(), (typed + expected).size());
  QVERIFY(program.platform.Records.empty());
  // The lookup flags are back to normal for the next lookup.
  QVERIFY(window.State().Navigation.ShowReference);
  QVERIFY(!window.State().Navigation.ReadingViewRequested);
}

void ReadingViewTest::inlineExpansionInTheNotesEditor() {
  ProgramDir program;
  MainWindow& window = program.Start();
  program.Trigger("editor");
  auto* notes = program.Child<QTextEdit>("RichEdit1");
  const QString readingPane = program.MemoText();
  QTest::keyClicks(notes, "Note [sl 2.3]");
  QCOMPARE(notes->toPlainText(), U("Note [sl 2.3]\nSalmos - sl 2.3\n3 Salmos 2:3 (1)\n"));
  QVERIFY(notes->document()->isModified());
  // The lookup showed nothing: the notes stay in front, the reading pane as it was.
  QCOMPARE(window.State().Views.CurrentView, lumeira::ViewId::Notes);
  QCOMPARE(program.MemoText(), readingPane);
  QVERIFY(program.platform.Records.empty());
}

static RegisterTests<ReadingViewTest> registered;

#include "reading_view_test.moc"
