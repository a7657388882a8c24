#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

#include "display/ui/desktop_palette.h"
#include "ui_test_support.h"

using lumeira::PaletteChoice;
using namespace lumeira::uitest;

// The window as the desktop asks for it: a dark palette followed wherever the
// reader chose no colour, and flags drawn for screens of twice the pixels.
class DesktopLookTest : public QObject {
  Q_OBJECT

 private slots:
  void paletteChoiceIsReadFromItsVariable_data();
  void paletteChoiceIsReadFromItsVariable();
  void darkPaletteRulesWhereTheReaderChoseNothing();
  void flagsHaveTwiceThePixelsAtTwiceTheScale();
};

namespace {

bool Dark(const QColor& colour) {
  return colour.lightnessF() < 0.35;
}
bool Light(const QColor& colour) {
  return colour.lightnessF() > 0.65;
}

// The dark palette asked for, as LUMEIRA_PALETTE=dark asks, until the end of
// the scope: the application's style and palette are put back.
class DarkPaletteAsked {
 public:
  DarkPaletteAsked() : style_(QApplication::style()->name()), palette_(QApplication::palette()) {
    lumeira::ApplyPaletteChoice(*qApp, PaletteChoice::Dark);
  }
  ~DarkPaletteAsked() {
    QApplication::setStyle(QStyleFactory::create(style_));
    QApplication::setPalette(palette_);
  }

 private:
  QString style_;
  QPalette palette_;
};

}  // namespace

void DesktopLookTest::paletteChoiceIsReadFromItsVariable_data() {
  QTest::addColumn<QString>("value");
  QTest::addColumn<PaletteChoice>("choice");
  QTest::newRow("dark") << "dark" << PaletteChoice::Dark;
  QTest::newRow("Dark, spaced") << " Dark " << PaletteChoice::Dark;
  QTest::newRow("light") << "LIGHT" << PaletteChoice::Light;
  QTest::newRow("unset") << "" << PaletteChoice::Desktop;
  QTest::newRow("unknown") << "blue" << PaletteChoice::Desktop;
}

void DesktopLookTest::paletteChoiceIsReadFromItsVariable() {
  QFETCH(QString, value);
  QFETCH(PaletteChoice, choice);
  QCOMPARE(lumeira::PaletteChoiceOf(value), choice);
}

void DesktopLookTest::darkPaletteRulesWhereTheReaderChoseNothing() {
  DarkPaletteAsked dark;
  {
    ProgramDir program;
    program.Start();
    for (const char* pane : {"memo1", "ListBox1"}) {
      const QPalette palette = program.Child<QWidget>(pane)->palette();
      QVERIFY2(Dark(palette.color(QPalette::Base)), pane);
      QVERIFY2(Light(palette.color(QPalette::Text)), pane);
    }
    // The window's own colours turn dark with it: the strips and the window
    // behind them, and the captions on them light.
    QVERIFY(Dark(program.Window().palette().color(QPalette::Window)));
    for (const char* strip : {"Panel1", "Panel5"}) {
      QVERIFY2(Dark(program.Child<QWidget>(strip)->palette().color(QPalette::Window)), strip);
    }
    QVERIFY(Light(
        program.Child<QWidget>("pes0")->palette().color(QPalette::Active, QPalette::ButtonText)));
  }
  // A colour the reader chose still wins: a yellow reading pane stays yellow.
  ProgramDir program;
  program.Write("Font/Mm1_color.txt", "65535\r\n");
  program.Start();
  QCOMPARE(program.Child<QWidget>("memo1")->palette().color(QPalette::Base), QColor(Qt::yellow));
  QVERIFY(Dark(program.Child<QWidget>("ListBox1")->palette().color(QPalette::Base)));
}

void DesktopLookTest::flagsHaveTwiceThePixelsAtTwiceTheScale() {
  ProgramDir program;
  const QDir flags(LUMEIRA_RESOURCES_DIR "/flags");
  for (const QString& picture : flags.entryList({"*.jpg"})) {
    program.Write("flags/" + picture.toStdString(),
                  lumeira::ReadFileBytes(flags.filePath(picture).toStdString()));
  }
  program.Start();
  for (const char* name : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"}) {
    auto* flag = program.Child<QToolButton>(name);
    const QSize logical = flag->iconSize();
    for (const qreal ratio : {1.0, 2.0}) {
      // The flags are a little wider than the button's icon: the width fills it.
      const QPixmap shown = flag->icon().pixmap(logical, ratio);
      QCOMPARE(shown.width(), qRound(logical.width() * ratio));
      QCOMPARE(shown.devicePixelRatio(), ratio);
    }
  }
}

static RegisterTests<DesktopLookTest> registered;

#include "desktop_look_test.moc"
