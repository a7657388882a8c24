#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "display/display_prefs.h"
#include "search/ui/hit_marker.h"
#include "ui_test_support.h"

using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

// Opening a search-result row at its verse; copying verses with their
// reference; typed ranges and lists of passages.
class ReadingComfortTest : public QObject {
  Q_OBJECT

 private slots:
  void resultRowOpensAtTheMarkedVerse();
  void copiesVersesWithTheirReferenceInEachEdition_data();
  void copiesVersesWithTheirReferenceInEachEdition();
  void typedRangesAndListsAreShownWhole();
};

namespace {

void TypeInBox(ProgramDir& program, const QString& text) {
  auto* box = program.Child<QLineEdit>("Edit1");
  box->clear();
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
  program.WaitForSearch();  // a search scans beside the window
}

// Selects the pane's text from the start of `from` to the end of `to`, or puts
// the caret at the start of `from` when `to` is empty.
void SelectInMemo(ProgramDir& program, const QString& from, const QString& to = {}) {
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  const QString text = memo->toPlainText();
  const qsizetype start = text.indexOf(from);
  QVERIFY2(start >= 0, qPrintable(from));
  QTextCursor cursor(memo->document());
  cursor.setPosition(static_cast<int>(start));
  if (!to.isEmpty()) {
    const qsizetype end = text.indexOf(to, start);
    QVERIFY2(end >= 0, qPrintable(to));
    cursor.setPosition(static_cast<int>(end + to.size()), QTextCursor::KeepAnchor);
  }
  memo->setTextCursor(cursor);
}

// The copy with reference from the pane's context menu, as the reader opens it.
void CopyFromMenu(ProgramDir& program) {
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  QTest::mouseRelease(memo->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  auto* menu = program.Child<QMenu>("PopupMenu1");
  QAction* copy = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->objectName() == "CopiarComReferencia") copy = action;
  }
  QVERIFY(copy != nullptr);
  menu->hide();
  copy->trigger();
}

QString Clipboard(ProgramDir& program) {
  return QString::fromStdString(lumeira::Cp1252ToUtf8(program.platform.Clipboard));
}

}  // namespace

void ReadingComfortTest::resultRowOpensAtTheMarkedVerse() {
  ProgramDir program;
  // The reader's own background for the reading pane.
  const std::string colorFile =
      lumeira::ColorFilePath(program.AppDir(), lumeira::PreferenceTarget::ReadingPane);
  program.Write(colorFile.substr(program.AppDir().size()), "");
  lumeira::WriteColorFile(colorFile, lumeira::StoredColorOfRgb(0x203040));
  program.Start();
  auto* memo = program.Child<QPlainTextEdit>("memo1");

  for (const bool highlight : {false, true}) {
    if (highlight) program.Click("cb3");
    TypeInBox(program, "Mateus");
    const int row = static_cast<int>(program.ListRows("ListBox1").indexOf("5-Mateus 2.2"));
    QVERIFY(row >= 0);
    program.ClickRow("ListBox1", row);

    // The whole chapter, its verse 2 marked and the caret on it.
    QVERIFY(program.MemoText().startsWith(U("Mateus - Mateus 2\n\nMateus 2 \n1 Mateus 2:1 (1)")));
    const auto marks = memo->extraSelections();
    QCOMPARE(marks.size(), highlight ? 2 : 1);
    QCOMPARE(marks[0].cursor.selectedText(), U("2 Mateus 2:2 (1)"));
    QCOMPARE(marks[0].format.background().color(),
             lumeira::HitMarker::VerseColour(QColor(0x20, 0x30, 0x40)));
    QCOMPARE(memo->textCursor().position(), marks[0].cursor.selectionStart());
    if (highlight) {
      // The matched word too, in the stronger colour.
      QCOMPARE(marks[1].cursor.selectedText(), U("Mateus"));
      QCOMPARE(marks[1].cursor.selectionStart(), marks[0].cursor.selectionStart() + 2);
      QCOMPARE(marks[1].format.background().color(),
               lumeira::HitMarker::WordColour(QColor(0x20, 0x30, 0x40)));
    }
  }
  // The next passage shown carries no mark.
  TypeInBox(program, "#sl 2");
  QVERIFY(memo->extraSelections().isEmpty());
}

void ReadingComfortTest::copiesVersesWithTheirReferenceInEachEdition_data() {
  QTest::addColumn<int>("edition");
  QTest::addColumn<QString>("psalms");
  QTest::addColumn<QString>("genesis");
  QTest::newRow("Portuguese") << 1 << U("Salmos") << U("Gênesis");
  QTest::newRow("English") << 2 << U("Psalms") << U("Genesis");
  QTest::newRow("Spanish") << 3 << U("Salmos") << U("Génesis");
}

