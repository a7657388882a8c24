/*
 * Builds the main window over a directory of fixture files and a scripted platform, then checks
 * what it shows, stores and says from start-up to closing. A test first writes or removes files,
 * because the window reads them when it starts. Create gives the window with only its splash, the
 * first Tick does the start-up, and the ticks after it run the clock; Start hands over a window
 * whose start-up is done. Clicks and menu triggers then act on named controls, and results are
 * read back from the window's state, its widgets, the files on disk and the platform's record of
 * boxes.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextEdit>
#include <array>

#include "app/ui/window_start.h"
#include "i18n/language_lines.h"
#include "platform/ui/text_codec.h"
#include "ui_test_support.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to fill the rows
// for the test of the same name. Each test creates its own directory or platform, so none depends
// on what another left behind.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpOpensPsalmOneOfTheStoredChoices_data();
  void startUpOpensPsalmOneOfTheStoredChoices();
  void startUpWithoutEditionOneFallsBackOnce_data();
  void startUpWithoutEditionOneFallsBackOnce();
  void missingEditionIsSaidOnlyForTheEditionToOpen();
  void fileWhereAFolderBelongsIsSaidOnceAndStartUpGoesOn_data();
  void fileWhereAFolderBelongsIsSaidOnceAndStartUpGoesOn();
  void viewOpenersAndBackButton();
  void viewSwitchBeforeStartUpLoadsTheData();
  void errorInAHandlerReachesTheErrorBox();
  void closeAsksOnlyAboutUnsavedNotes();
  void captionBeforeAndAfterTheFirstTick();
  void unusableProgramDirectoryStopsWithItsReason();
};

// Each row gives the content of the two choice files and what must come of it. The interface
// language and the edition are separate choices, so one row sets them apart: language 3 with
// edition 1 gives the label BUSCAR over the caption "Salmos 1/150".
void MainWindowTest::startUpOpensPsalmOneOfTheStoredChoices_data() {
  QTest::addColumn<QString>("langTxt");  // "-" for no file
  QTest::addColumn<QString>("langbTxt");
  QTest::addColumn<int>("language");
  QTest::addColumn<int>("edition");
  QTest::addColumn<QString>("searchLabel");
  QTest::addColumn<QString>("chapterCaption");

  QTest::newRow("no choice files") << "-"
                                   << "-" << 1 << 1 << "BUSCA" << U("Salmos 1/150");
  QTest::newRow("english, king james") << "2\r\n"
                                       << "2\r\n"
                                       << 2 << 2 << "SEARCH" << U("Psalms 1/150");
  // The leading blank is part of the case: " 3" must still be read as language 3.
  QTest::newRow("spanish, portuguese text") << " 3\r\n"
                                            << "1\r\n"
                                            << 3 << 1 << "BUSCAR" << U("Salmos 1/150");
  // One value lies above the range 1 to 3 and one below it, so both ends are covered, one in each
  // file.
  QTest::newRow("values out of range count as 1") << "7\r\n"
                                                  << "0\r\n"
                                                  << 1 << 1 << "BUSCA" << U("Salmos 1/150");
  // The second file holds just a line break, so an empty first line is tried along with a word.
  QTest::newRow("not numbers count as 1") << "abc\r\n"
                                          << "\r\n"
                                          << 1 << 1 << "BUSCA" << U("Salmos 1/150");
}

// Runs once for each row and looks at the window twice, before and after the start-up tick, so
// that a control shown too early fails as surely as one never shown.
void MainWindowTest::startUpOpensPsalmOneOfTheStoredChoices() {
  QFETCH(QString, langTxt);
  QFETCH(QString, langbTxt);
  QFETCH(int, language);
  QFETCH(int, edition);
  QFETCH(QString, searchLabel);
  QFETCH(QString, chapterCaption);

  ProgramDir program;
  // The files must exist before the start-up tick, which reads them. For "-" nothing is written,
  // which is not the same case as an empty file.
  if (langTxt != "-") program.Write("lang.txt", langTxt.toStdString());
  if (langbTxt != "-") program.Write("langb.txt", langbTxt.toStdString());
  MainWindow& window = program.Create();

  // Before the first tick: only the splash.
  QVERIFY(program.Shown("Label7"));
  QVERIFY(!program.Shown("Panel1"));
  QVERIFY(!program.Shown("Panel4"));
  // isVisibleTo asks whether the bar would show if the window did, so the answer does not depend
  // on the window itself being on screen.
  QVERIFY(!program.Child<QStatusBar>("StatusBar1")->isVisibleTo(&window));
  QVERIFY(!program.Child<QAction>("prof")->isVisible());
  QVERIFY(!program.Child<QMenu>("ajuda")->menuAction()->isVisible());

  program.Tick();
  const auto& state = window.State();
  QVERIFY(state.Scripture.DataLoaded);
  // The number-to-value functions give a result that has to be dereferenced. That holds here
  // because the rows expect just the numbers 1 to 3, even where the files contain others.
  QCOMPARE(state.Language.UiLanguage, *lumeira::LanguageFromNumber(language));
  QCOMPARE(state.Scripture.BibleEdition, *lumeira::EditionFromNumber(edition));
  QCOMPARE(state.Views.List,
           lumeira::ReadingListShown(3));  // the start-up ends on the reading list "plano"
  QCOMPARE(state.Views.CurrentView, lumeira::ViewId::Reading);
  QCOMPARE(state.Navigation.ChapterCount, 150);
  QVERIFY(!program.Shown("Label7"));
  QVERIFY(program.Shown("Panel1"));
  QVERIFY(program.Shown("Panel4"));
  QVERIFY(!program.Shown("Panel3"));
  QVERIFY(program.Shown("StatusBar1"));
  QVERIFY(program.Child<QAction>("prof")->isVisible());
  QVERIFY(!program.Child<QWidget>("dl4")->isEnabled());
  QVERIFY(!program.Child<QWidget>("dl29")->isEnabled());
  QCOMPARE(program.Child<QLabel>("Label1")->text(), searchLabel);

  // ApplyLanguage ran before ApplyEdition: the book list's headers are in the
  // interface language, the books in the edition's.
  auto* books = program.Child<QComboBox>("ComboBox4");
  QCOMPARE(books->count(), 69);
  // Row 0 is a header, so a book stands one row below its place in BookNames: Psalms is
  // BookNames[18] and row 19.
  QCOMPARE(books->currentIndex(), 19);
  QCOMPARE(
      books->itemText(0),
      "[" + lumeira::ToQString(state.Language.UiText(lumeira::lang_line::kOldTestament)) + "]");
  QCOMPARE(program.Caption("livro_atual"), chapterCaption);
  // The part before the first blank is the book's name in the edition's language: "Psalms 1/150"
  // gives "Psalms", and the pane must then begin with "Psalms - Psalms 1".
  const QString psalms = chapterCaption.section(' ', 0, 0);
  QCOMPARE(books->currentText(), psalms);
  QVERIFY(program.MemoText().startsWith(psalms + " - " + psalms + " 1\n\n"));
  // Looks for verse 3 of chapter 1 as the fixture writes it for this edition, without its first
  // two characters. The book's name is turned into UTF-8 first, as the fixture takes it.
  QVERIFY(program.MemoText().contains(
      lumeira::ToQString(
          lumeira::fixtures::TinyVerse(
              edition, lumeira::Cp1252ToUtf8(state.Scripture.Books.BookNames[18]), 1, 3))
          .mid(2)));

  for (int i = 0; i < 3; ++i) {
    // The index starts at 0 and the choices at 1, so language 2 must show "mii" and hide the other
    // two. The next line does the same for the edition.
    QCOMPARE(program.Shown(std::array{"mib", "mii", "mis"}[i]), i + 1 == language);
    QCOMPARE(program.Shown(std::array{"mbb", "mbi", "mbs"}[i]), i + 1 == edition);
  }
  // A start-up that finds its files opens no box of any kind, even when a stored choice was
  // unusable.
  QVERIFY(program.platform.Records.empty());
  // Reading the stored choices never writes them.
  QCOMPARE(program.Exists("lang.txt"), langTxt != "-");
  // With no file there is nothing to compare; the check above already made sure that none was
  // created.
  if (langbTxt != "-") QCOMPARE(QString::fromStdString(program.Read("langb.txt")), langbTxt);
}

// Edition 1 is absent in all the rows. Edition 2 opens if its file is there, otherwise edition 3,
// and a stored 1 must end the same way as no stored choice.
void MainWindowTest::startUpWithoutEditionOneFallsBackOnce_data() {
  QTest::addColumn<QString>("langbTxt");
  QTest::addColumn<bool>("withEnglish");
  QTest::addColumn<int>("openedEdition");
  QTest::addColumn<QString>("chapterCaption");

  QTest::newRow("no langb.txt") << "-" << true << 2 << U("Psalms 1/150");
  QTest::newRow("langb.txt says 1") << "1\r\n" << true << 2 << U("Psalms 1/150");
  QTest::newRow("english missing too") << "-" << false << 3 << U("Salmos 1/150");
}

void MainWindowTest::startUpWithoutEditionOneFallsBackOnce() {
  QFETCH(QString, langbTxt);
  QFETCH(bool, withEnglish);
  QFETCH(int, openedEdition);
  QFETCH(QString, chapterCaption);

  ProgramDir program(/*withAcf=*/false);
  // Has to happen before Start, since the start-up picks the edition from the files it finds.
  if (!withEnglish) program.Remove("biblia_ing.dat");
  if (langbTxt != "-") program.Write("langb.txt", langbTxt.toStdString());
  MainWindow& window = program.Start();

  // No box: the notice bar says it (first_start_test.cpp).
  QVERIFY(program.platform.Records.empty());
  // isHidden reads the widget's own hidden flag, so the result does not change with the state of
  // its parents.
  QVERIFY(!program.Child<QWidget>("notice_sem_biblia_portugues")->isHidden());
  QCOMPARE(window.State().Scripture.BibleEdition, *lumeira::EditionFromNumber(openedEdition));
  QCOMPARE(program.Caption("livro_atual"), chapterCaption);
  // The pane's text carries the edition's number in brackets, such as "(2)", which proves that the
  // verses changed too and not just the caption.
  QVERIFY(program.MemoText().contains(QString("(%1)").arg(openedEdition)));
  // Two names are enough because the rows open edition 2 or 3 and no other.
  QVERIFY(program.Shown(openedEdition == 2 ? "mbi" : "mbs"));
  QVERIFY(!program.Shown("mbb"));
  // The reader's choice stays as it was, so edition 1 comes back once it exists.
  QCOMPARE(program.Exists("langb.txt"), langbTxt != "-");
  if (langbTxt != "-") QCOMPARE(QString::fromStdString(program.Read("langb.txt")), langbTxt);
}

