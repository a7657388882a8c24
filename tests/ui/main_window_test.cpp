#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>

#include "app/ui/lumeira_application.h"
#include "app/ui/main_window.h"
#include "app/ui/program_directory.h"
#include "base/cp1252.h"
#include "base/file_io.h"
#include "platform/ui/text_codec.h"
#include "scripture/data_files.h"
#include "scripture/loader.h"
#include "support/read_counter.h"
#include "support/scripted_platform.h"
#include "support/tiny_editions.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;

namespace {

QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// A program directory with the three tiny editions (edition 1 scrambled, as the
// importer writes it), a dictionary and the real language files.
class ProgramDir {
 public:
  explicit ProgramDir(bool withAcf = true) {
    appDir_ = QFile::encodeName(dir_.path()).toStdString() + "/";
    for (int edition = withAcf ? 1 : 2; edition <= 3; ++edition) {
      std::string text = lumeira::fixtures::TinyEditionText(edition);
      if (edition == 1) lumeira::Scramble(text);
      Write(std::string(lumeira::EditionFileName(edition)), text);
    }
    std::string dictionary = "abc =the first letters\r\nsalmo =song\r\n";
    lumeira::Scramble(dictionary);
    Write("dic.dat", dictionary);
    for (const char* name : {"Portugues.txt", "English.txt", "Spanish.txt"}) {
      Write(name, lumeira::ReadFileBytes(std::string(LUMEIRA_RESOURCES_DIR "/lang/") + name));
    }
  }
  ~ProgramDir() {
    window_.reset();
    lumeira::LumeiraApplication::Instance()->SetErrorPlatform(nullptr);
  }

  void Write(const std::string& name, const std::string& bytes) {
    lumeira::WriteFileAtomic(appDir_ + name, bytes);
  }
  bool Exists(const std::string& name) const { return lumeira::FileExists(appDir_ + name); }
  std::string Read(const std::string& name) const { return lumeira::ReadFileBytes(appDir_ + name); }
  void Remove(const std::string& name) { QFile::remove(QString::fromStdString(appDir_ + name)); }

  // Creates the window and runs the first timer tick: the whole start-up.
  MainWindow& Start() {
    Create();
    window_->timeupdate();
    return *window_;
  }
  MainWindow& Create() {
    lumeira::LumeiraApplication::Instance()->SetErrorPlatform(&platform);
    window_ = std::make_unique<MainWindow>(platform, appDir_);
    return *window_;
  }
  MainWindow& Window() { return *window_; }

  template <typename T>
  T* Child(const char* name) {
    T* child = window_->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) qFatal("no control %s", name);
    return child;
  }
  QString MemoText() { return Child<QPlainTextEdit>("memo1")->toPlainText(); }
  QString Caption(const char* name) { return Child<QAbstractButton>(name)->text(); }
  bool Shown(const char* name) { return !Child<QWidget>(name)->isHidden(); }

  ScriptedPlatform platform;

 private:
  QTemporaryDir dir_;
  std::string appDir_;
  std::unique_ptr<MainWindow> window_;
};

