/*
 * Drives the real main window through the notes editor, its toolbar, its pop-up menu and the
 * display preferences, and checks the results in the widgets, in the files written and in what the
 * scripted platform recorded. Each test makes its own ProgramDir, puts any files there that the
 * start should find, starts the program and then acts on widgets found by object name. Answers to
 * dialogs and the clipboard state are set on program.platform before the action that needs them,
 * because the command runs to its end inside the click or trigger. Questions, warnings and opened
 * files are read back afterwards with TextsOf, which keeps them by kind.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

#include "i18n/language_lines.h"
#include "notes/rtf_reader.h"
#include "notes/rtf_writer.h"
#include "ui_test_support.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

// Qt Test runs each private slot as a test of its own, so a helper declared there would be run as
// a test too; the helpers are free functions instead. Because Q_OBJECT stands in a .cpp file, the
// .moc include at the end is needed for the class to link.
class NotesViewTest : public QObject {
  Q_OBJECT

 private slots:
  void writeSaveAndReopenANote();
  void toolbarFollowsTheTextUnderTheCaret();
  void contextMenuEnablingPerPane();
  void exportsWriteTheirFilesAndHandThemOn();
  void exportsKeepGreekAndSayWhenNoProgramOpensThem();
  void textBeyondTheNotesLimitIsCutAndSaid();
  void displayPreferencesAtStartAndFromTheCommands();
};

namespace {

// Starts the program as well as opening the editor, so files that the start should find must be
// written before this call.
QTextEdit* OpenNotes(ProgramDir& program) {
  program.Start();
  program.Trigger("editor");
  return program.Child<QTextEdit>("RichEdit1");
}

// A click where the given character of the editor is shown.
void ClickAt(QTextEdit* edit, int position) {
  // This is a separate cursor on the same document, so the editor's own caret stays where it is
  // until the click moves it. cursorRect answers in viewport coordinates, which is why the click
  // goes to the viewport and not to the editor.
  QTextCursor cursor(edit->document());
  cursor.setPosition(position);
  const QPoint where = edit->cursorRect(cursor).center();
  QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, where);
}

// Opens PopupMenu1 on a pane as the right mouse button does, and tells which
// items are enabled.
QStringList EnabledItems(ProgramDir& program, const char* pane) {
  auto* area = program.Child<QAbstractScrollArea>(pane);
  // The event goes to the viewport, the widget that receives the mouse in a scroll area. The menu
  // must not block here: its items are read while it is open, and it is hidden again below.
  QTest::mouseRelease(area->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  auto* menu = program.Child<QMenu>("PopupMenu1");
  QStringList enabled;
  for (QAction* action : menu->actions()) {
    // Object names are compared, not captions, so the result does not depend on the interface
    // language. They come in menu order, and tests that compare the whole list depend on that
    // order.
    if (!action->isSeparator() && action->isEnabled()) enabled << action->objectName();
  }
  menu->hide();
  return enabled;
}

// An item of the notes editor's PopupMenu1, chosen as the reader chooses it:
// the menu opened on the editor (which sets what is enabled), then the item.
void TriggerNotesMenuItem(ProgramDir& program, const char* item) {
  // The returned list is dropped; the call matters for preparing the shared menu for this pane.
  EnabledItems(program, "RichEdit1");
  program.Child<QMenu>("PopupMenu1")->findChild<QAction*>(item)->trigger();
}

}  // namespace

void NotesViewTest::writeSaveAndReopenANote() {
  ProgramDir program;
  QTextEdit* notes = OpenNotes(program);
  QTest::keyClicks(notes, "Plain ");
  // With nothing selected, the button sets the format of the text typed next. The second click
  // ends it, so "bold" becomes a run of its own between "Plain " and the red text.
  program.Click("ToolButton1");
  QTest::keyClicks(notes, "bold");
  program.Click("ToolButton1");
  program.Choose("ColorBox1", 9);  // red
  TypeText(notes, U(" vermelho ação"));
  // The paragraph is split before the bullet button is clicked, so only the second one, "item",
  // becomes a list item.
  QTest::keyClick(notes, Qt::Key_Return);
  program.Click("ToolButton4");
  QTest::keyClicks(notes, "item");
  QVERIFY(notes->document()->isModified());

  program.platform.InputAnswers = {std::string("estudo")};
  program.Click("dl14");
  QVERIFY(!notes->document()->isModified());
  QCOMPARE(program.Child<QListWidget>("ListBox2")->count(), 1);
  QVERIFY(program.Window().findChild<QStatusBar*>()->findChildren<QLabel*>().size() >= 3);
  // The file is parsed again instead of compared as bytes, so the check is on its content: in the
  // first paragraph run 0 is "Plain ", run 1 the bold word and run 2 the red text.
  const lumeira::NoteDocument saved = lumeira::ReadRtf(program.Read("Anotacoes_Biblia/estudo.rtf"));
  QCOMPARE(QString::fromStdString(saved.PlainText()), U("Plain bold vermelho ação\nitem"));
  QVERIFY(saved.Paragraphs.at(0).Runs.at(1).Format.Bold);
  // A run without a colour would give 0 here and fail the comparison.
  QCOMPARE(saved.Paragraphs.at(0).Runs.at(2).Format.Color.value_or(0), 0xFF0000u);
  QVERIFY(saved.Paragraphs.at(1).Bullet);

  program.Click("dl18");  // saved: starts afresh without a question
  QCOMPARE(notes->toPlainText(), QString());
  QCOMPARE(program.Child<QComboBox>("ColorBox1")->currentIndex(), 0);  // the plain colour again
  program.ClickRow("ListBox2", 0);
  program.Click("dl21");
  QCOMPARE(notes->toPlainText(), U("Plain bold vermelho ação\nitem"));
  QVERIFY(!notes->document()->isModified());
  QVERIFY(notes->document()->lastBlock().textList() != nullptr);
  // Both dl18 and dl21 have run by now, each on an unmodified document, and neither may ask
  // anything.
  QVERIFY(program.platform.TextsOf(ScriptedPlatform::Kind::Question).empty());

  // Over unsaved edits the open asks line 62 first; Yes keeps the edits.
  QTest::keyClicks(notes, "x");
  program.platform.YesNoAnswers = {true};
  program.Click("dl21");
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Question).back(),
           program.Window().State().Language.UiText(lumeira::lang_line::kUnsavedChangesQuestion));
  // The saved text has no "x", so finding one shows that the typed edit is still there and the
  // file was not loaded over it.
  QVERIFY(notes->toPlainText().contains("x"));
}

void NotesViewTest::toolbarFollowsTheTextUnderTheCaret() {
  ProgramDir program;
  lumeira::NoteDocument note;
  lumeira::CharFormat both;
  both.Bold = both.Italic = true;
  both.Font = "No Such Font At All";
  // Sizes are kept in half points: 26 must show as 13 in ComboBox3.
  both.HalfPoints = 26;
  note.Append("bold italic ", both);
  lumeira::CharFormat plain;  // in a font this machine has
  const QString installed = QFontDatabase::families().value(0);
  plain.Font = installed.toStdString();
  note.Append("plain text", plain);
  program.Write("Anotacoes_Biblia/n.rtf", lumeira::WriteRtf(note));
  QTextEdit* notes = OpenNotes(program);
  QCOMPARE(program.Child<QListWidget>("ListBox2")->count(), 1);
  program.Click("dl21");

  // "bold italic " takes up positions 0 to 11 and "plain text" begins at 12, so 3 lies in the
  // first run and 16 in the second.
  ClickAt(notes, 3);
  QVERIFY(program.Child<QToolButton>("ToolButton1")->isChecked());
  QVERIFY(program.Child<QToolButton>("ToolButton2")->isChecked());
  QVERIFY(!program.Child<QToolButton>("ToolButton3")->isChecked());
  QVERIFY(!program.Child<QToolButton>("ToolButton5")->isChecked());
  QCOMPARE(program.Child<QComboBox>("ComboBox3")->currentText(), QString("13"));
  // A font that is not installed has no entry to select, so the box shows none instead of keeping
  // an earlier choice.
  QCOMPARE(program.Child<QComboBox>("ComboBox2")->currentIndex(), -1);

  ClickAt(notes, 16);
  for (const char* button : {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton5"}) {
    QVERIFY2(!program.Child<QToolButton>(button)->isChecked(), button);
  }
  QCOMPARE(program.Child<QComboBox>("ComboBox3")->currentText(), QString("12"));
  QCOMPARE(program.Child<QComboBox>("ComboBox2")->currentText(), installed);

  // Underline on a bold selection keeps the bold.
  QTextCursor cursor(notes->document());
  cursor.setPosition(0);
  // Positions 0 to 4 select just the word "bold".
  cursor.setPosition(4, QTextCursor::KeepAnchor);
  notes->setTextCursor(cursor);
  program.Click("ToolButton3");
  const QTextCharFormat format = notes->currentCharFormat();
  QVERIFY(format.fontUnderline());
  QCOMPARE(format.fontWeight(), int(QFont::Bold));
}

void NotesViewTest::contextMenuEnablingPerPane() {
  ProgramDir program;
  QTextEdit* notes = OpenNotes(program);
  QTest::keyClicks(notes, "some text");
  program.platform.Clipboard = "copied";
  const QStringList always = {"SelecionarTudo1", "AbiriComBlocodeNotas1"};
  // Typing has made undo available and the clipboard holds text, but nothing is selected, so
  // Copiar1 is missing until selectAll below.
  QCOMPARE(EnabledItems(program, "RichEdit1"),
           (QStringList{"Desfazer1", "Colar1", "SelecionarTudo1", "AbrirComWord1",
                        "AbiriComBlocodeNotas1"}));
  QCOMPARE(EnabledItems(program, "memo2"),
           (QStringList{"Colar1", "Fonte1", "CordeFundo1", "AbiriComBlocodeNotas1"}));

  // An image on the clipboard: only the notes editor pastes it.
  program.platform.Clipboard.clear();
  program.platform.ClipboardHasImage = true;
  QVERIFY(EnabledItems(program, "RichEdit1").contains("Colar1"));
  for (const char* pane : {"memo1", "memo2", "memo3"}) {
    QVERIFY2(!EnabledItems(program, pane).contains("Colar1"), pane);
  }
  notes->selectAll();
  QVERIFY(EnabledItems(program, "RichEdit1").contains("Copiar1"));
  const QStringList reading = EnabledItems(program, "memo1");
  QVERIFY(reading.contains("Fonte1") && reading.contains("AbrirComWord1"));
}

void NotesViewTest::exportsWriteTheirFilesAndHandThemOn() {
  ProgramDir program;
  QTextEdit* notes = OpenNotes(program);
  const auto trigger = [&program](const char* item) { TriggerNotesMenuItem(program, item); };
  // Both exports are tried before anything is typed, since a file left by a later export would
  // hide one wrongly written for an empty editor.
  trigger("AbiriComBlocodeNotas1");  // empty editor: nothing
  trigger("AbrirComWord1");
  QVERIFY(!program.Exists("BNOTAS.txt"));
  QVERIFY(!program.Exists("WORD.rtf"));

  TypeText(notes, U("Oração"));
  QTest::keyClick(notes, Qt::Key_Return);
  QTest::keyClicks(notes, "fim");
  trigger("AbiriComBlocodeNotas1");
  // The text export ends every line with CR LF, the last one included, while the RTF read back
  // below has no line end after "fim".
  QCOMPARE(program.Read("BNOTAS.txt"), Cp("Oração\r\nfim\r\n"));
  // The path is joined without a separator, so AppDir() must already end in one. The text file is
  // handed on as kind Editor, the RTF file as kind Open.
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Editor),
           (std::vector<std::string>{program.AppDir() + "BNOTAS.txt"}));
  trigger("AbrirComWord1");
  QCOMPARE(QString::fromStdString(lumeira::ReadRtf(program.Read("WORD.rtf")).PlainText()),
           U("Oração\nfim"));
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Open),
           (std::vector<std::string>{program.AppDir() + "WORD.rtf"}));
}

void NotesViewTest::exportsKeepGreekAndSayWhenNoProgramOpensThem() {
  ProgramDir program;
  QTextEdit* notes = OpenNotes(program);
  const auto trigger = [&program](const char* item) { TriggerNotesMenuItem(program, item); };
  TypeText(notes, U("Jo 1.1 λόγος"));
  QTest::keyClick(notes, Qt::Key_Return);
  TypeText(notes, U("Gênesis בְּרֵאשִׁית"));
  program.platform.ProgramsSet = false;
  trigger("AbiriComBlocodeNotas1");
  // Greek and Hebrew make the text export switch to UTF-8 with a byte order mark in front; the
  // file is written even though no program can open it.
  QCOMPARE(program.Read("BNOTAS.txt"),
           std::string("\xEF\xBB\xBF") + "Jo 1.1 λόγος\r\nGênesis בְּרֵאשִׁית\r\n");
  trigger("AbrirComWord1");
  // Each export says that no program is set to open its file.
  const auto notices = program.platform.TextsOf(ScriptedPlatform::Kind::Warning);
  QCOMPARE(notices.size(), std::size_t{2});
  const std::string noProgram = Cp("Nenhum programa está definido para abrir este arquivo: ");
  QVERIFY(notices[0].find(noProgram + program.AppDir() + "BNOTAS.txt") != std::string::npos);
  QVERIFY(notices[1].find(noProgram + program.AppDir() + "WORD.rtf") != std::string::npos);
}

void NotesViewTest::textBeyondTheNotesLimitIsCutAndSaid() {
  ProgramDir program;
  QTextEdit* notes = OpenNotes(program);
  constexpr int kLimit = 1'000'000;
  TypeText(notes, "abc");
  // A paste that would pass the limit by 7 characters.
  QString big;
  // The loop stops at 1,000,010 characters, enough for the 1,000,004 kept below. If the limit
  // changes, check this again: truncate leaves a shorter string as it is, and the excess would no
  // longer be 7.
  for (int line = 0; big.size() < kLimit; ++line) big += QString("line %1\n").arg(line);
  big.truncate(kLimit - 3 + 7);
  QApplication::clipboard()->setText(big);
  QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
  // characterCount also counts the separator of the last block, hence the minus one.
  QCOMPARE(notes->document()->characterCount() - 1, kLimit);
  QVERIFY(notes->toPlainText().startsWith("abcline 0\nline 1\n"));
  // These are the last 20 characters before the 7 cut ones, so the loss is at the end of the
  // paste.
  QVERIFY(notes->toPlainText().endsWith(big.left(big.size() - 7).right(20)));
  auto notices = program.platform.TextsOf(ScriptedPlatform::Kind::Warning);
  QCOMPARE(notices.size(), std::size_t{1});
  QVERIFY(notices[0].find(Cp("os últimos 7 caracteres")) != std::string::npos);

  // At the limit a typed letter is refused, and said.
  QTest::keyClicks(notes, "x");
  QCOMPARE(notes->document()->characterCount() - 1, kLimit);
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Warning).size(), std::size_t{2});

  // The cut belongs to the paste it cut: undoing goes back to the text before it.
  for (int step = 0; step < 4 && notes->document()->characterCount() - 1 > 3; ++step) {
    notes->undo();
  }
  QCOMPARE(notes->toPlainText(), QString("abc"));
}

void NotesViewTest::displayPreferencesAtStartAndFromTheCommands() {
  ProgramDir program;
  // The lines are font name, size, colour and style. The colour has red in its lowest byte, so 255
  // is red and 65535 below is yellow; style 5 is read as bold and underlined.
  program.Write("Font/Mm1_font.txt", "Courier New\r\n12\r\n255\r\n5\r\n");
  program.Write("Font/Lb1_font.txt", "Arial\r\n12\r\n");
  program.Write("Font/Re1_color.txt", "65535\r\n11\r\n");
  program.Start();
  const QFont memo = program.Child<QWidget>("memo1")->font();
  QCOMPARE(memo.family(), QString("Courier New"));
  QCOMPARE(memo.pointSize(), 12);
  QVERIFY(memo.bold() && memo.underline() && !memo.italic());
  QCOMPARE(program.Child<QWidget>("memo1")->palette().color(QPalette::Text), QColor(Qt::red));
  // A size read from the file is used as it stands, here 12; the limit of 10 is checked for a
  // choice made through dl5.
  QCOMPARE(program.Child<QWidget>("ListBox2")->font().pointSize(), 12);
  QCOMPARE(program.Child<QComboBox>("ColorBox2")->currentIndex(), 11);
  QCOMPARE(program.Child<QWidget>("RichEdit1")->palette().color(QPalette::Base),
           QColor(Qt::yellow));
  // The start must not create missing preference files, or the checks on Mm2 and Mm3 below would
  // prove nothing.
  QVERIFY(!program.Exists("Font/Mm2_font.txt"));

  // The list font never grows above 10 points.
  lumeira::FontChoice big{"Arial", 14, false, true, false, false, 0x000080};
  program.platform.FontAnswers = {big};
  program.Click("dl5");
  QCOMPARE(program.Child<QWidget>("ListBox3")->font().pointSize(), 10);
  // The chosen 14 is stored as 10, and the colour 0x000080 as 8388608, which is 0x800000: red and
  // blue change places in the file.
  QCOMPARE(program.Read("Font/Lb1_font.txt"), std::string("Arial\r\n10\r\n8388608\r\n3\r\n"));

  // "Fonte" on memo2 changes memo2 alone.
  program.Trigger("prof");
  program.platform.FontAnswers = {big};
  // The menu is shared by the panes, so it is opened on memo2 first to make Fonte1 act on that
  // one.
  EnabledItems(program, "memo2");
  program.Child<QMenu>("PopupMenu1")->findChild<QAction*>("Fonte1")->trigger();
  QCOMPARE(program.Child<QWidget>("memo2")->font().pointSize(), 14);
  QCOMPARE(program.Child<QWidget>("memo3")->font().pointSize() == 14, false);
  QVERIFY(program.Exists("Font/Mm2_font.txt"));
  QVERIFY(!program.Exists("Font/Mm3_font.txt"));

  program.Trigger("editor");
  program.Choose("ColorBox2", 15);  // white
  QCOMPARE(program.Read("Font/Re1_color.txt"), std::string("16777215\r\n15\r\n"));
}

// Nothing else here refers to the class, so its tests are run only because of this object.
static RegisterTests<NotesViewTest> registered;
#include "notes_view_test.moc"
