#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "support/fixture_bible.h"
#include "ui_test_support.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

// The passage history (Back, Forward, the drop-down, kept across runs) and
// the chapter steps that cross from book to book.
class HistoryViewTest : public QObject {
  Q_OBJECT

 private slots:
  void historyAfterASequenceOfActions();
  void historyKeysOnlyInTheReadingView();
  void stepsCrossBooksAndStopAtTheEndsOfTheBible();
  void everyTypedListComesBackAndALongOneIsElided();
};

namespace {

// What the reader sees of the history: the first verse in the pane, and which
// history buttons can be pressed.
struct Seen {
  QString FirstVerse;  // as the tiny editions write it: "Mateus 2:2"; empty: not a passage
  bool Back = false;
  bool Forward = false;
  bool operator==(const Seen& other) const {
    return (FirstVerse.isEmpty() || other.FirstVerse.isEmpty() || FirstVerse == other.FirstVerse) &&
           Back == other.Back && Forward == other.Forward;
  }
};

Seen SeenIn(ProgramDir& program) {
  const QString memo = program.MemoText();
  // The first verse line: "N Book C:V (edition)".
  const qsizetype open = memo.indexOf(" (");
  const qsizetype lineStart = memo.lastIndexOf('\n', open) + 1;
  QString verse = memo.mid(lineStart, open - lineStart);
  verse = verse.mid(verse.indexOf(' ') + 1);
  return {verse, program.Child<QWidget>("HistoryBack")->isEnabled(),
          program.Child<QWidget>("HistoryForward")->isEnabled()};
}

#define COMPARE_SEEN(step, expected)                                                    \
  do {                                                                                  \
    const Seen seen = SeenIn(program);                                                  \
    QVERIFY2(seen == (expected), qPrintable(QString("%1: saw %2 %3 %4")                 \
                                                .arg(step, seen.FirstVerse)             \
                                                .arg(seen.Back ? "back" : "-")          \
                                                .arg(seen.Forward ? "forward" : "-"))); \
  } while (false)

// The drop-down's rows as the reader reads them, the one shown marked "*".
QStringList ListedPassages(ProgramDir& program) {
  auto* menu = program.Child<QMenu>("HistoryMenu");
  emit menu->aboutToShow();
  QStringList rows;
  for (QAction* item : menu->actions()) {
    rows.append((item->isChecked() ? "*" : "") + item->text());
  }
  return rows;
}

// The keys are shortcuts of the window, which takes them while active (the
// book list's drop-down, once opened, stays the active window offscreen).
void ShowActive(ProgramDir& program) {
  program.Window().show();
  QApplication::setActiveWindow(&program.Window());
  QVERIFY(QTest::qWaitForWindowActive(&program.Window()));
}

void PressKey(ProgramDir& program, QWidget* widget, Qt::Key key) {
  ShowActive(program);
  QTest::keyClick(widget, key, Qt::AltModifier);
}

}  // namespace