// Runs an action the way the event loop runs a click, so that an error it
// raises travels to the application-wide handler as it does in the program.
void ThroughDispatch(QObject* context, std::function<void()> action) {
  QTimer::singleShot(0, context, std::move(action));
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

std::string Cp(const char* utf8) {
  return lumeira::W(utf8);
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpOpensPsalmOneOfTheStoredChoices_data();
  void startUpOpensPsalmOneOfTheStoredChoices();
  void startUpWithoutEditionOneFallsBackOnce_data();
  void startUpWithoutEditionOneFallsBackOnce();
  void viewOpenersAndBackButton();
  void viewSwitchBeforeStartUpLoadsTheData();
  void languageFlagWritesOnlyOnChange();
  void missingLanguageFileKeepsTheLanguage();
  void editionSwitchOneTwoOneReadsEnglishOnce();
  void editionSwitchFromNotesView();
  void missingEditionFileKeepsTheEdition();
  void chapterSteppingStopsAtTheEndsOfTheBook();
  void bookListOpensBooksAndSkipsHeaders();
  void inlineExpansionInTheReadingPane_data();
  void inlineExpansionInTheReadingPane();
  void searchBoxOpensReferencesAndListsResults();
  void searchBoxMessagesAndScope();
  void inlineExpansionInTheNotesEditor();
  void errorInAHandlerReachesTheErrorBox();
  void closeAsksOnlyAboutUnsavedNotes();
  void programDirectoryFromArgumentsEnvironmentOrProgram();
};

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
  QTest::newRow("spanish, portuguese text") << " 3\r\n"
                                            << "1\r\n"
                                            << 3 << 1 << "BUSCAR" << U("Salmos 1/150");
  QTest::newRow("values out of range count as 1") << "7\r\n"
                                                  << "0\r\n"
                                                  << 1 << 1 << "BUSCA" << U("Salmos 1/150");
  QTest::newRow("not numbers count as 1") << "abc\r\n"
                                          << "\r\n"
                                          << 1 << 1 << "BUSCA" << U("Salmos 1/150");
}

void MainWindowTest::startUpOpensPsalmOneOfTheStoredChoices() {
  QFETCH(QString, langTxt);
  QFETCH(QString, langbTxt);
  QFETCH(int, language);
  QFETCH(int, edition);
  QFETCH(QString, searchLabel);
  QFETCH(QString, chapterCaption);

  ProgramDir program;
  if (langTxt != "-") program.Write("lang.txt", langTxt.toStdString());
  if (langbTxt != "-") program.Write("langb.txt", langbTxt.toStdString());
  MainWindow& window = program.Create();

  // Before the first tick: only the splash.
  QVERIFY(program.Shown("Label7"));
  QVERIFY(!program.Shown("Panel1"));
  QVERIFY(!program.Shown("Panel4"));
  QVERIFY(!program.Child<QStatusBar>("StatusBar1")->isVisibleTo(&window));
  QVERIFY(!program.Child<QAction>("prof")->isVisible());
  QVERIFY(!program.Child<QMenu>("ajuda")->menuAction()->isVisible());

  window.timeupdate();
  const auto& state = window.State();
  QVERIFY(state.Scripture.DataLoaded);
  QCOMPARE(state.Language.UiLanguage, language);
  QCOMPARE(state.Scripture.BibleEdition, edition);
  QCOMPARE(state.Views.ListMode, 12);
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
  QCOMPARE(books->currentIndex(), 19);
  QCOMPARE(books->itemText(0), "[" + lumeira::ToQString(state.Language.UiText(69)) + "]");
  QCOMPARE(program.Caption("livro_atual"), chapterCaption);
  const QString psalms = chapterCaption.section(' ', 0, 0);
  QCOMPARE(books->currentText(), psalms);
  QVERIFY(program.MemoText().startsWith(psalms + " - " + psalms + " 1\n\n"));
  QVERIFY(program.MemoText().contains(
      lumeira::ToQString(
          lumeira::fixtures::TinyVerse(
              edition, lumeira::Cp1252ToUtf8(state.Scripture.Books.BookNames[18]), 1, 3))
          .mid(2)));

  for (int i = 0; i < 3; ++i) {
    QCOMPARE(program.Shown(std::array{"mib", "mii", "mis"}[i]), i + 1 == language);
    QCOMPARE(program.Shown(std::array{"mbb", "mbi", "mbs"}[i]), i + 1 == edition);
  }
  QVERIFY(program.platform.Records.empty());
  // Reading the stored choices never writes them.
  QCOMPARE(program.Exists("lang.txt"), langTxt != "-");
  if (langbTxt != "-") QCOMPARE(QString::fromStdString(program.Read("langb.txt")), langbTxt);
}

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
  if (!withEnglish) program.Remove("biblia_ing.dat");
  if (langbTxt != "-") program.Write("langb.txt", langbTxt.toStdString());
  MainWindow& window = program.Start();

  const auto messages = program.platform.TextsOf(ScriptedPlatform::Kind::Message);
  QCOMPARE(messages.size(), std::size_t{1});
  QVERIFY(messages[0].find("biblia_c.dat") != std::string::npos);
  QVERIFY(program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox).empty());
  QCOMPARE(window.State().Scripture.BibleEdition, openedEdition);
  QCOMPARE(program.Caption("livro_atual"), chapterCaption);
  QVERIFY(program.MemoText().contains(QString("(%1)").arg(openedEdition)));
  QVERIFY(program.Shown(openedEdition == 2 ? "mbi" : "mbs"));
  QVERIFY(!program.Shown("mbb"));
  // The reader's choice stays as it was, so edition 1 comes back once it exists.
  QCOMPARE(program.Exists("langb.txt"), langbTxt != "-");
  if (langbTxt != "-") QCOMPARE(QString::fromStdString(program.Read("langb.txt")), langbTxt);
}

