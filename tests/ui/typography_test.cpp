#include <QAbstractScrollArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWheelEvent>

#include "display/zoom_files.h"
#include "typography/ui/reading_pane_layout.h"
#include "ui_test_support.h"

using lumeira::FontChoice;
using namespace lumeira::uitest;

// How the reading pane sets scripture: verse numbers, headings, results, the
// column in a wide pane; and the zoom of each pane, kept across runs.
class TypographyTest : public QObject {
  Q_OBJECT

 private slots:
  void versesHeadingsAndResultsAreSetApart();
  void aWidePaneReadsInAColumn();
  void zoomIsKeptPerPaneAcrossRuns();
  void aPrintedCopyIsSetWholeAsThePaneSetsWhatItShows();
};

namespace {

QPlainTextEdit* Memo(ProgramDir& program) {
  return program.Child<QPlainTextEdit>("memo1");
}

// The pane styles what it paints: paint it, then read the block's formats.
QTextBlock PaintedBlock(ProgramDir& program, const QString& text) {
  QPlainTextEdit* memo = Memo(program);
  memo->viewport()->repaint();
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
    if (block.text().startsWith(text)) return block;
  }
  return {};
}

// The format the layout gives the character at `at` of the block's text.
QTextCharFormat FormatAt(const QTextBlock& block, int at) {
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    if (at >= range.start && at < range.start + range.length) return range.format;
  }
  return {};
}

// The keys as the reader presses them in the pane, which has the focus.
void ZoomKey(QWidget* pane, QKeySequence keys) {
  QApplication::setActiveWindow(pane->window());
  pane->setFocus();
  QTest::keySequence(pane, keys);
}

// The zoom file of the reading pane, once written.
QString ZoomFile(ProgramDir& program) {
  const char* name = "Font/Mm1_zoom.txt";
  return program.Exists(name) ? QString::fromStdString(program.Read(name)) : QString();
}

void CtrlWheel(QAbstractScrollArea* pane, int notches) {
  QWidget* viewport = pane->viewport();
  const QPointF at(20, 20);
  QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
}

}  // namespace

void TypographyTest::versesHeadingsAndResultsAreSetApart() {
  ProgramDir program;
  // The reader's own text colour: red.
  program.Write("Font/Mm1_font.txt", "Sans Serif\r\n14\r\n255\r\n1\r\n");
  program.Start();
  program.Window().resize(1000, 700);
  program.SearchFor("#sl 1-2");
  QTextBlock title = PaintedBlock(program, "Salmos - sl 1-2");
  QVERIFY(title.isValid());
  QVERIFY(FormatAt(title, 0).fontItalic());
  const QTextBlock heading = PaintedBlock(program, "Salmos 2 ");
  QVERIFY(heading.isValid());
  QCOMPARE(FormatAt(heading, 0).fontWeight(), int(QFont::Bold));
  QTextBlock verse = PaintedBlock(program, "1 Salmos 2:1");
  const QTextCharFormat number = FormatAt(verse, 0);
  QCOMPARE(number.verticalAlignment(), QTextCharFormat::AlignSuperScript);
  // The number's colour comes from the reader's red; the text keeps the red
  // itself (no format of its own).
  const QColor shade = number.foreground().color();
  QVERIFY(shade.isValid());
  QVERIFY(shade != QColor(Qt::red));
  QVERIFY(shade.red() > shade.green());
  QVERIFY(!FormatAt(verse, 3).hasProperty(QTextFormat::ForegroundBrush));
  // Air between lines: the line stands below the block's top.
  QVERIFY(verse.layout()->lineAt(0).y() > 0);

  // A number typed away is no longer raised; the text is the reader's.
  QTextCursor cursor(verse);
  cursor.insertText("x");
  verse = PaintedBlock(program, "x1 Salmos 2:1");
  QVERIFY(verse.isValid());
  QCOMPARE(FormatAt(verse, 1).verticalAlignment(), QTextCharFormat::AlignNormal);
  QCOMPARE(Memo(program)->toPlainText().count("x1 Salmos 2:1"), 1);

  // Results: the summary quiet, each verse's reference bold, its number raised.
  program.SearchFor("salmos");
  const QTextBlock summary = Memo(program)->document()->begin();
  Memo(program)->viewport()->repaint();
  QVERIFY(FormatAt(summary, 0).fontItalic());
  const QString plain = Memo(program)->toPlainText();
  QVERIFY2(plain.contains("01-Salmos 1.1"), qPrintable(plain.left(300)));
  const QTextBlock reference = PaintedBlock(program, "01-Salmos 1.1");
  QVERIFY(reference.isValid());
  QCOMPARE(FormatAt(reference, 0).fontWeight(), int(QFont::Bold));
  QCOMPARE(FormatAt(reference.next(), 0).verticalAlignment(), QTextCharFormat::AlignSuperScript);
  // The text itself is untouched by all this.
  QVERIFY(plain.startsWith("Busca : salmos"));
}

