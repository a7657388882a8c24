#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QSplitter>
#include <QSplitterHandle>

#include "ui_test_support.h"

using lumeira::MainWindow;
using namespace lumeira::uitest;

// The window's room: the list beside the text can be widened, and a narrow
// window cuts none of its controls.
class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void splitterWidensTheList();
  void narrowWindowCutsNoControl_data();
  void narrowWindowCutsNoControl();
};

namespace {

// Shows the window at a size, as a window manager would let the reader make it.
void ShowAt(MainWindow& window, int width, int height) {
  window.setWindowFlag(Qt::FramelessWindowHint, false);
  window.showNormal();
  window.resize(width, height);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// A control's place in the window's client area.
QRect InWindow(QWidget* control, QWidget* window) {
  return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

}  // namespace

void WindowLayoutTest::splitterWidensTheList() {
  ProgramDir program;
  MainWindow& window = program.Start();
  ShowAt(window, 1000, 700);
  auto* list = program.Child<QListView>("ListBox1");
  QCOMPARE(list->width(), 181);  // the form's width to start with

  // The reader drags the handle between text and list 120 px to the left.
  auto* splitter = qobject_cast<QSplitter*>(list->parentWidget());
  QVERIFY(splitter != nullptr);
  QSplitterHandle* handle = splitter->handle(1);
  const QPoint grip = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, {}, grip);
  QMouseEvent drag(QEvent::MouseMove, grip - QPoint(120, 0),
                   handle->mapToGlobal(grip - QPoint(120, 0)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(handle, &drag);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(120, 0));
  QCOMPARE(list->width(), 301);

  // A wider window gives the room to the text; the list keeps its width.
  window.resize(1200, 700);
  QCoreApplication::processEvents();
  QCOMPARE(list->width(), 301);
}

void WindowLayoutTest::narrowWindowCutsNoControl_data() {
  QTest::addColumn<int>("width");
  QTest::newRow("form width") << 800;
  QTest::newRow("narrow") << 640;
}

void WindowLayoutTest::narrowWindowCutsNoControl() {
  QFETCH(int, width);
  ProgramDir program;
  MainWindow& window = program.Start();
  ShowAt(window, width, 600);
  QCOMPARE(window.width(), width);

  const QRect client(QPoint(0, 0), window.size());
  for (const char* name :
       {"button1", "Edit1", "cb3", "cb4", "pes9", "SpeedButton1", "Image1", "Image6", "dl29",
        "seta1", "livro_atual", "seta2", "ComboBox4", "dl6", "ListBox1"}) {
    QWidget* control = program.Child<QWidget>(name);
    const QRect place = InWindow(control, &window);
    QVERIFY2(client.contains(place), qPrintable(QString("%1 at %2,%3 %4x%5 in a window %6 wide")
                                                    .arg(name)
                                                    .arg(place.x())
                                                    .arg(place.y())
                                                    .arg(place.width())
                                                    .arg(place.height())
                                                    .arg(width)));
  }
  // Nothing of the tool strip lies over another of its controls.
  QWidget* strip = program.Child<QWidget>("Panel1");
  const QStringList stripControls = {"button1",      "Edit1",  "cb4",    "pes9",
                                     "SpeedButton1", "Image1", "Image6", "dl29"};
  for (int a = 0; a < stripControls.size(); ++a) {
    for (int b = a + 1; b < stripControls.size(); ++b) {
      const QRect first = InWindow(program.Child<QWidget>(qPrintable(stripControls[a])), strip);
      const QRect second = InWindow(program.Child<QWidget>(qPrintable(stripControls[b])), strip);
      QVERIFY2(!first.intersects(second),
               qPrintable(stripControls[a] + " over " + stripControls[b]));
    }
  }
  // The search button still searches.
  auto* box = program.Child<QLineEdit>("Edit1");
  QTest::keyClicks(box, "#sl 2");
  QTest::mouseClick(program.Child<QWidget>("button1"), Qt::LeftButton);
  QVERIFY(program.MemoText().startsWith(U("Salmos - sl 2\n\n")));
}

static RegisterTests<WindowLayoutTest> registered;

#include "window_layout_test.moc"
