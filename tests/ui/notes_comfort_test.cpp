#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <iostream>

#include "i18n/language_lines.h"
#include "notes/note_draft.h"
#include "notes/rtf_writer.h"
#include "platform/ui/background_job.h"
#include "ui_test_support.h"

using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

// Notes are never lost: the editor's keys, the draft kept while writing and
// offered after an abnormal end, and the search across all notes.
class NotesComfortTest : public QObject {
  Q_OBJECT

 private slots:
  void editorKeysFormatUndoRedoAndSave();
  void draftIsRestoredAfterTheProgramIsKilled();
  void draftIsRemovedWhenTheProgramEndsNormally();
  void draftIsDroppedWhenTheReaderDeclinesOrSaves();
  void searchListsTheNotesWithAWordAndOpensAtIt();
};

namespace {

constexpr char kDraftChildVariable[] = "LUMEIRA_DRAFT_CHILD";
// "quit": the child closes its window once the draft is kept, as a reader
// ends the program; otherwise it waits to be killed.
constexpr char kDraftChildEndVariable[] = "LUMEIRA_DRAFT_CHILD_END";

QTextEdit* OpenNotes(ProgramDir& program) {
  program.Start();
  program.Trigger("editor");
  return program.Child<QTextEdit>("RichEdit1");
}

std::string NoteRtf(const char* utf8) {
  lumeira::NoteDocument note;
  note.Append(utf8, lumeira::CharFormat{});
  return lumeira::WriteRtf(note);
}

}  // namespace

namespace lumeira::uitest {

// The child process of the draft tests: the real window on the parent's
// program directory, a note typed, the draft kept by the window's own timer
// (shortened), then "ready" and either a wait for the kill or the window
// closed and the program's event loop left as the reader's close leaves it.
int RunDraftWriterChild() {
  const QByteArray appDir = qgetenv(kDraftChildVariable);
  ScriptedPlatform platform;
  SetErrorPlatform(&platform);
  MainWindow window(platform, PortablePaths(appDir.toStdString()));
  QMetaObject::invokeMethod(window.findChild<QTimer*>("Timer1"), "timeout");
  window.findChild<QAction*>("editor")->trigger();
  TypeText(window.findChild<QTextEdit*>("RichEdit1"), U("Rascunho não salvo"));
  window.findChild<QTimer*>("TimerRascunho")->setInterval(20);
  for (int waited = 0; !FileExists(DraftNotePath(appDir.toStdString())); waited += 10) {
    if (waited > 20000) return 2;
    QTest::qWait(10);
  }
  std::cout << "ready" << std::endl;
  if (qgetenv(kDraftChildEndVariable) == "quit") {
    // Asked whether to keep editing the unsaved note, the reader says no.
    window.show();
    QTimer::singleShot(0, &window, &QWidget::close);
    return QCoreApplication::exec();
  }
  QTest::qWait(60000);  // killed long before
  return 3;
}

int RunChildIfAsked() {
  return qEnvironmentVariableIsSet(kDraftChildVariable) ? RunDraftWriterChild() : -1;
}

}  // namespace lumeira::uitest

void NotesComfortTest::editorKeysFormatUndoRedoAndSave() {
  ProgramDir program;
  QTextEdit* notes = OpenNotes(program);
  // The keys are shortcuts of the editor, which takes them while the window is active.
  program.Window().show();
  QVERIFY(QTest::qWaitForWindowActive(&program.Window()));
  notes->setFocus();
  QTest::keyClicks(notes, "palavra");
  QTest::keyClick(notes, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(notes, Qt::Key_B, Qt::ControlModifier);
  QTest::keyClick(notes, Qt::Key_I, Qt::ControlModifier);
  QTest::keyClick(notes, Qt::Key_U, Qt::ControlModifier);
  const QTextCharFormat format = notes->textCursor().charFormat();
  QVERIFY(format.fontWeight() == QFont::Bold && format.fontItalic() && format.fontUnderline());
  QVERIFY(program.Child<QToolButton>("ToolButton1")->isChecked());

  QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);  // the underline goes
  QVERIFY(!notes->textCursor().charFormat().fontUnderline());
  QTest::keyClick(notes, Qt::Key_Y, Qt::ControlModifier);  // and comes back
  QVERIFY(notes->textCursor().charFormat().fontUnderline());
  QCOMPARE(notes->toPlainText(), U("palavra"));

  program.platform.InputAnswers = {std::string("estudo")};
  QTest::keyClick(notes, Qt::Key_S, Qt::ControlModifier);
  QVERIFY(program.Exists("Anotacoes_Biblia/estudo.rtf"));
  QVERIFY(!notes->document()->isModified());
  QCOMPARE(program.platform.InputInitialTexts.size(), std::size_t{1});
}

namespace {

// Starts the draft-writing child on the program directory and waits until
// its draft is on disk.
void StartDraftWriter(ProgramDir& program, QProcess& child, const char* end) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kDraftChildVariable, QString::fromStdString(program.AppDir()));
  environment.insert(kDraftChildEndVariable, end);
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(), {});
  QVERIFY(child.waitForStarted(10000));
  QByteArray said;
  while (!said.contains("ready") && child.waitForReadyRead(30000)) said += child.readAll();
  QVERIFY2(said.contains("ready"), child.readAllStandardError().constData());
}

}  // namespace