void MainWindowTest::viewOpenersAndBackButton() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto& state = window.State();
  auto* dl4 = program.Child<QWidget>("dl4");

  // The web opener stores nothing: the back button brings the reading view's
  // last status text and the dl4 state last stored by another opener.
  window.SetStatusText(3, "reading status");
  window.timeupdate();  // the clock tick follows the status text of the reading view
  QCOMPARE(state.Views.SavedStatusText, std::string("reading status"));
  dl4->setEnabled(true);
  window.Internet1Click();
  QCOMPARE(state.Views.CurrentView, lumeira::ViewId::Web);
  QVERIFY(program.Shown("Panel6"));
  QVERIFY(!program.Shown("Panel4"));
  QVERIFY(!dl4->isEnabled());
  QVERIFY(program.Child<QWidget>("dl29")->isEnabled());
  QCOMPARE(state.Views.SavedCopyEnabled, false);
  window.SetStatusText(3, "web status");
  window.dl29Click();
  QCOMPARE(state.Views.CurrentView, lumeira::ViewId::Reading);
  QVERIFY(program.Shown("Panel4"));
  QVERIFY(!program.Shown("Panel6"));
  QCOMPARE(window.StatusText(3), std::string("reading status"));
  QVERIFY(!dl4->isEnabled());
  QVERIFY(!program.Child<QWidget>("dl29")->isEnabled());

  // The prophecy opener stores once: the second call finds its view in front.
  dl4->setEnabled(true);
  window.SetStatusText(3, "before prophecies");
  window.profClick();
  QCOMPARE(state.Views.CurrentView, lumeira::ViewId::Prophecy);
  QCOMPARE(state.Views.ListMode, 11);
  QVERIFY(program.Shown("Panel3"));
  window.SetStatusText(3, "prophecy status");
  window.profClick();
  QCOMPARE(state.Views.SavedStatusText, std::string("before prophecies"));
  QCOMPARE(state.Views.SavedCopyEnabled, true);
  window.timeupdate();  // not in the reading view: the clock leaves it alone
  QCOMPARE(state.Views.SavedStatusText, std::string("before prophecies"));

  // Notes from prophecies: CurrentView is not 1, nothing is stored.
  window.editorClick();
  QCOMPARE(state.Views.CurrentView, lumeira::ViewId::Notes);
  QVERIFY(program.Shown("Panel2"));
  QCOMPARE(state.Views.SavedStatusText, std::string("before prophecies"));

  window.SpeedButton1Click();
  QVERIFY(program.Shown("Panel9"));
  QCOMPARE(state.Views.CurrentView, lumeira::ViewId::Mail);
  window.dl29Click();
  QVERIFY(dl4->isEnabled());
  for (const char* name : {"dl4", "dl5", "dl6"}) QVERIFY(program.Shown(name));
}