void HistoryViewTest::historyAfterASequenceOfActions() {
  ProgramDir program;
  program.Start();
  ShowActive(program);
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  // Psalm 1 of the start is no choice of the reader's.
  COMPARE_SEEN("start", (Seen{U("Salmos 1:1"), false, false}));

  struct Action {
    const char* Name;
    std::function<void()> Do;
    Seen Expected;
  };
  const std::vector<Action> actions = {
      {"typed", [&] { TypeReference(program, "#mt 2.2"); }, {U("Mateus 2:2"), false, false}},
      {"book list",
       [&] {
         program.Choose("ComboBox4", program.Child<QComboBox>("ComboBox4")->findText("I Samuel"));
       },
       {U("I Samuel 1:1"), true, false}},
      {"step", [&] { program.Click("seta2"); }, {U("I Samuel 2:1"), true, false}},
      {"search", [&] { TypeReference(program, "Salmos 2:3"); }, {QString(), true, false}},
      {"result row", [&] { program.ClickRow("ListBox1", 0); }, {U("Salmos 2:1"), true, false}},
      {"Alt+Left", [&] { PressKey(program, memo, Qt::Key_Left); }, {U("I Samuel 2:1"), true, true}},
      {"mouse back",
       [&] { QTest::mouseClick(memo->viewport(), Qt::BackButton, {}, QPoint(20, 20)); },
       {U("I Samuel 1:1"), true, true}},
      {"Back button", [&] { program.Click("HistoryBack"); }, {U("Mateus 2:2"), false, true}},
      {"Alt+Right",
       [&] { PressKey(program, memo, Qt::Key_Right); },
       {U("I Samuel 1:1"), true, true}},
      {"mouse forward",
       [&] { QTest::mouseClick(memo->viewport(), Qt::ForwardButton, {}, QPoint(20, 20)); },
       {U("I Samuel 2:1"), true, true}},
      {"Forward button", [&] { program.Click("HistoryForward"); }, {U("Salmos 2:1"), true, false}},
  };
  for (const Action& action : actions) {
    action.Do();
    COMPARE_SEEN(action.Name, action.Expected);
  }
  // The strip follows the passages the history opens.
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 2/150"));
  QCOMPARE(ListedPassages(program),
           (QStringList{U("*Salmos 2"), U("I Samuel 2"), U("I Samuel 1"), U("Mateus 2.2")}));

  // A row of the drop-down opens its passage; the steps ahead stay.
  program.Child<QMenu>("HistoryMenu")->actions()[3]->trigger();
  COMPARE_SEEN("drop-down", (Seen{U("Mateus 2:2"), false, true}));
  QVERIFY(program.platform.Records.empty());

  // The next run starts on Psalm 1 and goes back to where the reader was.
  program.Close();
  program.Start();
  ShowActive(program);
  COMPARE_SEEN("restart", (Seen{U("Salmos 1:1"), true, true}));
  QCOMPARE(ListedPassages(program),
           (QStringList{U("Salmos 2"), U("I Samuel 2"), U("I Samuel 1"), U("Mateus 2.2")}));
  program.Click("HistoryBack");
  COMPARE_SEEN("back after restart", (Seen{U("Mateus 2:2"), false, true}));
  program.Click("HistoryForward");
  COMPARE_SEEN("forward after restart", (Seen{U("I Samuel 1:1"), true, true}));

  // In another edition the same passages open with its names.
  program.Child<QAbstractButton>("Image5")->click();  // King James
  program.Click("HistoryBack");
  COMPARE_SEEN("another edition", (Seen{U("I Samuel 1:1"), true, true}));
  QVERIFY(program.MemoText().contains(U("I Samuel 1:1 (2)")));
  QCOMPARE(ListedPassages(program).last(), U("Matthew 2.2"));
  QVERIFY(program.platform.Records.empty());
}

void HistoryViewTest::historyKeysOnlyInTheReadingView() {
  ProgramDir program;
  program.Start();
  ShowActive(program);
  TypeReference(program, "#mt 1");
  TypeReference(program, "#mt 2");
  // In the notes editor Alt+Left belongs to the editor.
  program.Trigger("editor");
  PressKey(program, program.Child<QWidget>("RichEdit1"), Qt::Key_Left);
  QCOMPARE(program.Window().State().Views.CurrentView, lumeira::ViewId::Notes);
  program.Click("dl29");
  QVERIFY(program.MemoText().contains(U("Mateus 2:1 (1)")));
  PressKey(program, program.Child<QWidget>("memo1"), Qt::Key_Left);
  QVERIFY(program.MemoText().contains(U("Mateus 1:1 (1)")));

  // A passage the edition does not hold is said, not passed over silently.
  program.Close();
  program.Write("historico.txt", "43\t3.16\tc\r\n40\t1\tc\t*\r\n");
  program.Start();
  program.Click("HistoryBack");
  QVERIFY(program.MemoText().contains(U("Mateus 1:1 (1)")));
  program.Click("HistoryBack");
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Message),
           std::vector<std::string>{Cp("Esta passagem não existe na edição da Bíblia aberta: "
                                       "João 3.16")});
  QVERIFY(program.MemoText().contains(U("Mateus 1:1 (1)")));
}