void MainWindowTest::missingEditionIsSaidOnlyForTheEditionToOpen() {
  // The reader chose the King James edition, which is there: that biblia_c.dat
  // is missing concerns nobody.
  ProgramDir program(/*withAcf=*/false);
  program.Write("langb.txt", "2\r\n");
  MainWindow& window = program.Start();
  QVERIFY(program.platform.Records.empty());
  QCOMPARE(window.State().Scripture.BibleEdition, lumeira::Edition::KingJames);
  QVERIFY(program.MemoText().contains("(2)"));

  // The whole group of bars is hidden, so no other notice is up either before the click below.
  QVERIFY(program.Child<QWidget>("NoticeBars")->isHidden());

  // Switching to the missing edition says it in the notice bar, without a
  // box, and keeps the edition.
  program.Click("Image4");
  QVERIFY(program.platform.Records.empty());
  QVERIFY(!program.Child<QWidget>("notice_sem_biblia_portugues")->isHidden());
  QCOMPARE(window.State().Scripture.BibleEdition, lumeira::Edition::KingJames);
  // A switch that failed must not be stored, or the next start would ask for an edition that is
  // not there.
  QCOMPARE(program.Read("langb.txt"), std::string("2\r\n"));
}

// The second column is the part of the notice that differs by folder: what the reader has to do
// without.
void MainWindowTest::fileWhereAFolderBelongsIsSaidOnceAndStartUpGoesOn_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("goingOnWithout");
  QTest::newRow("Pesquisa") << "Pesquisa" << U("sem as pesquisas salvas");
  QTest::newRow("Font") << "Font" << U("sem as preferências de fonte e cor");
  QTest::newRow("Anotacoes_Biblia") << "Anotacoes_Biblia" << U("sem as anotações");
}