void MainWindowTest::viewSwitchBeforeStartUpLoadsTheData() {
  ProgramDir program;
  MainWindow& window = program.Create();
  const int reads = lumeira::DataFileReadCount();
  window.profClick();
  QVERIFY(window.State().Scripture.DataLoaded);
  QCOMPARE(lumeira::DataFileReadCount() - reads, 2);  // biblia_c.dat and dic.dat
  QCOMPARE(window.State().Views.CurrentView, lumeira::ViewId::Prophecy);
  QVERIFY(program.Shown("Panel3"));
  QVERIFY(program.Shown("Panel1"));

  // The first tick still applies the stored choices, without loading again.
  program.Write("langb.txt", "2\r\n");
  window.timeupdate();
  QCOMPARE(lumeira::DataFileReadCount() - reads, 3);  // + biblia_ing.dat
  QCOMPARE(window.State().Scripture.BibleEdition, 2);
  QCOMPARE(program.Caption("livro_atual"), U("Psalms 1/150"));
}

void MainWindowTest::languageFlagWritesOnlyOnChange() {
  ProgramDir program;
  MainWindow& window = program.Start();
  const QString oldHeader = program.Child<QComboBox>("ComboBox4")->itemText(0);

  program.Child<QAbstractButton>("Image3")->click();
  QCOMPARE(window.State().Language.UiLanguage, 3);
  QCOMPARE(program.Read("lang.txt"), std::string("3\r\n"));
  QVERIFY(program.Shown("mis"));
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
  QCOMPARE(window.State().Scripture.BibleEdition, 1);
  QCOMPARE(program.Child<QComboBox>("ComboBox4")->itemText(0), oldHeader);
  QCOMPARE(window.State().Language.UiText(66), Cp("Tiempo"));

  // The current language again: nothing is written.
  program.Remove("lang.txt");
  program.Child<QAbstractButton>("Image3")->click();
  QVERIFY(!program.Exists("lang.txt"));

  program.Child<QAbstractButton>("Image2")->click();
  QCOMPARE(program.Read("lang.txt"), std::string("2\r\n"));
  QCOMPARE(program.Child<QAction>("prof")->text(), U("&Prophecies"));
  QCOMPARE(program.Child<QWidget>("seta2")->toolTip(), U("Next"));
  QVERIFY(program.platform.Records.empty());
}

void MainWindowTest::missingLanguageFileKeepsTheLanguage() {
  ProgramDir program;
  MainWindow& window = program.Start();
  program.Remove("Spanish.txt");
  ThroughDispatch(&window, [&] { program.Child<QAbstractButton>("Image3")->click(); });

  const auto errors = program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
  QCOMPARE(errors.size(), std::size_t{1});
  QVERIFY(errors[0].find("Spanish.txt") != std::string::npos);
  QCOMPARE(window.State().Language.UiLanguage, 1);
  QVERIFY(!program.Exists("lang.txt"));
  QVERIFY(program.Shown("mib"));
  QVERIFY(!program.Shown("mis"));
  QCOMPARE(program.Child<QLabel>("Label1")->text(), U("BUSCA"));
}

