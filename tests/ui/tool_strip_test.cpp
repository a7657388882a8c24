#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "ui_test_support.h"

using namespace lumeira::uitest;

// Every control of the tool strip can be reached where it is drawn: the
// widget under its centre is the control itself (or a part of it), at the
// sizes a reader's window has, wide and narrow. A control that a neighbour's
// empty area covers takes no click, shows no tooltip and looks dead.
class ToolStripTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlIsOnTopWhereItIsDrawn();
};

void ToolStripTest::everyControlIsOnTopWhereItIsDrawn() {
  ProgramDir program;
  lumeira::MainWindow& window = program.Start();
  window.show();
  QWidget* strip = window.ToolStrip();
  for (const QSize size : {QSize(1400, 900), QSize(1024, 700), QSize(700, 600)}) {
    window.resize(size);
    QTest::qWait(0);
    int checked = 0;
    for (QWidget* control : strip->findChildren<QWidget*>()) {
      const bool isControl = qobject_cast<QAbstractButton*>(control) ||
                             qobject_cast<QLineEdit*>(control) ||
                             qobject_cast<QComboBox*>(control) || !control->toolTip().isEmpty();
      if (!isControl || !control->isVisibleTo(&window)) continue;
      ++checked;
      const QPoint centre = control->mapTo(&window, control->rect().center());
      QWidget* hit = window.childAt(centre);
      QVERIFY2(hit == control || control->isAncestorOf(hit),
               qPrintable(QString("%1 at %2,%3 (window %4x%5) lies under %6")
                              .arg(control->objectName())
                              .arg(centre.x())
                              .arg(centre.y())
                              .arg(size.width())
                              .arg(size.height())
                              .arg(hit ? hit->objectName() + " " + hit->metaObject()->className()
                                       : QString("nothing"))));
    }
    QVERIFY(checked > 10);
    QVERIFY(program.Child<QWidget>("Paralelo")->isVisibleTo(&window));
  }

  // The keyboard reaches the editions button too: Tab from the search box.
  QWidget* paralelo = program.Child<QWidget>("Paralelo");
  QVERIFY(paralelo->focusPolicy() & Qt::TabFocus);
  window.activateWindow();
  program.Child<QWidget>("Edit1")->setFocus();
  QStringList passed;
  for (int press = 0; press < 300 && QApplication::focusWidget() != paralelo; ++press) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) break;
    passed.append(focused->objectName());
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  QVERIFY2(QApplication::focusWidget() == paralelo, qPrintable(passed.join(" ")));
}

static RegisterTests<ToolStripTest> registered;

#include "tool_strip_test.moc"
