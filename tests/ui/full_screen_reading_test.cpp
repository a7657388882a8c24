// Reading full screen: F11 leaves the text alone on the screen, Escape or F11
// again brings back exactly what was there.

#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>
#include <map>

#include "ui_test_support.h"

namespace lumeira::uitest {

class FullScreenReadingTest : public QObject {
  Q_OBJECT

 private slots:
  void f11HidesAndEscapeRestores();
  void escapeOutsideFullScreenChangesNothing();
  void aNoticeGivesWayToTheTextUntilEscape();
};

namespace {

// Whether each control of the window was hidden on purpose, by name (unnamed
// controls by their place among their parent's children).
std::map<QString, bool> HiddenControls(QWidget& window) {
  std::map<QString, bool> hidden;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    QString key = control->objectName();
    if (key.isEmpty() && control->parentWidget() != nullptr) {
      key = control->parentWidget()->objectName() + "/" + control->metaObject()->className() + "#" +
            QString::number(control->parentWidget()->children().indexOf(control));
    }
    hidden[key] = hidden[key] || control->isHidden();
  }
  return hidden;
}

void PressKey(ProgramDir& program, Qt::Key key) {
  QTest::keyClick(program.Child<QPlainTextEdit>("memo1"), key);
}

}  // namespace

// Without a Portuguese edition a bar says so; full screen hides it with the
// rest and Escape brings it back.
void FullScreenReadingTest::aNoticeGivesWayToTheTextUntilEscape() {
  ProgramDir program(false);
  MainWindow& window = program.Start();
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QWidget* notices = program.Child<QWidget>("NoticeBars");
  QTRY_VERIFY(notices->isVisible());
  PressKey(program, Qt::Key_F11);
  QVERIFY(!notices->isVisible());
  PressKey(program, Qt::Key_Escape);
  QVERIFY(notices->isVisible());
}

void FullScreenReadingTest::f11HidesAndEscapeRestores() {
  ProgramDir program;
  MainWindow& window = program.Start();
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  TypeReference(program, "#sl 23");
  const Qt::WindowStates stateBefore = window.windowState();
  const std::map<QString, bool> before = HiddenControls(window);
  const QString text = program.MemoText();

  // F11 and Escape, then F11 twice (its key works with the menu bar hidden):
  // each way out restores the same.
  for (Qt::Key wayOut : {Qt::Key_Escape, Qt::Key_F11}) {
    PressKey(program, Qt::Key_F11);
    QVERIFY(window.windowState() & Qt::WindowFullScreen);
    for (const char* gone : {"Panel1", "ListBox1", "MainMenu1", "StatusBar1"}) {
      QVERIFY2(!program.Child<QWidget>(gone)->isVisible(), gone);
    }
    QVERIFY(program.Child<QWidget>("memo1")->isVisible());
    QVERIFY(program.Child<QAction>("TelaCheia")->isChecked());

    PressKey(program, wayOut);
    QCOMPARE(window.windowState(), stateBefore);
    QVERIFY(!program.Child<QAction>("TelaCheia")->isChecked());
    const std::map<QString, bool> after = HiddenControls(window);
    for (const auto& [name, hidden] : before) {
      QVERIFY2(after.count(name) && after.at(name) == hidden, qPrintable(name));
    }
    QCOMPARE(program.MemoText(), text);
  }
}

void FullScreenReadingTest::escapeOutsideFullScreenChangesNothing() {
  ProgramDir program;
  MainWindow& window = program.Start();
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  // The list hidden by the reader's choice of view stays hidden after.
  program.Trigger("editor");
  const Qt::WindowStates stateBefore = window.windowState();
  const std::map<QString, bool> before = HiddenControls(window);
  QTest::keyClick(program.Child<QWidget>("RichEdit1"), Qt::Key_Escape);
  QCOMPARE(window.windowState(), stateBefore);
  QVERIFY(HiddenControls(window) == before);

  QTest::keyClick(program.Child<QWidget>("RichEdit1"), Qt::Key_F11);
  QVERIFY(window.windowState() & Qt::WindowFullScreen);
  QVERIFY(!program.Child<QWidget>("ListBox2")->isVisible());
  QVERIFY(program.Child<QWidget>("RichEdit1")->isVisible());
  QTest::keyClick(program.Child<QWidget>("RichEdit1"), Qt::Key_Escape);
  QCOMPARE(window.windowState(), stateBefore);
  QVERIFY(HiddenControls(window) == before);
}

static RegisterTests<FullScreenReadingTest> registered;

}  // namespace lumeira::uitest

#include "full_screen_reading_test.moc"