void MainWindowTest::editionSwitchOneTwoOneReadsEnglishOnce() {
  ProgramDir program;
  MainWindow& window = program.Start();
  const int reads = lumeira::DataFileReadCount();

  program.Child<QAbstractButton>("Image5")->click();
  QCOMPARE(window.State().Scripture.BibleEdition, 2);
  QCOMPARE(program.Read("langb.txt"), std::string("2\r\n"));
  QVERIFY(program.Shown("mbi"));
  QVERIFY(!program.Shown("mbb"));
  QCOMPARE(program.Child<QComboBox>("ComboBox4")->currentText(), U("Psalms"));
  QCOMPARE(program.Child<QComboBox>("ComboBox4")->itemText(1), U("Genesis"));
  QCOMPARE(program.Caption("livro_atual"), U("Psalms 1/150"));
  QVERIFY(program.MemoText().startsWith(U("Psalms - Psalms 1\n\nPsalms 1 \n1 Psalms 1:1 (2)")));
  QCOMPARE(window.State().Views.ListMode, 12);
  QVERIFY(!program.Child<QWidget>("dl4")->isEnabled());
  QCOMPARE(program.Child<QLabel>("Label1")->text(), U("BUSCA"));  // the interface stays

  // The current edition again: no file read, nothing written.
  program.Remove("langb.txt");
  program.Child<QAbstractButton>("Image5")->click();
  QVERIFY(!program.Exists("langb.txt"));

  program.Child<QAbstractButton>("Image4")->click();
  QCOMPARE(window.State().Scripture.BibleEdition, 1);
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 1/150"));
  QVERIFY(program.MemoText().startsWith(U("Salmos - Salmos 1\n\nSalmos 1 \n1 Salmos 1:1 (1)")));
  QCOMPARE(program.Read("langb.txt"), std::string("1\r\n"));
  // biblia_ing.dat once, biblia_c.dat never.
  QCOMPARE(lumeira::DataFileReadCount() - reads, 1);
}

void MainWindowTest::editionSwitchFromNotesView() {
  ProgramDir program;
  MainWindow& window = program.Start();
  program.Child<QAbstractButton>("Image5")->click();
  window.editorClick();

  // Edition 1 leaves the notes in front and the pane as it was.
  const QString englishPane = program.MemoText();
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
  QCOMPARE(program.Child<QComboBox>("ComboBox4")->itemText(1), U("Génesis"));
}

void MainWindowTest::missingEditionFileKeepsTheEdition() {
  ProgramDir program;
  MainWindow& window = program.Start();
  program.Remove("biblia_es.dat");
  const QString pane = program.MemoText();

  ThroughDispatch(&window, [&] { program.Child<QAbstractButton>("Image6")->click(); });
  const auto errors = program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
  QCOMPARE(errors.size(), std::size_t{1});
  QVERIFY(errors[0].find("biblia_es.dat") != std::string::npos);
  QVERIFY(errors[0].find("lumeira-import") != std::string::npos);
  QCOMPARE(window.State().Scripture.BibleEdition, 1);
  QVERIFY(!program.Exists("langb.txt"));
  QVERIFY(program.Shown("mbb"));
  QVERIFY(!program.Shown("mbs"));
  QCOMPARE(program.MemoText(), pane);
  QCOMPARE(program.Child<QComboBox>("ComboBox4")->itemText(1), U("Gênesis"));

  // The window goes on: the next switch works.
  program.Child<QAbstractButton>("Image5")->click();
  QCOMPARE(window.State().Scripture.BibleEdition, 2);
}

void MainWindowTest::chapterSteppingStopsAtTheEndsOfTheBook() {
  ProgramDir program;
  MainWindow& window = program.Start();
  const QString chapterOne = program.MemoText();

  window.seta1Click();  // chapter 1: nothing before it
  QCOMPARE(program.MemoText(), chapterOne);
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 1/150"));

  window.seta2Click();
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 2/150"));
  QCOMPARE(program.Caption("seta1"), U("Salmos 1"));
  QCOMPARE(program.Caption("seta2"), U("Salmos 3"));
  QVERIFY(program.MemoText().startsWith(U("Salmos - Salmos 2\n\nSalmos 2 \n1 Salmos 2:1 (1)")));

  window.seta1Click();
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 1/150"));
  QCOMPARE(program.Caption("seta1"), U("Salmos 1"));
  QCOMPARE(program.Caption("seta2"), U("Salmos 2"));
  QCOMPARE(program.MemoText(), chapterOne);

  // The last chapter: nothing after it, and nothing is looked up.
  program.Child<QAbstractButton>("livro_atual")->setText(U("Salmos 150/150"));
  window.seta2Click();
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 150/150"));
  QCOMPARE(program.MemoText(), chapterOne);
  QVERIFY(program.platform.Records.empty());

  // One before the last: the next button names the last chapter itself.
  program.Child<QAbstractButton>("livro_atual")->setText(U("Salmos 22/23"));
  window.State().Navigation.ChapterCount = 23;
  window.seta2Click();
  QCOMPARE(program.Caption("livro_atual"), U("Salmos 23/23"));
  QCOMPARE(program.Caption("seta2"), U("Salmos 23"));
  QCOMPARE(program.Caption("seta1"), U("Salmos 22"));
  window.livro_atualClick();
  QVERIFY(program.MemoText().startsWith(U("Salmos - Salmos 23\n\n")));
}