void NotesComfortTest::draftIsRestoredAfterTheProgramIsKilled() {
  ProgramDir program;
  QProcess child;
  StartDraftWriter(program, child, "kill");
  if (QTest::currentTestFailed()) return;
  child.kill();  // SIGKILL: no clean-up of any kind runs
  QVERIFY(child.waitForFinished(10000));
  QCOMPARE(child.exitStatus(), QProcess::CrashExit);
  QVERIFY(program.Exists("Anotacao_rascunho.rtf"));

  // The next start offers the draft; restored, it waits to be saved.
  program.platform.YesNoAnswers = {true};
  program.Start();
  const auto questions = program.platform.TextsOf(ScriptedPlatform::Kind::Question);
  QCOMPARE(questions.size(), std::size_t{1});
  QCOMPARE(questions[0], program.Window().UiText(lumeira::lang_line::kRestoreDraftQuestion));
  auto* notes = program.Child<QTextEdit>("RichEdit1");
  QCOMPARE(notes->toPlainText(), U("Rascunho não salvo"));
  QVERIFY(notes->document()->isModified());
  QVERIFY(notes->isVisible() || !program.Child<QWidget>("Panel2")->isHidden());
  QVERIFY(program.Exists("Anotacao_rascunho.rtf"));
}

void NotesComfortTest::draftIsRemovedWhenTheProgramEndsNormally() {
  ProgramDir program;
  QProcess child;
  StartDraftWriter(program, child, "quit");
  if (QTest::currentTestFailed()) return;
  QVERIFY(child.waitForFinished(30000));
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 0);
  // What the reader chose not to save is not offered at the next start.
  QVERIFY(!program.Exists("Anotacao_rascunho.rtf"));
  QVERIFY(!program.Exists("Anotacao_rascunho.txt"));
  program.Start();
  QVERIFY(program.platform.TextsOf(ScriptedPlatform::Kind::Question).empty());
}

void NotesComfortTest::draftIsDroppedWhenTheReaderDeclinesOrSaves() {
  {
    ProgramDir program;
    lumeira::WriteNoteDraft(program.AppDir(), {"velha", lumeira::NoteDocument{}});
    program.platform.YesNoAnswers = {false};
    program.Start();
    QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Question).size(), std::size_t{1});
    QVERIFY(!program.Exists("Anotacao_rascunho.rtf"));
    QVERIFY(!program.Exists("Anotacao_rascunho.txt"));
  }
  ProgramDir program;
  lumeira::NoteDocument note;
  note.Append("texto guardado", lumeira::CharFormat{});
  lumeira::WriteNoteDraft(program.AppDir(), {"nome", note});
  program.platform.YesNoAnswers = {true};
  program.Start();
  // Saved under the name it had: the draft has done its work.
  program.platform.InputAnswers = {std::nullopt};  // Cancel keeps the proposed name
  program.Click("dl14");
  QCOMPARE(program.platform.InputInitialTexts, std::vector<std::string>{"nome"});
  QVERIFY(program.Exists("Anotacoes_Biblia/nome.rtf"));
  QVERIFY(!program.Exists("Anotacao_rascunho.rtf"));
}

void NotesComfortTest::searchListsTheNotesWithAWordAndOpensAtIt() {
  ProgramDir program;
  program.Write("Anotacoes_Biblia/culto.rtf", NoteRtf("Estudo sobre a GRAÇA de Deus"));
  program.Write("Anotacoes_Biblia/lista.rtf", NoteRtf("nada aqui"));
  program.Write("Anotacoes_Biblia/paz.rtf", NoteRtf("primeiro a paz, depois graca e paz"));
  OpenNotes(program);
  auto* list = program.Child<QListWidget>("ListBox2");
  QCOMPARE(list->count(), 3);

  auto* box = program.Child<QLineEdit>("EditBuscaNotas");
  TypeText(box, U("graça"));
  QTest::keyClick(box, Qt::Key_Return);
  // The notes are read beside the window: the list changes only once the
  // window's loop takes their answer in.
  QCOMPARE(list->count(), 3);
  QTRY_COMPARE(list->count(), 2);
  QCOMPARE(list->item(0)->text(), U("culto"));
  QCOMPARE(list->item(1)->text(), U("paz"));
  QCOMPARE(program.Window().StatusText(lumeira::StatusPanel::Summary),
           lumeira::W("Anotações com a palavra: 2"));

  list->setCurrentRow(1);
  program.Click("dl21");
  auto* notes = program.Child<QTextEdit>("RichEdit1");
  QCOMPARE(notes->textCursor().selectedText(), U("graca"));

  // A word in no note is said and the list stays; an empty box lists all.
  box->clear();
  QTest::keyClicks(box, "jejum");
  program.Click("BuscaNotas");
  QTRY_COMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Message),
               std::vector<std::string>{
                   program.Window().UiText(lumeira::lang_line::kNoteSearchNothingFound)});
  QCOMPARE(list->count(), 2);
  box->clear();
  QTest::keyClick(box, Qt::Key_Return);
  QCOMPARE(list->count(), 3);

  // A search replaced before its answer came in never shows that answer.
  box->setText(U("graça"));
  QTest::keyClick(box, Qt::Key_Return);
  QVERIFY(!program.Child<QToolButton>("BuscaNotas")->isEnabled());
  box->setText("jejum");
  QTest::keyClick(box, Qt::Key_Return);
  QTRY_COMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Message).size(), std::size_t{2});
  QVERIFY(lumeira::WaitForBackgroundWork(std::chrono::seconds(10)));
  QCoreApplication::processEvents();
  QCOMPARE(list->count(), 3);
  QVERIFY(program.Child<QToolButton>("BuscaNotas")->isEnabled());
}

static RegisterTests<NotesComfortTest> registered;
#include "notes_comfort_test.moc"