void HistoryViewTest::stepsCrossBooksAndStopAtTheEndsOfTheBible() {
  ProgramDir program;
  std::string text = lumeira::testing::FixtureBible()
                         .Book("Gênesis", 50, 1)
                         .Book("Êxodo", 40, 1)
                         .Book("Salmos", 150, 1)
                         .Book("Judas", 1, 1)
                         .Book("Apocalipse", 22, 1)
                         .Build();
  lumeira::Scramble(text);
  program.Write("biblia_c.dat", text);
  program.Start();

  struct Case {
    const char* Typed;    // nullptr: go on from the last row
    const char* Button;   // seta1 or seta2
    const char* Heading;  // the pane's first line after the click; nullptr: unchanged
    const char* Previous;
    const char* Current;
    const char* Next;
    bool Back;
    bool Forward;
  };
  const Case cases[] = {
      {"#gn 50", "seta2", "Êxodo - Êxodo 1", "Gênesis 50", "Êxodo 1/40", "Êxodo 2", true, true},
      {nullptr, "seta1", "Gênesis - Gênesis 50", "Gênesis 49", "Gênesis 50/50", "Êxodo 1", true,
       true},
      {"#gn 1", "seta1", nullptr, "Gênesis 1", "Gênesis 1/50", "Gênesis 2", false, true},
      {"#jd 1", "seta2", "Apocalipse - Apocalipse 1", "Judas 1", "Apocalipse 1/22", "Apocalipse 2",
       true, true},
      {"#ap 22", "seta2", nullptr, "Apocalipse 21", "Apocalipse 22/22", "Apocalipse 22", true,
       false},
      {"#ap 1", "seta1", "Judas - Judas 1", "III João 1", "Judas 1/1", "Apocalipse 1", true, true},
  };
  for (const Case& c : cases) {
    if (c.Typed) TypeReference(program, c.Typed);
    const QString before = program.MemoText();
    program.Click(c.Button);
    const QString heading = program.MemoText().section('\n', 0, 0);
    QCOMPARE(heading, c.Heading ? U(c.Heading) : before.section('\n', 0, 0));
    QCOMPARE(program.Caption("seta1"), U(c.Previous));
    QCOMPARE(program.Caption("livro_atual"), U(c.Current));
    QCOMPARE(program.Caption("seta2"), U(c.Next));
    QCOMPARE(program.Child<QWidget>("seta1")->isEnabled(), c.Back);
    QCOMPARE(program.Child<QWidget>("seta2")->isEnabled(), c.Forward);
  }
  QVERIFY(program.platform.Records.empty());
}

// A typed list that runs into other books comes back after a restart, and a
// very long one is cut in the drop-down (whole in its tooltip) instead of
// making the menu as wide as the screen.
void HistoryViewTest::everyTypedListComesBackAndALongOneIsElided() {
  ProgramDir program;
  program.Start();
  QString longList = U("#sl 1.1");
  while (longList.size() < 10000) longList += U("; sl 2.1");
  program.SearchFor(U("#sl 1.1; 1.2; mt 2"));
  program.SearchFor(longList);
  program.Close();
  program.Start();
  const QStringList rows = ListedPassages(program);
  QVERIFY2(rows.size() >= 2, qPrintable(rows.join("|")));
  QVERIFY2(rows.contains(U("Salmos 1.1; 1.2; mt 2")), qPrintable(rows.join("|")));
  QAction* longRow = program.Child<QMenu>("HistoryMenu")->actions().first();
  QVERIFY(longRow->text().size() < 200);
  QVERIFY(longRow->toolTip().startsWith(U("Salmos 1.1; sl 2.1; sl 2.1")));
  QVERIFY(program.Child<QMenu>("HistoryMenu")->sizeHint().width() < 800);
}

static RegisterTests<HistoryViewTest> registered;

#include "history_view_test.moc"