void MainWindowTest::bookListOpensBooksAndSkipsHeaders() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* books = program.Child<QComboBox>("ComboBox4");
  const QString before = program.MemoText();

  for (int header : {0, 40, 41}) {  // "[...]", the blank row, "[...]"
    window.ComboBox4Select(header);
    QCOMPARE(program.MemoText(), before);
  }

  const int samuel = books->findText(U("I Samuel"));
  QCOMPARE(samuel, 9);
  window.ComboBox4Select(samuel);
  QCOMPARE(window.State().Navigation.ChapterCount, 31);
  QCOMPARE(program.Caption("livro_atual"), U("I Samuel 1/31"));
  QCOMPARE(program.Caption("seta1"), U("I Samuel 1"));
  QCOMPARE(program.Caption("seta2"), U("I Samuel 2"));
  QVERIFY(program.MemoText().startsWith(U("I Samuel - I Samuel 1\n\nI Samuel 1 \n1 I Samuel 1:1")));

  window.ComboBox4Select(books->findText(U("Isaías")));
  QCOMPARE(window.State().Navigation.ChapterCount, 66);
  QVERIFY(program.MemoText().startsWith(U("Isaías - Isaías 1\n\n")));
  window.seta2Click();
  QVERIFY(program.MemoText().startsWith(U("Isaías - Isaías 2\n\n")));
  QVERIFY(program.platform.Records.empty());
}

void MainWindowTest::inlineExpansionInTheReadingPane_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expected");  // what follows the "]", empty: nothing inserted

  QTest::newRow("psalm 23") << "[sl 23]"
                            << U("\nSalmos - sl 23\nSalmos 23 \n1 Salmos 23:1 (1)\n"
                                 "2 Salmos 23:2 (1)\n3 Salmos 23:3 (1)\n");
  QTest::newRow("one verse") << "see [Salmos 2.2]"
                             << U("\nSalmos - Salmos 2.2\n2 Salmos 2:2 (1)\n");
  QTest::newRow("unknown book") << "[xyz 1]" << QString();
  // The walk back looks at 30 characters: a reference of 29 still expands.
  QTest::newRow("29 characters") << "[" + QString("sl 2").leftJustified(29) + "]"
                                 << U("\nSalmos - sl 2\nSalmos 2 \n1 Salmos 2:1 (1)\n"
                                      "2 Salmos 2:2 (1)\n3 Salmos 2:3 (1)\n");
  QTest::newRow("30 characters") << "[" + QString("sl 2").leftJustified(30) + "]" << QString();
  QTest::newRow("no opening bracket") << "sl 23]" << QString();
}

void MainWindowTest::inlineExpansionInTheReadingPane() {
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  memo->clear();
  QTest::keyClicks(memo, typed);

  QCOMPARE(memo->toPlainText(), typed + expected);
  QCOMPARE(memo->textCursor().position(), (typed + expected).size());
  QVERIFY(program.platform.Records.empty());
  // The lookup flags are back to normal for the next lookup.
  QVERIFY(window.State().Navigation.ShowReference);
  QVERIFY(!window.State().Navigation.ReadingViewRequested);
}

