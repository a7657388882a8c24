/*
 * Drives the ten saved-search slots through the program's own window, then the copy of the result
 * list and the find-in-text keys. The slot tests plant files under Pesquisa before Start, since
 * the window takes its used slots from disk as it starts, and then search, click slot buttons or
 * damage files. Results are read back from the widgets, the files and the scripted platform, which
 * supplies the dialog answers and records the questions, errors and messages. Answers must
 * therefore be queued before the action that asks, and old records cleared before new ones are
 * counted.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>
#include <set>

#include "platform/ui/text_codec.h"
#include "search/saved_slots.h"
#include "ui_test_support.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

namespace {

// The digits of the enabled slot buttons, and the one whose caption is red.
QString EnabledSlots(ProgramDir& program) {
  // Digits are appended in ascending order, so slots 0, 1 and 5 in use give "015" and a plain
  // string comparison checks the whole row of buttons.
  QString digits;
  for (int slot = 0; slot < 10; ++slot) {
    const QByteArray name = "pes" + QByteArray::number(slot);
    if (program.Child<QToolButton>(name.constData())->isEnabled()) digits += QString::number(slot);
  }
  return digits;
}

// Returns the slot whose caption is red, -1 when there is none and -2 when a second one turns up.
// No expected value is -2, so two red buttons fail the comparison instead of passing as the first
// one found.
int RedSlot(ProgramDir& program) {
  int red = -1;
  for (int slot = 0; slot < 10; ++slot) {
    const QByteArray name = "pes" + QByteArray::number(slot);
    // Without a colour group the palette answers for the button's present state, so a disabled
    // button is judged by its disabled colour.
    const QColor colour =
        program.Child<QToolButton>(name.constData())->palette().color(QPalette::ButtonText);
    if (colour == Qt::red) {
      if (red >= 0) return -2;  // never two
      red = slot;
    }
  }
  return red;
}

// An empty slot's button is drawn as the style draws a disabled button, never
// with the caption colour of a used one.
bool DisabledLookOfEmptySlots(ProgramDir& program) {
  for (int slot = 0; slot < 10; ++slot) {
    const QByteArray name = "pes" + QByteArray::number(slot);
    auto* button = program.Child<QToolButton>(name.constData());
    // Used slots are skipped, so with all ten in use the function returns true without comparing a
    // colour.
    if (button->isEnabled()) continue;
    const QColor drawn = button->palette().color(QPalette::Disabled, QPalette::ButtonText);
    const QColor style =
        QApplication::palette(button).color(QPalette::Disabled, QPalette::ButtonText);
    // Two conditions are needed: the disabled colour must be the style's own, and it must differ
    // from the button's active caption colour, or an empty slot would look like a used one.
    if (drawn != style ||
        drawn == button->palette().color(QPalette::Active, QPalette::ButtonText)) {
      return false;
    }
  }
  return true;
}

// Replaces the whole text of the box, so a query left from an earlier step does not run into the
// new one. Whether the search is also saved depends on the cb4 box, which the caller sets first.
void Search(ProgramDir& program, const QString& query) {
  auto* box = program.Child<QLineEdit>("Edit1");
  box->setText(query);
  QTest::keyClick(box, Qt::Key_Return);
}

// Plants a used slot as its three files: title and summary line, result list, and result text. The
// list file opens with its row count, here 2, which takes in the empty last row as well as
// "1-Salmos 1.1". The tests create the Pesquisa folder before calling this.
void WriteSlot(ProgramDir& program, int slot, const std::string& title) {
  const std::string n = std::to_string(slot);
  program.Write("Pesquisa/pes" + n + ".txt", title + "\r\n 1 Ocorr.. em 1 Vers..\r\n");
  program.Write("Pesquisa/pes" + n + "TL.txt", "2\r\n1-Salmos 1.1\r\n\r\n");
  program.Write("Pesquisa/pes" + n + "T.txt", "slot " + n + "\r\n\r\n1-Salmos 1.1\r\n\r\n");
}

}  // namespace

// Every test builds its own ProgramDir, and slotSequences builds a new one for each case, so slots
// saved in one do not carry over to the next.
class SavedSlotsTest : public QObject {
  Q_OBJECT

 private slots:
  void slotSequences();
  void loadedSlotShowsItsSearchAndItsRowsOpen();
  void failedSaveKeepsTheEarlierSlot();
  void damagedSlotFailsNamingTheFile();
  void listCopy();
  void findInText();
};

// Each step: "r" starts the program again, "s" searches with the save box
// ticked, "sy" and "sn" do so when every slot is in use and answer the question
// Yes or No, "lN" clicks slot button N, "e" switches to the English interface.
// After it: the enabled buttons, the red one (-1: none) and the save box's
// caption and hint.
void SavedSlotsTest::slotSequences() {
  struct Step {
    const char* action;
    const char* enabled;
    int red;
    const char* caption;
    const char* hint;
  };
  struct Case {
    const char* what;
    std::vector<int> onDisk;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"first run, no folder", {}, {{"r", "", -1, "Salvar em 0", " Save as... 0"}}},
      {"saving into 0, 1, 2 then a restart",
       {},
       {{"r", "", -1, "Salvar em 0", " Save as... 0"},
        {"s", "0", 0, "Salvar em 1", "Salvar em 1"},
        {"s", "01", 1, "Salvar em 2", "Salvar em 2"},
        {"s", "012", 2, "Salvar em 3", "Salvar em 3"},
        {"r", "012", 2, "Salvar em 3", " Save as... 3"},
        {"e", "012", 2, "Save in 3", " Save as... 3"}}},
      {"all ten full: slot 0 first, then the loaded one, each after a Yes",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       {{"r", "0123456789", 0, "Salvar em 0", " Save as... 0"},
        {"sn", "0123456789", 0, "Salvar em 0", " Save as... 0"},
        {"sy", "0123456789", 0, "Salvar em 0", " Save as... 0"},
        {"l6", "0123456789", 6, "Salvar em 6", "Salvar em 6"},
        {"sy", "0123456789", 6, "Salvar em 6", "Salvar em 6"}}},
      {"a free slot between used ones",
       {0, 1, 2, 3, 5},
       {{"r", "01235", 3, "Salvar em 4", " Save as... 4"},
        {"s", "012345", 4, "Salvar em 5", "Salvar em 5"},
        {"s", "012345", 5, "Salvar em 5", "Salvar em 5"}}},
      {"slot 9 is the last",
       {0, 1, 2, 3, 4, 5, 6, 7, 8},
       {{"r", "012345678", 8, "Salvar em 9", " Save as... 9"},
        {"s", "0123456789", 9, "Salvar em 9", "Salvar em 9"},
        {"sy", "0123456789", 9, "Salvar em 9", "Salvar em 9"},
        {"l2", "0123456789", 2, "Salvar em 2", "Salvar em 2"}}},
  };
  for (const Case& c : cases) {
    // A new directory per case, kept through all its steps, so that a second "r" finds on disk
    // what the earlier steps saved.
    ProgramDir program;
    for (int slot : c.onDisk) {
      // The folder is made when slot 0 comes up, so a non-empty onDisk list has to begin with 0.
      // An empty list leaves the folder missing, and the "r" step then shows that starting the
      // program creates it.
      if (slot == 0) QDir().mkpath(QString::fromStdString(program.AppDir() + "Pesquisa"));
      WriteSlot(program, slot, "saved " + std::to_string(slot));
    }
    int searches = 0;
    std::set<int> saved;
    for (const Step& step : c.steps) {
      const std::string action = step.action;
      // Names the case and the step in each failure message, since all cases run inside one test
      // function and the first failed check ends it.
      const QByteArray where = QByteArray(c.what) + ", after " + step.action;
      if (action == "r") {
        program.Start();
        QVERIFY2(QDir(QString::fromStdString(program.AppDir() + "Pesquisa")).exists(), where);
      } else if (action == "e") {
        program.Click("Image2");
      } else if (action[0] == 's') {
        auto* box = program.Child<QCheckBox>("cb4");
        // The box stays ticked from one search to the next, and a second click would untick it and
        // turn the saving off.
        if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY2(box->font().bold(), where);
        // Psalm 1:1 .. 1:3 and 2:1 ..: one hit each, a title of its own.
        const int n = ++searches;
        const QString query = U("Salmos %1:%2").arg(1 + (n - 1) / 3).arg(1 + (n - 1) % 3);
        // Read before the search, because a save can move the target on: after the first save into
        // 0 the caption already names 1.
        const int slot = program.Window().State().Search.Slots.SaveSlot;
        const std::string file = "Pesquisa/pes" + std::to_string(slot) + ".txt";
        // A slot saved for the first time has no file yet; the empty string stands for that.
        const std::string before = program.Exists(file) ? program.Read(file) : std::string();
        program.platform.ClearRecords();
        // Only "sy" queues an answer. For "sn" nothing is queued, and the file is expected to stay
        // as it was.
        if (action == "sy") program.platform.YesNoAnswers = {true};
        Search(program, query);
        const auto questions = program.platform.TextsOf(ScriptedPlatform::Kind::Question);
        // A plain "s" must ask nothing, even when its target is in use: in the case with a free
        // slot between used ones, the second save goes into slot 5, planted at the start, while 6
        // to 9 are still empty.
        if (action == "s") {
          QVERIFY2(questions.empty(), where);
        } else {
          QVERIFY2(questions.size() == 1, where);
          QVERIFY2(questions[0].starts_with(Cp("Substituir a pesquisa salva em ") +
                                            std::to_string(slot) + "?"),
                   where + " " + QByteArray::fromStdString(questions[0]));
        }
        if (action == "sn") {
          QVERIFY2(program.Read(file) == before, where);
        } else {
          // The new title has to reach both the button's hint and the slot's file; checking one
          // alone would miss a save that updated only the screen or only the disk.
          const QString hint =
              program.Child<QToolButton>(("pes" + std::to_string(slot)).c_str())->toolTip();
          QVERIFY2(hint.startsWith(query + " - "), where);
          QVERIFY2(program.Read(file).starts_with(lumeira::FromQString(query) + " - "), where);
        }
      } else {
        // "l6" without its first letter gives the button name "pes6".
        program.Click(("pes" + action.substr(1)).c_str());
        QVERIFY2(program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox).empty(), where);
        // The loaded slots are ones WriteSlot planted, so the status bar must show the summary
        // line from their file.
        QCOMPARE(program.Window().StatusText(lumeira::StatusPanel::Summary),
                 std::string(" 1 Ocorr.. em 1 Vers.."));
      }
      QVERIFY2(EnabledSlots(program) == U(step.enabled),
               where + " enabled " + EnabledSlots(program).toUtf8());
      QVERIFY2(RedSlot(program) == step.red,
               where + " red " + QByteArray::number(RedSlot(program)));
      QVERIFY2(program.Caption("cb4") == U(step.caption),
               where + " caption " + program.Caption("cb4").toUtf8());
      QVERIFY2(program.Child<QCheckBox>("cb4")->toolTip() == U(step.hint),
               where + " hint " + program.Child<QCheckBox>("cb4")->toolTip().toUtf8());
      QVERIFY2(DisabledLookOfEmptySlots(program), where);
    }
    // A slot button that was never used keeps its hint.
    if (EnabledSlots(program).size() < 10) {
      // Picks a button that is surely unused: 0 when no slot is in use, otherwise 9. This holds
      // because no case here ends with slot 9 used and another one free; a new case that did would
      // need a different choice.
      const int free = EnabledSlots(program).isEmpty() ? 0 : 9;
      QCOMPARE(program.Child<QToolButton>(("pes" + std::to_string(free)).c_str())->toolTip(),
               U("Vazio - Vacío - Empty"));
    }
  }
}

void SavedSlotsTest::loadedSlotShowsItsSearchAndItsRowsOpen() {
  ProgramDir program;
  program.Start();
  QTest::mouseClick(program.Child<QCheckBox>("cb4"), Qt::LeftButton);
  Search(program, U("Samuel 2:3"));
  // Kept as the reference for the reload further down, before the second search replaces the
  // pane's text.
  const QString results = program.MemoText();
  const QStringList rows = program.ListRows("ListBox1");
  QCOMPARE(rows, QStringList{U("1-I Samuel 2.3")});

  // Another search without the box, then the slot back.
  QTest::mouseClick(program.Child<QCheckBox>("cb4"), Qt::LeftButton);
  Search(program, U("Mateus 1:2"));
  // Brings the notes to the front, so the check after the click shows that loading a slot also
  // switches back to the reading view.
  program.Trigger("editor");
  program.Click("pes0");
  QCOMPARE(program.Window().State().Views.CurrentView, lumeira::ViewId::Reading);
  // A reloaded slot differs from the fresh search by one more line end in the text and one empty
  // row at the end of the list.
  QCOMPARE(program.MemoText(), results + "\n");
  QCOMPARE(program.ListRows("ListBox1"), (QStringList{U("1-I Samuel 2.3"), QString()}));
  QCOMPARE(program.Window().StatusText(lumeira::StatusPanel::Summary),
           std::string(" 1 Ocorr.. em 1 Vers.."));
  QVERIFY(program.Child<QWidget>("dl4")->isEnabled());

  // Its rows open their chapter as fresh ones do; the empty last row does
  // nothing.
  program.ClickRow("ListBox1", 1);
  // The empty row is clicked first, while the pane still holds the results; opening row 0 replaces
  // them.
  QCOMPARE(program.MemoText(), results + "\n");
  program.ClickRow("ListBox1", 0);
  QVERIFY(program.MemoText().startsWith(U("I Samuel \n\nI Samuel 2 \n")));
  QVERIFY(program.platform.Records.empty());
}

void SavedSlotsTest::failedSaveKeepsTheEarlierSlot() {
  ProgramDir program;
  QDir().mkpath(QString::fromStdString(program.AppDir() + "Pesquisa"));
  for (int slot = 0; slot < 10; ++slot) WriteSlot(program, slot, "saved " + std::to_string(slot));
  program.Start();  // all in use: the next save replaces slot 0
  // Taken after the start, so the comparison covers only what the failed save might change.
  const std::string before = program.Read("Pesquisa/pes0.txt");

  // The tests run as root, who may write anywhere: a folder standing where the
  // list file is makes the replacement fail for real.
  program.Remove("Pesquisa/pes0TL.txt");
  // The inner folder x keeps pes0TL.txt from being an empty directory, which a plain remove could
  // clear out of the way.
  QDir().mkpath(QString::fromStdString(program.AppDir() + "Pesquisa/pes0TL.txt/x"));
  QTest::mouseClick(program.Child<QCheckBox>("cb4"), Qt::LeftButton);
  program.platform.YesNoAnswers = {true};  // replace slot 0
  Search(program, U("Mateus 1:2"));

  // The results are shown; the reader is told the save failed; slot 0 keeps
  // its files and the buttons their state.
  QVERIFY(program.MemoText().startsWith(U("Busca : Mateus 1:2")));
  const auto errors = program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
  QCOMPARE(errors.size(), std::size_t(1));
  QVERIFY(QString::fromStdString(errors[0]).contains("pes0TL.txt"));
  QCOMPARE(program.Read("Pesquisa/pes0.txt"), before);
  // The text file is checked as well as the title file, because a slot's files belong together: a
  // save that fails on the list must not leave the others with the new search.
  QCOMPARE(program.Read("Pesquisa/pes0T.txt"), std::string("slot 0\r\n\r\n1-Salmos 1.1\r\n\r\n"));
  QCOMPARE(program.Child<QToolButton>("pes0")->toolTip(), U("saved 0"));
  QCOMPARE(RedSlot(program), 0);
  QCOMPARE(program.Child<QCheckBox>("cb4")->toolTip(), U(" Save as... 0"));
}

void SavedSlotsTest::damagedSlotFailsNamingTheFile() {
  ProgramDir program;
  QDir().mkpath(QString::fromStdString(program.AppDir() + "Pesquisa"));
  WriteSlot(program, 0, "good");
  WriteSlot(program, 1, "damaged");
  // Overwrites the good list file of slot 1 with one whose first line is no row count.
  program.Write("Pesquisa/pes1TL.txt", "not a number\r\n");
  program.Start();
  // Slot 0 is loaded while its files are still whole, which gives a known pane, list and red
  // button for the failed loads to leave alone.
  program.Click("pes0");
  const QString memo = program.MemoText();
  const QStringList rows = program.ListRows("ListBox1");
  // Both planted slots carry the same summary line, so a failed load that wrote it would go
  // unnoticed; a text of its own in the panel makes such a write visible.
  program.Window().SetStatusText(lumeira::StatusPanel::Summary, "shown before");

  program.Remove("Pesquisa/pes0TL.txt");
  // Two kinds of damage in turn: pes1 has a list file that cannot be read as one, pes0 now has
  // none at all.
  for (const char* button : {"pes1", "pes0"}) {
    // Cleared on each pass, so that the single error counted below belongs to this click.
    program.platform.ClearRecords();
    program.Click(button);
    const auto errors = program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
    QCOMPARE(errors.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(errors[0]).contains(button + QString("TL.txt")));
    QCOMPARE(program.MemoText(), memo);
    QCOMPARE(program.ListRows("ListBox1"), rows);
    QCOMPARE(program.Window().StatusText(lumeira::StatusPanel::Summary),
             std::string("shown before"));
    QCOMPARE(RedSlot(program), 0);
  }
}

void SavedSlotsTest::listCopy() {
  ProgramDir program;
  program.Start();
  Search(program, U("Salmos 2"));
  program.Click("dl4");
  // The copy opens with an empty line and ends each row with a line end: rows a and b give
  // "\r\na\r\nb\r\n".
  std::string expected = "\r\n";
  for (const QString& row : program.ListRows("ListBox1")) expected += row.toStdString() + "\r\n";
  QCOMPARE(program.platform.Clipboard, expected);
  // Guards the comparison above, which an empty list could otherwise meet without showing that
  // rows are copied.
  QVERIFY(program.ListRows("ListBox1").size() > 1);
}

void SavedSlotsTest::findInText() {
  ProgramDir program;
  program.Start();
  // The keys are shortcuts of the window, which takes them while active.
  program.Window().show();
  QVERIFY(QTest::qWaitForWindowActive(&program.Window()));
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  memo->setPlainText(U("aaa e Coração\nCORACAO"));
  // Generic, because the reading pane is a QPlainTextEdit and the notes editor a QTextEdit; both
  // hand out a QTextCursor.
  auto selection = [](auto* pane) {
    const QTextCursor cursor = pane->textCursor();
    return std::pair(cursor.selectionStart(), cursor.selectionEnd());
  };
  using Range = std::pair<int, int>;

  // dl3, Ctrl+F and F3 on the reading pane.
  program.platform.InputAnswers = {std::string("aa"), std::string("aa")};
  program.Click("dl3");
  QCOMPARE(selection(memo), Range(0, 2));
  QTest::keyClick(memo, Qt::Key_F, Qt::ControlModifier);  // the same text: moves on
  // The next match may overlap the last: in "aaa" the text "aa" is found at 0 to 2 and then at 1
  // to 3.
  QCOMPARE(selection(memo), Range(1, 3));
  QTest::keyClick(memo, Qt::Key_F3);
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Message),
           std::vector<std::string>{"Final de texto - End of Text."});
  // Reaching the end gives the message and leaves the last match selected.
  QCOMPARE(selection(memo), Range(1, 3));

  // Drops the end-of-text message just checked, so the last line of the test can require that no
  // further one appeared.
  program.platform.ClearRecords();
  program.platform.InputAnswers = {Cp("coração")};
  program.Click("dl3");
  // Case and accents are ignored: "coração" matches "Coração" at 6 to 13 and, after the line break
  // at 13, "CORACAO" at 14 to 21.
  QCOMPARE(selection(memo), Range(6, 13));
  QTest::keyClick(memo, Qt::Key_F3);
  QCOMPARE(selection(memo), Range(14, 21));
  // Focus is only required while the window is active, as a widget in an inactive window does not
  // hold it.
  QVERIFY(memo->hasFocus() || !memo->isActiveWindow());

  // The notes editor: its own button, the text last entered offered.
  program.Trigger("editor");
  auto* notes = program.Child<QTextEdit>("RichEdit1");
  notes->setPlainText(U("graça\ncoracao"));
  program.platform.InputAnswers = {std::nullopt};  // Cancel: nothing is looked for
  program.Click("dl26");
  // The text offered was entered for the reading pane, so the two panes share the last search
  // text.
  QCOMPARE(program.platform.InputInitialTexts.back(), Cp("coração"));
  QCOMPARE(selection(notes), Range(0, 0));
  program.platform.InputAnswers = {Cp("coração")};
  program.Click("dl26");
  QCOMPARE(selection(notes), Range(6, 13));
  // A search in the notes must leave the reading pane's selection where it was.
  QCOMPARE(selection(memo), Range(14, 21));
  QVERIFY(program.platform.TextsOf(ScriptedPlatform::Kind::Message).empty());
}

static RegisterTests<SavedSlotsTest> registered;

#include "saved_slots_test.moc"