void MainWindowTest::fileWhereAFolderBelongsIsSaidOnceAndStartUpGoesOn() {
  QFETCH(QString, folder);
  QFETCH(QString, goingOnWithout);
  ProgramDir program;
  // A plain file already holding the name keeps a folder from being created there, whatever rights
  // the tests run with.
  program.Write(folder.toStdString(), "a file, not a folder");
  MainWindow& window = program.Start();

  // Said once, with the folder and what the program goes on without.
  const auto notices = program.platform.TextsOf(ScriptedPlatform::Kind::Warning);
  QCOMPARE(notices.size(), std::size_t{1});
  // The notice is a byte string, so the accented words go through Cp before the search, and the
  // path is joined on as it is.
  QVERIFY(notices[0].find(Cp("Não foi possível criar a pasta: ") + program.AppDir() +
                          folder.toStdString()) != std::string::npos);
  QVERIFY(notices[0].find(lumeira::FromQString(goingOnWithout)) != std::string::npos);
  QVERIFY(program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox).empty());

  // The splash is gone and the window is the reader's, with Psalm 1.
  QVERIFY(!program.Shown("Label7"));
  QVERIFY(!(window.windowFlags() & Qt::FramelessWindowHint));
  QVERIFY(program.Shown("Panel1") && program.Shown("StatusBar1"));
  QVERIFY(program.Child<QAction>("prof")->isVisible());
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 1/150"));
  // Start used up the start-up tick, so this one is the clock's and writes the caption: the timer
  // still runs after the warning.
  program.Tick();
  QVERIFY(window.windowTitle().startsWith(U("Bíblia Lumeira 1.2 :: ")));

  // The notes view opens on an empty list without saying it again; saving
  // says why the note cannot be stored, and keeps it.
  program.Trigger("editor");
  QVERIFY(program.Shown("Panel2"));
  QVERIFY(program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox).empty());
  // Just this row has its notes folder blocked; for the other two, opening the view without an
  // error is the whole check.
  if (folder == "Anotacoes_Biblia") {
    auto* notes = program.Child<QTextEdit>("RichEdit1");
    QTest::keyClicks(notes, "keep me");
    // The answer must be queued before the click, because saving asks for a name while the click
    // is being handled.
    program.platform.InputAnswers = {std::string("n")};
    program.Click("dl14");
    const auto errors = program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
    QCOMPARE(errors.size(), std::size_t{1});
    QVERIFY(errors[0].find(program.AppDir() + "Anotacoes_Biblia") != std::string::npos);
    QCOMPARE(notes->toPlainText(), QString("keep me"));
  }
}