void MainWindowTest::inlineExpansionInTheNotesEditor() {
  ProgramDir program;
  MainWindow& window = program.Start();
  window.editorClick();
  auto* notes = program.Child<QTextEdit>("RichEdit1");
  const QString readingPane = program.MemoText();
  QTest::keyClicks(notes, "Note [sl 2.3]");
  QCOMPARE(notes->toPlainText(), U("Note [sl 2.3]\nSalmos - sl 2.3\n3 Salmos 2:3 (1)\n"));
  QVERIFY(notes->document()->isModified());
  // The lookup showed nothing: the notes stay in front, the reading pane as it was.
  QCOMPARE(window.State().Views.CurrentView, lumeira::ViewId::Notes);
  QCOMPARE(program.MemoText(), readingPane);
  QVERIFY(program.platform.Records.empty());
}

void MainWindowTest::searchBoxOpensReferencesAndListsResults() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* box = program.Child<QLineEdit>("Edit1");
  auto* list = program.Child<QListWidget>("ListBox1");

  // "#" and a reference, from another view: the reading view comes forward.
  window.editorClick();
  QTest::keyClicks(box, "#sl 23");
  QTest::keyClick(box, Qt::Key_Return);
  QCOMPARE(window.State().Views.CurrentView, lumeira::ViewId::Reading);
  QVERIFY(program.MemoText().startsWith(U("Salmos - sl 23\n\nSalmos 23 \n1 Salmos 23:1 (1)")));
  QVERIFY(!window.State().Navigation.ReadingViewRequested);

  box->clear();
  QTest::keyClicks(box, "Samuel 2:3");
  QTest::mouseClick(program.Child<QPushButton>("button1"), Qt::LeftButton);
  QCOMPARE(list->count(), 1);
  QCOMPARE(list->item(0)->text(), U("1-I Samuel 2.3"));
  QCOMPARE(window.StatusText(3), std::string(" 1 Ocorr.. em 1 Vers.."));
  QVERIFY(program.MemoText().startsWith(U("Busca : Samuel 2:3 - Tempo 1 segundos\n")));
  QVERIFY(program.MemoText().contains(U("\n1-I Samuel 2.3\n3 I Samuel 2:3 (1)\n")));
  QVERIFY(program.Child<QWidget>("dl4")->isEnabled());
  for (const char* bar : {"ProgressBar1", "ProgressBar2", "ProgressBar3"}) {
    QVERIFY(!program.Shown(bar));
  }

  // A result row opens the whole chapter; while the list holds results a
  // heading of a numbered book is shortened.
  list->setCurrentRow(0);
  window.ListBox1Click();
  QVERIFY(program.MemoText().startsWith(
      U("I Samuel \n\nI Samuel 2 \n1 I Samuel 2:1 (1)\n2 I Samuel 2:2 (1)\n3 I Samuel 2:3 (1)")));
  QVERIFY(program.platform.Records.empty());
}

void MainWindowTest::searchBoxMessagesAndScope() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* box = program.Child<QLineEdit>("Edit1");
  auto* button = program.Child<QPushButton>("button1");
  auto search = [&](const char* text) {
    box->setText(U(text));
    window.HandleBoxRequest();
  };

  box->setText("#");
  QVERIFY(!button->isEnabled());
  box->setText("#s");
  QVERIFY(button->isEnabled());

  search("Mateus 1:2");
  QCOMPARE(program.Child<QListWidget>("ListBox1")->count(), 1);
  const QString results = program.MemoText();

  // Old Testament only: Matthew is not there; what was shown stays.
  QTest::mouseClick(program.Child<QRadioButton>("RadioButton1"), Qt::LeftButton);
  QCOMPARE(window.State().Search.Scan.SearchScope, 1);
  QVERIFY(program.Child<QRadioButton>("RadioButton1")->font().bold());
  QVERIFY(!program.Child<QRadioButton>("RadioButton3")->font().bold());
  search("Mateus 1:2");
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Message),
           std::vector<std::string>{Cp("Não encontrado; Not found.")});
  QVERIFY(!program.Child<QWidget>("dl4")->isEnabled());
  QCOMPARE(program.MemoText(), results);
  QCOMPARE(program.Child<QListWidget>("ListBox1")->count(), 1);

  program.platform.ClearRecords();
  search("ab/cd/ef/gh");
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Message),
           std::vector<std::string>{" Escolha 3 palavras.Choice 3 words."});
  program.platform.ClearRecords();
  search("ab/ab");  // two equal words: silence
  search("a");
  QVERIFY(program.platform.Records.empty());

  QTest::mouseClick(program.Child<QCheckBox>("cb2"), Qt::LeftButton);
  QCOMPARE(window.State().Search.Scan.WholeWordMode, 1);
  QVERIFY(program.Child<QCheckBox>("cb2")->font().bold());
  QTest::mouseClick(program.Child<QCheckBox>("cb2"), Qt::LeftButton);
  QCOMPARE(window.State().Search.Scan.WholeWordMode, 0);
}

