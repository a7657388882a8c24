#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QMenu>

#include "ui_test_support.h"

using lumeira::FontChoice;
using namespace lumeira::uitest;

// The font and colour commands of the panes and lists: the dialogs open on what
// the control shows, so OK alone leaves it as it was.
class PanePreferencesTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogsOpenOnWhatThePaneShows();
};

namespace {

void TriggerOnPane(ProgramDir& program, const char* pane, const char* item) {
  auto* area = program.Child<QAbstractScrollArea>(pane);
  QTest::mouseRelease(area->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  auto* menu = program.Child<QMenu>("PopupMenu1");
  menu->findChild<QAction*>(item)->trigger();
  menu->hide();
}

QString Describe(const FontChoice& font) {
  return QString("%1 %2pt b%3 i%4 u%5 s%6 #%7")
      .arg(QString::fromStdString(font.Family))
      .arg(font.PointSize)
      .arg(font.Bold)
      .arg(font.Italic)
      .arg(font.Underline)
      .arg(font.StrikeOut)
      .arg(font.Color, 6, 16, QChar('0'));
}

}  // namespace

void PanePreferencesTest::dialogsOpenOnWhatThePaneShows() {
  ProgramDir program;
  program.Write("Font/Mm1_font.txt", "Courier New\r\n12\r\n255\r\n5\r\n");  // red, bold underlined
  program.Write("Font/Mm1_color.txt", "65535\r\n");                         // yellow
  program.Start();
  auto& platform = program.platform;

  // The reading pane, with its stored font and background.
  TriggerOnPane(program, "memo1", "Fonte1");
  QCOMPARE(Describe(platform.FontInitials.back()),
           Describe(FontChoice{"Courier New", 12, true, false, true, false, 0xFF0000}));
  TriggerOnPane(program, "memo1", "CordeFundo1");
  QCOMPARE(platform.ColorInitials.back(), 0xFFFF00u);

  // The lists, as built: their own font and the white of a list.
  auto* list = program.Child<QWidget>("ListBox1");
  const QFont listFont = list->font();
  program.Click("dl5");
  const FontChoice shown = platform.FontInitials.back();
  QCOMPARE(QString::fromStdString(shown.Family), listFont.family());
  QCOMPARE(shown.PointSize, QFontInfo(listFont).pointSize());
  QCOMPARE(shown.Color, list->palette().color(QPalette::Text).rgb() & 0xFFFFFFu);
  program.Click("dl6");
  QCOMPARE(platform.ColorInitials.back(), list->palette().color(QPalette::Base).rgb() & 0xFFFFFF);
  QCOMPARE(platform.ColorInitials.back(), 0xFFFFFFu);

  // OK on what was offered: the list keeps its size and its background.
  platform.FontAnswers = {shown};
  program.Click("dl5");
  QCOMPARE(QFontInfo(list->font()).pointSize(), QFontInfo(listFont).pointSize());
  platform.ColorAnswers = {platform.ColorInitials.back()};
  program.Click("dl6");
  QCOMPARE(list->palette().color(QPalette::Base), QColor(Qt::white));

  // The prophecy pane, never set: the font it was built with.
  program.Trigger("prof");
  auto* memo2 = program.Child<QWidget>("memo2");
  TriggerOnPane(program, "memo2", "Fonte1");
  QCOMPARE(QString::fromStdString(platform.FontInitials.back().Family), memo2->font().family());
  QCOMPARE(platform.FontInitials.back().PointSize, QFontInfo(memo2->font()).pointSize());
}

static RegisterTests<PanePreferencesTest> registered;

#include "pane_preferences_test.moc"