// Follows two stored values, the status text and whether dl4 was enabled, through a chain of
// views. Each step sets a value that differs from the stored one, so a wrong store or a missed
// restore shows.
void MainWindowTest::viewOpenersAndBackButton() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto& state = window.State();
  auto* dl4 = program.Child<QWidget>("dl4");

  // The web opener stores nothing: the back button brings the reading view's
  // last status text and the dl4 state last stored by another opener.
  window.SetStatusText(lumeira::StatusPanel::Summary, "reading status");
  program.Tick();  // the clock tick follows the status text of the reading view
  QCOMPARE(state.Views.SavedStatusText, std::string("reading status"));
  // Enabled on purpose: the web opener disables dl4 without storing true, so the back button must
  // leave it disabled.
  dl4->setEnabled(true);
  program.OpenMenu("Internet1");
  QCOMPARE(state.Views.CurrentView, lumeira::ViewId::Web);
  QVERIFY(program.Shown("Panel6"));
  QVERIFY(!program.Shown("Panel4"));
  QVERIFY(!dl4->isEnabled());
  QVERIFY(program.Child<QWidget>("dl29")->isEnabled());
  QCOMPARE(state.Views.SavedCopyEnabled, false);
  // This text has to be gone after the back button; if it stayed, nothing was restored.
  window.SetStatusText(lumeira::StatusPanel::Summary, "web status");
  program.Click("dl29");
  QCOMPARE(state.Views.CurrentView, lumeira::ViewId::Reading);
  QVERIFY(program.Shown("Panel4"));
  QVERIFY(!program.Shown("Panel6"));
  QCOMPARE(window.StatusText(lumeira::StatusPanel::Summary), std::string("reading status"));
  QVERIFY(!dl4->isEnabled());
  QVERIFY(!program.Child<QWidget>("dl29")->isEnabled());

  // The prophecy opener stores once: the second call finds its view in front.
  dl4->setEnabled(true);
  window.SetStatusText(lumeira::StatusPanel::Summary, "before prophecies");
  program.Trigger("prof");
  QCOMPARE(state.Views.CurrentView, lumeira::ViewId::Prophecy);
  QCOMPARE(state.Views.List, lumeira::ShownList{lumeira::ListMode::Prophecies});
  QVERIFY(program.Shown("Panel3"));
  window.SetStatusText(lumeira::StatusPanel::Summary, "prophecy status");
  // Had this second call stored again, the saved text would now be "prophecy status".
  program.Trigger("prof");
  QCOMPARE(state.Views.SavedStatusText, std::string("before prophecies"));
  QCOMPARE(state.Views.SavedCopyEnabled, true);
  program.Tick();  // not in the reading view: the clock leaves it alone
  QCOMPARE(state.Views.SavedStatusText, std::string("before prophecies"));

  // Notes from prophecies: CurrentView is not 1, nothing is stored.
  program.Trigger("editor");
  QCOMPARE(state.Views.CurrentView, lumeira::ViewId::Notes);
  QVERIFY(program.Shown("Panel2"));
  QCOMPARE(state.Views.SavedStatusText, std::string("before prophecies"));

  program.Click("SpeedButton1");
  QVERIFY(program.Shown("Panel9"));
  QCOMPARE(state.Views.CurrentView, lumeira::ViewId::Mail);
  program.Click("dl29");
  // The true stored on leaving the reading view for the prophecies has survived the notes and mail
  // views, so the one press of dl29 brings it back.
  QVERIFY(dl4->isEnabled());
  for (const char* name : {"dl4", "dl5", "dl6"}) QVERIFY(program.Shown(name));
}