void MainWindowTest::errorInAHandlerReachesTheErrorBox() {
  ProgramDir program;
  MainWindow& window = program.Start();
  auto* current = program.Child<QAbstractButton>("livro_atual");
  current->setText(U("Salmos x/150"));
  const QString pane = program.MemoText();

  ThroughDispatch(&window, [&] { program.Child<QAbstractButton>("seta1")->click(); });
  const auto errors = program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
  QCOMPARE(errors.size(), std::size_t{1});
  QVERIFY(errors[0].find("'x'") != std::string::npos);
  QCOMPARE(current->text(), U("Salmos x/150"));
  QCOMPARE(program.MemoText(), pane);

  // A list click without a selected row is the same kind of error.
  ThroughDispatch(&window, [&] { window.ListBox1Click(); });
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox).size(), std::size_t{2});

  current->setText(U("Salmos 1/150"));
  ThroughDispatch(&window, [&] { program.Child<QAbstractButton>("seta2")->click(); });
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
  notes->document()->setModified(true);
  QVERIFY(window.close());
  QVERIFY(program.platform.TextsOf(ScriptedPlatform::Kind::Question).empty());

  window.show();
  QTest::keyClicks(notes, "my note");
  program.platform.YesNoAnswers = {true};  // Yes: stay and save
  QVERIFY(!window.close());
  const auto questions = program.platform.TextsOf(ScriptedPlatform::Kind::Question);
  QCOMPARE(questions.size(), std::size_t{1});
  QCOMPARE(questions[0], window.State().Language.UiText(61));
  QVERIFY(program.Shown("Panel2"));
  QCOMPARE(notes->toPlainText(), U("my note"));

  program.platform.YesNoAnswers = {false};  // No: close without saving
  QVERIFY(window.close());
}

void MainWindowTest::programDirectoryFromArgumentsEnvironmentOrProgram() {
  using lumeira::ProgramDirectory;
  const QString cwd = QDir::currentPath();
  QCOMPARE(ProgramDirectory({"lumeira", "--appdir", "/data/lumeira"}, "/env", "/usr/bin").Dir,
           std::string("/data/lumeira/"));
  QCOMPARE(ProgramDirectory({"lumeira", "--appdir=/data/x/"}, "", "/usr/bin").Dir,
           std::string("/data/x/"));
  QCOMPARE(ProgramDirectory({"lumeira"}, "/env/dir", "/usr/bin").Dir, std::string("/env/dir/"));
  QCOMPARE(ProgramDirectory({"lumeira"}, "", "/opt/lumeira").Dir, std::string("/opt/lumeira/"));
  QCOMPARE(ProgramDirectory({"lumeira", "--appdir", "rel"}, "", "/usr/bin").Dir,
           QFile::encodeName(cwd + "/rel/").toStdString());
}

int main(int argc, char** argv) {
  // Qt wants a private runtime folder; the tests make their own.
  QTemporaryDir runtimeDir;
  QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  lumeira::LumeiraApplication app(argc, argv);
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
