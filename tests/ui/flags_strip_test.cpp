/*
 * Presses the flags of a started window and checks its state, its widgets, the files that keep the
 * choice and the messages it gave. Image1 to Image3 choose the interface language, kept in
 * lang.txt; Image4 to Image6 choose the Bible edition, kept in langb.txt, and the two choices do
 * not move each other. Files are spoiled before Start when the start-up should meet them, and
 * after it when a click should. A choice that fails must leave state, widgets and stored file as
 * they were. Messages are read from the scripted platform's records, which pile up until
 * ClearRecords.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextEdit>
#include <array>

#include "i18n/language_lines.h"
#include "ui_test_support.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

// Slots ending in _data fill the table for the slot of the same name, which then runs once a row
// with a fresh ProgramDir.
class FlagsStripTest : public QObject {
  Q_OBJECT

 private slots:
  void languageFlagWritesOnlyOnChange();
  void missingLanguageFileKeepsTheLanguage();
  void editionSwitchOneTwoOneReadsEnglishOnce();
  void editionSwitchFromNotesView();
  void editionFileThatIsNoEditionKeepsTheEdition_data();
  void editionFileThatIsNoEditionKeepsTheEdition();
  void noEditionInPlaceOfTheStoredOneAtStart();
  void languageFileThatIsAFolderIsSaidAndNotShown();
  void unreadableChoiceFileIsReportedAndStartUpGoesOn_data();
  void unreadableChoiceFileIsReportedAndStartUpGoesOn();
  void ownMessagesSpeakTheInterfaceLanguage();
  void shownTextsAreSaidAgainInTheNextLanguage();
};

// Goes from Portuguese to Spanish, to Spanish again, then to English, and looks at lang.txt after
// each click.
void FlagsStripTest::languageFlagWritesOnlyOnChange() {
  ProgramDir program;
  MainWindow& window = program.Start();
  // Row 0 of the book list is a header. Its text is kept to show that a change of interface
  // language does not refill the list.
  const QString oldHeader = program.Child<QComboBox>("ComboBox4")->itemText(0);

  program.Child<QAbstractButton>("Image3")->click();
  QCOMPARE(window.State().Language.UiLanguage, lumeira::InterfaceLanguage::Spanish);
  // The choice is stored as its number with CR LF: 3 for Spanish.
  QCOMPARE(program.Read("lang.txt"), std::string("3\r\n"));
  QVERIFY(program.Shown("mis"));
  // Just one of the three language bars may show, so the other two are checked as well.
  QVERIFY(!program.Shown("mib"));
  QVERIFY(!program.Shown("mii"));
  QCOMPARE(program.Child<QMenu>("textos")->title(), U("&Textos Famosos de la Biblia"));
  QCOMPARE(program.Child<QLabel>("Label1")->text(), U("BUSCAR"));
  // Line 34 serves both find buttons.
  QCOMPARE(program.Child<QWidget>("dl3")->toolTip(), U("Buscar"));
  QCOMPARE(program.Child<QWidget>("dl26")->toolTip(), U("Buscar"));
  // Texts outside the language file keep their form text.
  QCOMPARE(program.Child<QWidget>("pes4")->toolTip(), U("Vazio - Vacío - Empty"));
  QCOMPARE(program.Child<QAbstractButton>("button1")->text(), U("BUSCAR"));
  // Edition and book list are untouched, header rows included.
  QCOMPARE(window.State().Scripture.BibleEdition, lumeira::Edition::Portuguese);
  QCOMPARE(program.Child<QComboBox>("ComboBox4")->itemText(0), oldHeader);
  QCOMPARE(window.State().Language.UiText(lumeira::lang_line::kTimeWord), Cp("Tiempo"));

  // The current language again: nothing is written.
  program.Remove("lang.txt");
  program.Child<QAbstractButton>("Image3")->click();
  QVERIFY(!program.Exists("lang.txt"));

  // A real change does create the file again, so its absence above came from the unchanged
  // language.
  program.Child<QAbstractButton>("Image2")->click();
  QCOMPARE(program.Read("lang.txt"), std::string("2\r\n"));
  QCOMPARE(program.Child<QAction>("prof")->text(), U("&Prophecies"));
  QCOMPARE(program.Child<QWidget>("seta2")->toolTip(), U("Next"));
  QVERIFY(program.platform.Records.empty());
}

void FlagsStripTest::missingLanguageFileKeepsTheLanguage() {
  ProgramDir program;
  MainWindow& window = program.Start();
  // Removed after the start, so the click is the first to miss it.
  program.Remove("Spanish.txt");
  program.Click("Image3");

  const auto errors = program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
  // The count comes first: on a failure the slot returns and errors[0] is not read from an empty
  // list.
  QCOMPARE(errors.size(), std::size_t{1});
  QVERIFY(errors[0].find("Spanish.txt") != std::string::npos);
  QCOMPARE(window.State().Language.UiLanguage, lumeira::InterfaceLanguage::Portuguese);
  // The choice may be stored only after the language's texts were read; otherwise the next start
  // would ask for a file that is gone.
  QVERIFY(!program.Exists("lang.txt"));
  QVERIFY(program.Shown("mib"));
  QVERIFY(!program.Shown("mis"));
  QCOMPARE(program.Child<QLabel>("Label1")->text(), U("BUSCA"));
}

// Switches from edition 1 to 2, to 2 again and back to 1, deleting each edition's file once it has
// been read. A second read would fail and leave a message in the records.
void FlagsStripTest::editionSwitchOneTwoOneReadsEnglishOnce() {
  ProgramDir program;
  MainWindow& window = program.Start();
  // Edition 1 is in memory since the start: its file is never read again.
  program.Remove("biblia_c.dat");

  program.Child<QAbstractButton>("Image5")->click();
  QCOMPARE(window.State().Scripture.BibleEdition, lumeira::Edition::KingJames);
  // langb.txt holds the edition's number, 2 for King James, apart from the interface language in
  // lang.txt.
  QCOMPARE(program.Read("langb.txt"), std::string("2\r\n"));
  QVERIFY(program.Shown("mbi"));
  QVERIFY(!program.Shown("mbb"));
  QCOMPARE(program.Child<QComboBox>("ComboBox4")->currentText(), U("Psalms"));
  // Row 0 is a header, so the first book is row 1.
  QCOMPARE(program.Child<QComboBox>("ComboBox4")->itemText(1), U("Genesis"));
  QCOMPARE(program.Caption("livro_atual"), U("Psalms 1/150"));
  // The "(2)" at the end of the verse tells which edition the text came from; the headings alone
  // would not prove it.
  QVERIFY(program.MemoText().startsWith(U("Psalms - Psalms 1\n\nPsalms 1 \n1 Psalms 1:1 (2)")));
  // Choosing an edition also puts the list beside the text back to the Bible.
  QCOMPARE(window.State().Views.List, lumeira::ShownList{lumeira::ListMode::Bible});
  QVERIFY(!program.Child<QWidget>("dl4")->isEnabled());
  QCOMPARE(program.Child<QLabel>("Label1")->text(), U("BUSCA"));  // the interface stays

  // The current edition again: no file read (a read would find it gone and
  // say so), nothing written.
  program.Remove("langb.txt");
  // Deleted only now, because the first click on Image5 needed it.
  program.Remove("biblia_ing.dat");
  // Emptied so that the check below speaks of the second click alone.
  program.platform.ClearRecords();
  program.Child<QAbstractButton>("Image5")->click();
  QVERIFY(!program.Exists("langb.txt"));
  QVERIFY(program.platform.Records.empty());
  QVERIFY(program.MemoText().startsWith(U("Psalms - Psalms 1\n\n")));

  // The Portuguese file has been gone since before the first click, so this text can come only
  // from memory.
  program.Child<QAbstractButton>("Image4")->click();
  QCOMPARE(window.State().Scripture.BibleEdition, lumeira::Edition::Portuguese);
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 1/150"));
  QVERIFY(program.MemoText().startsWith(U("Salmos - Salmos 1\n\nSalmos 1 \n1 Salmos 1:1 (1)")));
  // The file was deleted above, so finding it with 1 shows that this change was written.
  QCOMPARE(program.Read("langb.txt"), std::string("1\r\n"));
  QVERIFY(program.platform.Records.empty());
}

// From the notes view the editions behave differently: going to 1 changes the book list's caption
// but neither the view nor the pane, while going to 3 opens the reading view on its first psalm.
void FlagsStripTest::editionSwitchFromNotesView() {
  ProgramDir program;
  MainWindow& window = program.Start();
  program.Child<QAbstractButton>("Image5")->click();
  program.Trigger("editor");

  // Edition 1 leaves the notes in front and the pane as it was.
  const QString englishPane = program.MemoText();
  // Edition and caption become Portuguese while the pane still holds the English text, which is
  // the behaviour fixed here.
  program.Child<QAbstractButton>("Image4")->click();
  QCOMPARE(window.State().Views.CurrentView, lumeira::ViewId::Notes);
  QVERIFY(program.Shown("Panel2"));
  QCOMPARE(program.MemoText(), englishPane);
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 1/150"));

  // Edition 3 brings the reading view forward with Psalm 1.
  program.Child<QAbstractButton>("Image6")->click();
  QCOMPARE(window.State().Views.CurrentView, lumeira::ViewId::Reading);
  QVERIFY(program.Shown("Panel4"));
  QVERIFY(program.MemoText().startsWith(U("Salmos - Salmos 1\n\nSalmos 1 \n1 Salmos 1:1 (3)")));
  // "Salmos" is the same word in both editions, so the accent tells them apart: "Génesis" in
  // Spanish, "Gênesis" in Portuguese.
  QCOMPARE(program.Child<QComboBox>("ComboBox4")->itemText(1), U("Génesis"));
}

namespace {

// What can stand where biblia_es.dat belongs.
void SpoilSpanishEdition(ProgramDir& program, const QString& kind) {
  // Done for each kind. "missing" matches no branch below and stops here, and mkdir needs the name
  // to be free.
  program.Remove("biblia_es.dat");
  if (kind == "empty") program.Write("biblia_es.dat", "");
  if (kind == "random bytes") {
    std::string noise;
    // A fixed pattern, so each run meets the same bytes: 13, 252, 235 and so on, repeating after
    // 256. The largest product, 99999 * 7919, still fits a 32-bit int.
    for (int i = 0; i < 100000; ++i) noise += static_cast<char>((i * 7919 + 13) % 256);
    program.Write("biblia_es.dat", noise);
  }
  if (kind == "folder") QDir(QString::fromStdString(program.AppDir())).mkdir("biblia_es.dat");
}

}  // namespace

// A file that is absent, empty or full of noise counts as a missing edition and gives a warning. A
// folder in its place is a read error and gives an error box.
void FlagsStripTest::editionFileThatIsNoEditionKeepsTheEdition_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<bool>("missing");  // said as a missing edition, else as a read error
  QTest::newRow("missing") << "missing" << true;
  QTest::newRow("empty") << "empty" << true;
  QTest::newRow("random bytes") << "random bytes" << true;
  QTest::newRow("folder") << "folder" << false;
}

void FlagsStripTest::editionFileThatIsNoEditionKeepsTheEdition() {
  QFETCH(QString, kind);
  QFETCH(bool, missing);
  ProgramDir program;
  MainWindow& window = program.Start();
  // Spoiled after the start, so the window is already open on edition 1 when the click finds the
  // bad file.
  SpoilSpanishEdition(program, kind);
  const QString pane = program.MemoText();

  program.Click("Image6");
  const std::string path = program.AppDir() + "biblia_es.dat";
  if (missing) {
    const auto notices = program.platform.TextsOf(ScriptedPlatform::Kind::Warning);
    QCOMPARE(notices.size(), std::size_t{1});
    // Compared with the program's own message function, so a new wording does not break the test.
    QCOMPARE(notices[0], lumeira::MissingDataFileMessage(program.Paths, lumeira::kSpanishFile));
    QVERIFY(program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox).empty());
  } else {
    const auto errors = program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
    QCOMPARE(errors.size(), std::size_t{1});
    // The bracket after the path shows that a reason follows it; the reason is in Portuguese, the
    // interface language here.
    QVERIFY(errors[0].find(path + " (") != std::string::npos);
    QVERIFY(errors[0].find(Cp("é uma pasta")) != std::string::npos);
  }
  QCOMPARE(window.State().Scripture.BibleEdition, lumeira::Edition::Portuguese);
  // No edition was stored before the click, so the file must still be absent after the failed
  // switch.
  QVERIFY(!program.Exists("langb.txt"));
  QVERIFY(program.Shown("mbb"));
  QVERIFY(!program.Shown("mbs"));
  QCOMPARE(program.MemoText(), pane);
  // The circumflex shows that the book list is still the Portuguese one.
  QCOMPARE(program.Child<QComboBox>("ComboBox4")->itemText(1), U("Gênesis"));

  // The window goes on: the next switch works.
  program.Child<QAbstractButton>("Image5")->click();
  QCOMPARE(window.State().Scripture.BibleEdition, lumeira::Edition::KingJames);
}

// The same bad file as above, but met by the start-up because langb.txt already asks for edition
// 3.
void FlagsStripTest::noEditionInPlaceOfTheStoredOneAtStart() {
  ProgramDir program;
  SpoilSpanishEdition(program, "random bytes");
  program.Write("langb.txt", "3\r\n");
  MainWindow& window = program.Start();

  // Said once, as a missing edition; edition 1 is opened and the stored
  // choice kept for when the file is made again.
  const auto notices = program.platform.TextsOf(ScriptedPlatform::Kind::Warning);
  QCOMPARE(notices.size(), std::size_t{1});
  QCOMPARE(notices[0], lumeira::MissingDataFileMessage(program.Paths, lumeira::kSpanishFile));
  QCOMPARE(window.State().Scripture.BibleEdition, lumeira::Edition::Portuguese);
  QVERIFY(program.MemoText().contains("Salmos 1:1 (1)"));
  QVERIFY(program.Shown("mbb") && !program.Shown("mbs"));
  // Falling back to edition 1 must not overwrite the 3 the reader chose.
  QCOMPARE(program.Read("langb.txt"), std::string("3\r\n"));
}

// Two separate programs, since the folder is met once by a click and once by the start-up.
void FlagsStripTest::languageFileThatIsAFolderIsSaidAndNotShown() {
  // A click on the flag of a language whose file is a folder.
  {
    ProgramDir program;
    MainWindow& window = program.Start();
    program.Remove("English.txt");
    QDir(QString::fromStdString(program.AppDir())).mkdir("English.txt");
    program.Click("Image2");
    const auto errors = program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
    QCOMPARE(errors.size(), std::size_t{1});
    QVERIFY(errors[0].find(program.AppDir() + "English.txt (") != std::string::npos);
    QVERIFY(errors[0].find(Cp("é uma pasta")) != std::string::npos);
    QCOMPARE(window.State().Language.UiLanguage, lumeira::InterfaceLanguage::Portuguese);
    QVERIFY(program.Shown("mib") && !program.Shown("mii"));
    // As with a missing file, the failed language is not stored.
    QVERIFY(!program.Exists("lang.txt"));
    QCOMPARE(program.Child<QLabel>("Label1")->text(), U("BUSCA"));
  }
  // lang.txt chooses it: the start-up says so and goes on in Portuguese.
  {
    ProgramDir program;
    program.Remove("English.txt");
    QDir(QString::fromStdString(program.AppDir())).mkdir("English.txt");
    program.Write("lang.txt", "2\r\n");
    MainWindow& window = program.Start();
    const auto errors = program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
    QCOMPARE(errors.size(), std::size_t{1});
    QVERIFY(errors[0].find("English.txt") != std::string::npos);
    QCOMPARE(window.State().Language.UiLanguage, lumeira::InterfaceLanguage::Portuguese);
    QVERIFY(program.Shown("mib") && !program.Shown("mii"));
    QCOMPARE(program.Child<QLabel>("Label1")->text(), U("BUSCA"));
    // The list, the caption and the status text are filled during the start-up, so they show that
    // it went on after the error.
    QCOMPARE(program.Child<QComboBox>("ComboBox4")->count(), 69);
    QCOMPARE(program.Caption("livro_atual"), U("Salmos 1/150"));
    QCOMPARE(window.StatusText(lumeira::StatusPanel::Summary), Cp("O Plano de Deus Para o Homem"));
    // The stored 2 stays, though the window speaks Portuguese.
    QCOMPARE(program.Read("lang.txt"), std::string("2\r\n"));
  }
}

// Each row names the files expected in the reports, in order, and two texts: searchLabel shows
// which interface language was used and chapterCaption which edition's names.
void FlagsStripTest::unreadableChoiceFileIsReportedAndStartUpGoesOn_data() {
  QTest::addColumn<QString>("langTxt");  // "/" for a folder of that name
  QTest::addColumn<QString>("langbTxt");
  QTest::addColumn<QStringList>("reported");
  QTest::addColumn<QString>("searchLabel");
  QTest::addColumn<QString>("chapterCaption");

  // The language falls back to Portuguese, "BUSCA", while edition 2 is still taken from the
  // readable file, "Psalms". One bad file must not spoil the other choice.
  QTest::newRow("lang.txt a folder") << "/"
                                     << "2\r\n"
                                     << QStringList{"lang.txt"} << "BUSCA" << U("Psalms 1/150");
  // The other way round: Spanish is kept, "BUSCAR", and the edition falls back to 1.
  QTest::newRow("langb.txt a folder")
      << "3\r\n"
      << "/" << QStringList{"langb.txt"} << "BUSCAR" << U("Salmos 1/150");
  // The order matters: report i is compared with name i, and lang.txt is reported first.
  QTest::newRow("both folders") << "/"
                                << "/" << QStringList{"lang.txt", "langb.txt"} << "BUSCA"
                                << U("Salmos 1/150");
}

void FlagsStripTest::unreadableChoiceFileIsReportedAndStartUpGoesOn() {
  QFETCH(QString, langTxt);
  QFETCH(QString, langbTxt);
  QFETCH(QStringList, reported);
  QFETCH(QString, searchLabel);
  QFETCH(QString, chapterCaption);

  ProgramDir program;
  // The first element is spelled as std::pair to give the list its type; the second, bare braces,
  // converts to it.
  for (const auto& [name, content] : {std::pair{"lang.txt", langTxt}, {"langb.txt", langbTxt}}) {
    if (content == "/") {
      QDir(QString::fromStdString(program.AppDir())).mkdir(name);
    } else {
      program.Write(name, content.toStdString());
    }
  }
  MainWindow& window = program.Start();

  const auto errors = program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
  // One box for each bad file. Equal sizes also keep errors[i] in range in the loop.
  QCOMPARE(errors.size(), std::size_t(reported.size()));
  for (int i = 0; i < reported.size(); ++i) {
    QVERIFY(errors[i].find(program.AppDir() + reported[i].toStdString()) != std::string::npos);
  }
  // The rest of the start-up ran: texts, book list, Psalm 1, status bar, menus.
  QCOMPARE(program.Child<QLabel>("Label1")->text(), searchLabel);
  QCOMPARE(program.Caption("livro_atual"), chapterCaption);
  // Takes the book name from the caption: "Psalms 1/150" is cut at the slash to "Psalms 1", then
  // at the space to "Psalms".
  QVERIFY(program.MemoText().startsWith(chapterCaption.section('/', 0, 0).section(' ', 0, 0)));
  QCOMPARE(program.Child<QComboBox>("ComboBox4")->count(), 69);
  QVERIFY(program.Shown("StatusBar1"));
  QVERIFY(program.Child<QAction>("prof")->isVisible());
  QCOMPARE(window.State().Views.List,
           lumeira::ReadingListShown(3));  // the reading list "plano" is shown last
}

// The program's own messages speak the interface language, one at a time:
// from the start, before the language file is read, and after a switch.
void FlagsStripTest::ownMessagesSpeakTheInterfaceLanguage() {
  ProgramDir program;
  program.Write("lang.txt", "2\r\n");
  // A file of this name keeps the program from making its folder, which brings out the start-up
  // warning.
  program.Write("Pesquisa", "a file, not a folder");
  program.Start();
  const auto warnings = program.platform.TextsOf(ScriptedPlatform::Kind::Warning);
  QCOMPARE(warnings.size(), std::size_t{1});
  QVERIFY(warnings[0].find("Cannot create the folder: " + program.AppDir() + "Pesquisa") !=
          std::string::npos);
  QVERIFY(warnings[0].find("The program goes on without saved searches.") != std::string::npos);
  // Pieces of the Portuguese and Spanish wordings. Finding one would mean that the message carries
  // more than the chosen language.
  for (const char* other : {"Não foi possível", "segue sem", "No se puede", "sigue sin"}) {
    QVERIFY2(warnings[0].find(Cp(other)) == std::string::npos, other);
  }

  // In Spanish: the report of a bookmark import.
  program.Click("Image3");
  // Drops the English warning from the start, leaving what follows the switch.
  program.platform.ClearRecords();
  program.Write("mine.txt", "Salmos 23.99\r\nSalmos 23\r\nSalmos 23\r\n");
  // The answer to the file dialog must be in place before the command asks for it.
  program.platform.OpenFileAnswers = {program.AppDir() + "mine.txt"};
  program.Trigger("BookmarksImport");
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Message),
           std::vector<std::string>{Cp("Marcadores importados: 1\r\n"
                                       "Pasajes que esta edición no tiene: 1 (líneas 1)\r\n"
                                       "Ya marcados: 1")});
}

// What the window shows of its own is said again when the language changes:
// the status of the view in front, the window listing the bookmarks. A
// status written since by something else stays as it is.
void FlagsStripTest::shownTextsAreSaidAgainInTheNextLanguage() {
  ProgramDir program;
  MainWindow& window = program.Start();
  // Reads the panel anew at each call, so the same name serves before and after a switch.
  const auto summary = [&window] { return window.StatusText(lumeira::StatusPanel::Summary); };
  program.Trigger("prof");
  QCOMPARE(summary(), Cp("Profecias do Velho Testamento e seu cumprimento no Novo Testamento"));
  program.Trigger("BookmarksAll");
  // Looked up once the command has opened the window, and used again after the language click: the
  // open window must change its texts in place.
  auto* list = program.Child<QDialog>("BookmarksDialog");
  auto* open = program.Child<QPushButton>("BookmarksOpenOne");
  auto* filter = program.Child<QLineEdit>("BookmarksFilter");
  QCOMPARE(list->windowTitle(), U("Marcadores"));
  QCOMPARE(open->text(), U("Abrir"));
  QCOMPARE(filter->placeholderText(), U("Buscar"));
  QCOMPARE(program.Child<QAction>("BookmarksAll")->text(), U("Todos os marcadores…"));

  program.Click("Image2");
  QCOMPARE(summary(), std::string("Old Testament prophecies and their fulfilment in the New "
                                  "Testament"));
  QCOMPARE(list->windowTitle(), U("Bookmarks"));
  QCOMPARE(open->text(), U("Open"));
  QCOMPARE(filter->placeholderText(), U("Search"));
  // The button is compared with the menu of the same command, so both must follow the language
  // with the same words.
  QCOMPARE(program.Child<QPushButton>("BookmarksRenameOne")->text(),
           program.Child<QMenu>("BookmarksRename")->title());
  QCOMPARE(program.Child<QAction>("BookmarksAll")->text(), U("All bookmarks…"));

  // Stands for a status set by something other than the view in front. The next language switch
  // must not replace it with the view's own text.
  window.SetStatusText(lumeira::StatusPanel::Summary, "mine");
  program.Click("Image3");
  QCOMPARE(summary(), std::string("mine"));
  // Shows that the switch to Spanish did happen, so "mine" was not kept merely because the click
  // did nothing.
  QCOMPARE(program.Child<QAction>("BookmarksAll")->text(), U("Todos los marcadores…"));
}

static RegisterTests<FlagsStripTest> registered;

#include "flags_strip_test.moc"