// Uses the menu while the splash is still up. The opener must load the data itself, since the tick
// that normally does so has not come yet.
void MainWindowTest::viewSwitchBeforeStartUpLoadsTheData() {
  ProgramDir program;
  MainWindow& window = program.Create();
  program.Trigger("prof");
  const lumeira::ScriptureStore& scripture = window.State().Scripture;
  QVERIFY(scripture.DataLoaded);
  QVERIFY(!scripture.AcfTextCopy.empty());
  QVERIFY(!scripture.DictionaryEntries.empty());
  QCOMPARE(window.State().Views.CurrentView, lumeira::ViewId::Prophecy);
  QVERIFY(program.Shown("Panel3"));
  QVERIFY(program.Shown("Panel1"));

  // The first tick still applies the stored choices, without loading again: a
  // second load would find edition 1 and the dictionary gone, empty both and
  // say that the dictionary is missing.
  program.platform.ClearRecords();
  program.Remove("biblia_c.dat");
  program.Remove("dic.dat");
  // Written after the data was loaded, so opening edition 2 below shows that the choice is read at
  // the tick and not at the load.
  program.Write("langb.txt", "2\r\n");
  program.Tick();
  QVERIFY(!scripture.AcfTextCopy.empty());
  QVERIFY(!scripture.DictionaryEntries.empty());
  QVERIFY(program.platform.Records.empty());
  QCOMPARE(window.State().Scripture.BibleEdition, lumeira::Edition::KingJames);
  QCOMPARE(program.Caption("livro_atual"), U("Psalms 1/150"));
}

