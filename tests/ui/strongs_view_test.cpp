#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QToolTip>

#include "platform/ui/text_codec.h"
#include "search/ui/search_strip.h"
#include "support/fixture_bible.h"
#include "ui_test_support.h"

using lumeira::MainWindow;
using namespace lumeira::uitest;

// The Strong's numbers of an edition's words in the window: the card by the
// pointer, the entry window and its links, the search by number and its count.
class StrongsViewTest : public QObject {
  Q_OBJECT

 private slots:
  void numbersUnderThePointerAndTheirEntries();
  void searchAndCountByNumber();
  void damagedSideFileIsReportedOnceAndTheReadingGoesOn();
};

namespace {

QString Q(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// Edition 2 with the King James names: Genesis 1, Psalms 1 (where the window
// opens) and John 1.
std::string KingJames() {
  return lumeira::testing::FixtureBible()
      .Book("Genesis", 1, 2)
      .Verse("Genesis", 1, 1, "In the beginning God created the heaven and the earth.")
      .Verse("Genesis", 1, 2, "And God said, Let there be light: and God saw it.")
      .Book("Psalms", 1, 2)
      .Book("John", 1, 1)
      .Verse("John", 1, 1, "In the beginning was the Word, and the Word was God.")
      .Build();
}

constexpr const char* kSideFile =
    "LUMEIRA STRONG 1\r\n"
    "1 1 1 3:H7225 4:H430\r\n"
    "1 1 2 2:H430 3-4:H559,H1961 9:H430\r\n"
    "43 1 1 11:G2316\r\n";

// "אלהים", "'ĕlôhîym"
constexpr const char* kElohim = "\xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9D";
const std::string kHebrew = std::string("LUMEIRA LEXICON 1\r\nStrong's Hebrew\r\n") + "H430\t" +
                            kElohim +
                            "\t'\xC4\x95l\xC3\xB4h\xC3\xAEym\tel-o-heem'\tgods; God"
                            "\tPlural of H433; gods in the ordinary sense.\r\n"
                            "H433\t\xD7\x90\xD7\x9C\xD7\x95\xD7\x94\t'\xC4\x95l\xC3\xB4\x61h"
                            "\tel-o'-ah\tGod\tA deity or the Deity.\r\n";

void WriteStrongFiles(ProgramDir& program, const std::string& sideFile = kSideFile) {
  program.Write("biblia_ing.dat", KingJames());
  program.Write("biblia_ing_strong.dat", sideFile);
  program.Write("strong_hebrew.dat", kHebrew);
}

// The point of the middle of the character at offset of a plain pane.
QPoint PointOf(QPlainTextEdit* pane, int offset) {
  QTextCursor cursor(pane->document());
  cursor.setPosition(offset);
  const QRect left = pane->cursorRect(cursor);
  cursor.setPosition(offset + 1);
  return left.united(pane->cursorRect(cursor)).center();
}

void MoveTo(QWidget* viewport, const QPoint& point) {
  QTest::mouseMove(viewport, point);
  QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
}

// Opens Genesis 1 in the English edition and points at a word of its text.
QPlainTextEdit* OpenGenesis(ProgramDir& program) {
  program.Click("Image5");
  program.SearchFor(U("#gn 1"));
  auto* memo1 = program.Child<QPlainTextEdit>("memo1");
  if (!memo1->toPlainText().startsWith(U("Genesis - gn 1"))) qFatal("Genesis 1 is not shown");
  return memo1;
}

}  // namespace

void StrongsViewTest::numbersUnderThePointerAndTheirEntries() {
  ProgramDir program;
  WriteStrongFiles(program);
  program.Start();
  QPlainTextEdit* memo1 = OpenGenesis(program);
  const QString text = memo1->toPlainText();

  // "God" of verse 1: its number, original word, transliteration and gloss.
  const int god = static_cast<int>(text.indexOf(U("God created")));
  MoveTo(memo1->viewport(), PointOf(memo1, god + 1));
  QVERIFY(QToolTip::isVisible());
  const QString card = QToolTip::text();
  QVERIFY2(card.contains(U("H430")), qPrintable(card));
  QVERIFY(card.contains(QString::fromUtf8(kElohim)));
  QVERIFY(card.contains(Q("'ĕlôhîym")));
  QVERIFY(card.contains(U("gods; God")));

  // "beginning" carries another number; "In" none, and the card goes.
  MoveTo(memo1->viewport(), PointOf(memo1, static_cast<int>(text.indexOf(U("beginning")))));
  QVERIFY(QToolTip::text().contains(U("H7225")));
  MoveTo(memo1->viewport(), PointOf(memo1, static_cast<int>(text.indexOf(U("In the")))));
  QTRY_VERIFY(!QToolTip::isVisible());

  // The same word of the same verse in another edition carries its own
  // number there.
  program.Write("biblia_es.dat",
                lumeira::testing::FixtureBible()
                    .Book("Génesis", 1, 2)
                    .Verse("Génesis", 1, 1, "En el principio creó Dios los cielos y la tierra.")
                    .Book("Salmos", 1, 2)
                    .Build());
  program.Write("biblia_es_strong.dat", "LUMEIRA STRONG 1\r\n1 1 1 3:H7225 4:H1254 5:H430\r\n");
  program.Click("Image6");
  program.SearchFor(U("#gn 1"));
  const int created = static_cast<int>(memo1->toPlainText().indexOf(Q("creó")));
  QVERIFY(created > 0);
  MoveTo(memo1->viewport(), PointOf(memo1, created + 1));
  QVERIFY2(QToolTip::text().contains(U("H1254")), qPrintable(QToolTip::text()));
  OpenGenesis(program);

  // A click on the word opens the whole entry; its reference is a link.
  QTest::mouseClick(memo1->viewport(), Qt::LeftButton, {}, PointOf(memo1, god + 1));
  auto* window = program.Child<QDialog>("StrongEntryWindow");
  QVERIFY(window->isVisible());
  QCOMPARE(window->windowTitle(), U("Strong H430"));
  auto* entry = program.Child<QTextBrowser>("StrongEntryText");
  QVERIFY(entry->toPlainText().contains(U("Plural of H433; gods in the ordinary sense.")));
  QTextCursor link = entry->document()->find(U("H433"));
  QVERIFY(!link.isNull());
  link.setPosition(link.selectionStart() + 1);
  const QRect at = entry->cursorRect(link);
  QTest::mouseClick(entry->viewport(), Qt::LeftButton, {}, at.center());
  QCOMPARE(window->windowTitle(), U("Strong H433"));
  QVERIFY(entry->toPlainText().contains(U("A deity or the Deity.")));

  // A Greek number whose lexicon is not installed says how to get it.
  program.SearchFor(U("#jo 1"));
  const QString john = memo1->toPlainText();
  const int word = static_cast<int>(john.lastIndexOf(U("God")));
  QTest::mouseClick(memo1->viewport(), Qt::LeftButton, {}, PointOf(memo1, word + 1));
  QCOMPARE(window->windowTitle(), U("Strong G2316"));
  QVERIFY(entry->toPlainText().contains(U("lumeira-import")));
  QVERIFY(program.platform.Records.empty());
}

void StrongsViewTest::searchAndCountByNumber() {
  ProgramDir program;
  WriteStrongFiles(program);
  MainWindow& window = program.Start();
  program.Click("Image5");

  // The live count counts the words that carry the number.
  auto* strip = dynamic_cast<lumeira::SearchStrip*>(program.Child<QWidget>("SearchStrip"));
  auto* box = program.Child<QLineEdit>("Edit1");
  box->setText(U("H430"));
  QVERIFY(QTest::qWaitFor([&] { return !strip->Counting(); }, 10000));
  QCOMPARE(lumeira::ToQString(window.StatusText(lumeira::StatusPanel::Summary)),
           Q("PT: 0 / 0 · EN: 3 / 2 · ES: 0 / 0"));

  // Enter lists the verses as a word search does, the words raised.
  program.SearchFor(U("H0430"));
  QCOMPARE(program.ListRows("ListBox1"), (QStringList{U("1-Genesis 1.1"), U("2-Genesis 1.2 [2]")}));
  const QString results = program.MemoText();
  QVERIFY2(results.contains(U("1 In the beginning GOD created")), qPrintable(results));
  QVERIFY(results.contains(U("2 And GOD said, Let there be light: and GOD saw it.")));
  QVERIFY2(results.contains(U("3 ocorr.. em 2 Vers..")), qPrintable(results));

  // A row opens its chapter with the words that carry the number marked,
  // and not the "God" of another number.
  program.ClickRow("ListBox1", 1);
  auto* memo1 = program.Child<QPlainTextEdit>("memo1");
  QStringList marked;
  for (const auto& mark : memo1->extraSelections()) {
    if (!mark.format.property(QTextFormat::FullWidthSelection).toBool()) {
      marked.append(mark.cursor.selectedText());
    }
  }
  QCOMPARE(marked, (QStringList{U("God"), U("God")}));

  // The scope rules the number as it rules a word.
  QTest::mouseClick(program.Child<QWidget>("RadioButton2"), Qt::LeftButton);
  program.SearchFor(U("G2316"));
  QCOMPARE(program.ListRows("ListBox1"), (QStringList{U("1-John 1.1")}));
  QVERIFY(program.platform.Records.empty());
}

void StrongsViewTest::damagedSideFileIsReportedOnceAndTheReadingGoesOn() {
  ProgramDir program;
  WriteStrongFiles(program, "LUMEIRA STRONG 1\r\n1 1 1 4:H430\r\n1 1 x\r\n");
  program.Start();
  QPlainTextEdit* memo1 = OpenGenesis(program);
  const int god = static_cast<int>(memo1->toPlainText().indexOf(U("God created")));
  MoveTo(memo1->viewport(), PointOf(memo1, god + 1));
  QCOMPARE(program.platform.Records.size(), std::size_t{1});
  QVERIFY(program.platform.Records[0].Text.find("biblia_ing_strong.dat") != std::string::npos);
  QVERIFY(program.platform.Records[0].Text.find("(line 3)") != std::string::npos ||
          program.platform.Records[0].Text.find("(linha 3)") != std::string::npos);

  // Once said, the edition reads on without numbers.
  MoveTo(memo1->viewport(), PointOf(memo1, god + 2));
  program.SearchFor(U("#gn 1.2"));
  QVERIFY(program.MemoText().contains(U("And God said")));
  QCOMPARE(program.platform.Records.size(), std::size_t{1});
}

static RegisterTests<StrongsViewTest> registered;

#include "strongs_view_test.moc"