void ReadingComfortTest::copiesVersesWithTheirReferenceInEachEdition() {
  QFETCH(int, edition);
  QFETCH(QString, psalms);
  QFETCH(QString, genesis);
  ProgramDir program;
  program.Write("langb.txt", std::to_string(edition) + "\r\n");
  program.Start();
  // The keys are shortcuts of the pane, which takes them while the window is active.
  program.Window().show();
  QVERIFY(QTest::qWaitForWindowActive(&program.Window()));
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  const QString mark = QString(" (%1)").arg(edition);
  // The edition's short name follows the reference.
  const QString tag = QString(" (%1)").arg(QStringList{"ACF", "KJV", "SE"}.at(edition - 1));
  const auto verse = [&](const QString& book, int chapter, int number) {
    return QString("%1 %2:%3").arg(book).arg(chapter).arg(number) + mark;
  };

  // One verse: the one under the caret, by Ctrl+Shift+C.
  TypeInBox(program, "#sl 23");
  SelectInMemo(program, "2 " + verse(psalms, 23, 2));
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Clipboard(program), psalms + U(" 23.2") + tag + U(" — ") + verse(psalms, 23, 2));

  // Several verses of a chapter: one block with the range, from the menu.
  SelectInMemo(program, "1 " + verse(psalms, 23, 1), "3 " + verse(psalms, 23, 3));
  CopyFromMenu(program);
  QCOMPARE(Clipboard(program), psalms + U(" 23.1-3") + tag + U(" — 1 ") + verse(psalms, 23, 1) +
                                   " 2 " + verse(psalms, 23, 2) + " 3 " + verse(psalms, 23, 3));

  // A selection across the chapter boundary of a typed range.
  TypeInBox(program, "#gn 1-2");
  SelectInMemo(program, verse(genesis, 1, 3).right(8), "1 " + verse(genesis, 2, 1));
  QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Clipboard(program), genesis + U(" 1.3-2.1") + tag + U(" — 3 ") + verse(genesis, 1, 3) +
                                   " 2.1 " + verse(genesis, 2, 1));

  // Plain Ctrl+C is the pane's own copy; the heading alone holds no verse.
  program.platform.Clipboard.clear();
  QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
  QVERIFY(program.platform.Clipboard.empty());
  SelectInMemo(program, genesis + " - gn 1-2");
  QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(program.platform.Clipboard.empty());
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Beep).size(), std::size_t{1});
}

void ReadingComfortTest::typedRangesAndListsAreShownWhole() {
  ProgramDir program;
  program.Start();
  TypeInBox(program, "#gn 1-2");
  QCOMPARE(program.MemoText(), U("Gênesis - gn 1-2\n\nGênesis 1 \n1 Gênesis 1:1 (1)\n"
                                 "2 Gênesis 1:2 (1)\n3 Gênesis 1:3 (1)\n\nGênesis 2 \n"
                                 "1 Gênesis 2:1 (1)\n2 Gênesis 2:2 (1)\n3 Gênesis 2:3 (1)\n\n"));
  TypeInBox(program, "#sl 1.3-2.1");
  QCOMPARE(program.MemoText(),
           U("Salmos - sl 1.3-2.1\n\n3 Salmos 1:3 (1)\n\nSalmos 2 \n1 Salmos 2:1 (1)\n"));
  TypeInBox(program, "#sl 1.1,3;23.2; mt 2.3");
  QCOMPARE(program.MemoText(),
           U("Salmos - sl 1.1,3\n\n1 Salmos 1:1 (1)\n2 Salmos 1:2 (1)\n3 Salmos 1:3 (1)\n\n"
             "Salmos 2 \n1 Salmos 2:1 (1)\n2 Salmos 2:2 (1)\n3 Salmos 2:3 (1)\n\n"
             "Salmos 3 \n1 Salmos 3:1 (1)\n2 Salmos 3:2 (1)\n3 Salmos 3:3 (1)\n\n"
             "Salmos - sl 23.2\n\n2 Salmos 23:2 (1)\n\nMateus - mt 2.3\n\n3 Mateus 2:3 (1)\n"));
  // The strip follows the first passage.
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 1/150"));
  QVERIFY(program.platform.Records.empty());
}

static RegisterTests<ReadingComfortTest> registered;
#include "reading_comfort_test.moc"