void TypographyTest::aWidePaneReadsInAColumn() {
  ProgramDir program;
  program.Start();
  program.SearchFor("#sl 1");
  QPlainTextEdit* memo = Memo(program);
  const qreal margin = memo->document()->documentMargin();
  auto firstLine = [&] { return PaintedBlock(program, "1 Salmos 1:1").layout()->lineAt(0); };

  program.Window().resize(2400, 800);
  QTRY_VERIFY(memo->viewport()->width() > 1800);
  const QTextLine wide = firstLine();
  QVERIFY2(wide.x() > 4 * margin, qPrintable(QString::number(wide.x())));
  QVERIFY(wide.width() < memo->viewport()->width() / 2);
  // The column stands in the middle of the pane.
  const qreal right = memo->viewport()->width() - wide.x() - wide.width();
  QVERIFY(qAbs(right - wide.x()) < 2);

  program.Window().resize(500, 600);
  QTRY_VERIFY(memo->viewport()->width() < 400);
  const QTextLine narrow = firstLine();
  QCOMPARE(narrow.x(), margin);
  QCOMPARE(narrow.width(), memo->viewport()->width() - 2 * margin);
}

void TypographyTest::zoomIsKeptPerPaneAcrossRuns() {
  ProgramDir program;
  program.Start();
  QPlainTextEdit* memo = Memo(program);
  auto* parallel = program.Child<QTextEdit>("memoParalelo");
  const int own = memo->font().pixelSize();
  const QFont parallelFont = parallel->font();
  QVERIFY(own > 0);

  ZoomKey(memo, QKeySequence(Qt::CTRL | Qt::Key_Plus));
  QCOMPARE(memo->font().pixelSize(), lumeira::ZoomedSize(own, 1));
  CtrlWheel(memo, 2);
  QCOMPARE(memo->font().pixelSize(), lumeira::ZoomedSize(own, 3));
  ZoomKey(memo, QKeySequence(Qt::CTRL | Qt::Key_Minus));
  QCOMPARE(memo->font().pixelSize(), lumeira::ZoomedSize(own, 2));
  // Each pane zooms on its own.
  QCOMPARE(parallel->font(), parallelFont);
  // The document laid out in the pane follows the zoom.
  QCOMPARE(memo->document()->defaultFont().pixelSize(), lumeira::ZoomedSize(own, 2));
  QTRY_COMPARE(ZoomFile(program), QString("2\r\n"));

  program.Close();
  program.Start();
  memo = Memo(program);
  QCOMPARE(memo->font().pixelSize(), lumeira::ZoomedSize(own, 2));
  ZoomKey(memo, QKeySequence(Qt::CTRL | Qt::Key_0));
  QCOMPARE(memo->font().pixelSize(), own);
  QTRY_COMPARE(ZoomFile(program), QString("0\r\n"));

  // A font chosen for the pane is shown as chosen: the zoom starts afresh.
  ZoomKey(memo, QKeySequence(Qt::CTRL | Qt::Key_Plus));
  program.platform.FontAnswers = {FontChoice{"Sans Serif", 16, false, false, false, false, 0}};
  QTest::mouseRelease(memo->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  auto* menu = program.Child<QMenu>("PopupMenu1");
  menu->findChild<QAction*>("Fonte1")->trigger();
  menu->hide();
  QCOMPARE(memo->font().pointSize(), 16);
  QTRY_COMPARE(ZoomFile(program), QString("0\r\n"));
  QVERIFY(program.Read("Font/Mm1_font.txt").find("\r\n16\r\n") != std::string::npos);
}

// The printer lays a copy out apart from the pane, so every line of it is set,
// not only those the pane has painted.
void TypographyTest::aPrintedCopyIsSetWholeAsThePaneSetsWhatItShows() {
  QTextDocument copy;
  QString text = "Salmos - sl 1-23\n\nSalmos 1 \n";
  for (int verse = 1; verse <= 400; ++verse) text += QString("%1 verse text\n").arg(verse);
  copy.setPlainText(text);
  QPalette palette;
  palette.setColor(QPalette::Text, Qt::red);
  lumeira::SetForReading(copy, palette);
  const QTextBlock heading = copy.findBlockByNumber(2);
  QCOMPARE(QTextCursor(heading).charFormat().fontWeight(), int(QFont::Bold));
  QCOMPARE(heading.blockFormat().lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
  QVERIFY(heading.blockFormat().topMargin() > 0);
  const QTextBlock last = copy.findBlockByNumber(402);
  QVERIFY(last.text().startsWith("400 "));
  QTextCursor number(last);
  number.setPosition(last.position() + 1);
  QCOMPARE(number.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
  QTextCursor after(last);
  after.setPosition(last.position() + 6);
  QCOMPARE(after.charFormat().verticalAlignment(), QTextCharFormat::AlignNormal);
  QCOMPARE(copy.toPlainText(), text);
}

static RegisterTests<TypographyTest> registered;
#include "typography_test.moc"