// The step button takes the current chapter from the caption of livro_atual, so a caption without
// a number makes its handler fail. The error must end in one box, with the caption and the pane
// unchanged.
void MainWindowTest::errorInAHandlerReachesTheErrorBox() {
  ProgramDir program;
  program.Start();
  auto* current = program.Child<QAbstractButton>("livro_atual");
  current->setText(U("Salmos x/150"));
  const QString pane = program.MemoText();

  program.Click("seta2");  // at Psalm 1 the button that can step
  const auto errors = program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
  QCOMPARE(errors.size(), std::size_t{1});
  QVERIFY(errors[0].find("'x'") != std::string::npos);
  QCOMPARE(current->text(), U("Salmos x/150"));
  QCOMPARE(program.MemoText(), pane);

  // With a readable caption the same button steps from 1 to 2, so the failure left nothing locked.
  current->setText(U("Salmos 1/150"));
  program.Click("seta2");
  QCOMPARE(current->text(), U("Salmos 2/150"));
  QVERIFY(program.MemoText().startsWith(U("Salmos - Salmos 2")));
}

void MainWindowTest::closeAsksOnlyAboutUnsavedNotes() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* notes = program.Child<QTextEdit>("RichEdit1");

  // Modified but empty: no question.
  notes->setPlainText("x");
  notes->clear();
  // Set by hand so that the flag is surely on, whatever clear() did to it. The missing question
  // then comes from the empty text alone.
  notes->document()->setModified(true);
  QVERIFY(window.close());
  QVERIFY(program.platform.TextsOf(ScriptedPlatform::Kind::Question).empty());

  // The accepted close hid the window, so it is shown again before typing and closing a second
  // time.
  window.show();
  QTest::keyClicks(notes, "my note");
  program.platform.YesNoAnswers = {true};  // Yes: stay and save
  // Yes refuses the close, and the checks below expect the notes view in front with the text kept.
  QVERIFY(!window.close());
  const auto questions = program.platform.TextsOf(ScriptedPlatform::Kind::Question);
  QCOMPARE(questions.size(), std::size_t{1});
  QCOMPARE(questions[0], window.State().Language.UiText(lumeira::lang_line::kUnsavedNotesQuestion));
  QVERIFY(program.Shown("Panel2"));
  QCOMPARE(notes->toPlainText(), U("my note"));

  program.platform.YesNoAnswers = {false};  // No: close without saving
  QVERIFY(window.close());
}

void MainWindowTest::captionBeforeAndAfterTheFirstTick() {
  ProgramDir program;
  // A fixed clock makes the caption predictable: 3 March 2024 was a Sunday, hence "Domingo". The
  // test checks the caption's start and end and leaves the middle open.
  program.platform.Clock = {2024, 3, 3, 1, 14, 5, 9};
  MainWindow& window = program.Create();
  QCOMPARE(window.windowTitle(), U("==//=="));
  program.Tick();  // the start-up
  QCOMPARE(window.windowTitle(), U("==//=="));
  program.Tick();  // the clock
  QVERIFY(window.windowTitle().startsWith(U("Bíblia Lumeira 1.2 :: ")));
  QVERIFY(window.windowTitle().endsWith(U(" :: Domingo, 3 de Março de 2024")));
}

// /dev/null is a device and not a directory, so no folder can be made below it, even by root.
// Opening must then give no window and name the folder that failed.
void MainWindowTest::unusableProgramDirectoryStopsWithItsReason() {
  ScriptedPlatform platform;
  const auto window = lumeira::OpenMainWindow(platform, lumeira::PortablePaths("/dev/null/sub/"),
                                              /*withDisplay=*/true);
  QVERIFY(window == nullptr);
  const auto errors = platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
  QCOMPARE(errors.size(), std::size_t{1});
  QVERIFY(errors[0].find("/dev/null/sub/Anotacoes_Biblia") != std::string::npos);

  // Without a display the reason only goes to standard error.
  ScriptedPlatform offscreen;
  QVERIFY(lumeira::OpenMainWindow(offscreen, lumeira::PortablePaths("/dev/null/sub/"), false) ==
          nullptr);
  // A second platform is used because the first already holds an error box; here the record must
  // stay empty.
  QVERIFY(offscreen.Records.empty());
}

// A static object is constructed before main runs, so the class registers itself without being
// named elsewhere. The moc include below is needed because a class with Q_OBJECT is defined in
// this source file and not in a header.
static RegisterTests<MainWindowTest> registered;

#include "main_window_test.moc"
