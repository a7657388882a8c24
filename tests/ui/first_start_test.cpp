// A reader's first minutes: no Portuguese edition yet, the system's language,
// Qt's own texts, a home that cannot be written, a program installed without
// its web panel, and the window's icon.

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "i18n/language_file.h"
#include "i18n/language_lines.h"
#include "ui_test_support.h"
#include "web/ui/web_browser.h"

using lumeira::InterfaceLanguage;
using lumeira::MainWindow;
using namespace lumeira::uitest;

namespace {

// The inner label is looked up below the named bar, not below the window, so the same inner name
// can serve several bars. The lookup results are dereferenced at once: the bar has to exist
// already, hidden or not.
QString NoticeText(ProgramDir& program, const char* notice) {
  return program.Child<QWidget>(notice)->findChild<QLabel*>("noticeText")->text();
}

// Returns the base class because the callers need just text and clicks. A button name the bar
// lacks gives a null pointer, which the callers do not test for.
QAbstractButton* NoticeButton(ProgramDir& program, const char* notice, const char* button) {
  return program.Child<QWidget>(notice)->findChild<QAbstractButton*>(button);
}

// Sets an environment variable for one scope, or unsets it (nullptr).
class ScopedEnv {
 public:
  // The old value and whether there was one are read before the body changes anything.
  ScopedEnv(const char* name, const char* value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    // Null and empty differ here: null removes the variable, while "" would leave it set with no
    // text.
    if (value) {
      qputenv(name, value);
    } else {
      qunsetenv(name);
    }
  }
  ~ScopedEnv() {
    // A variable that was unset is removed again, not set to an empty value.
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  // Just the pointer is kept, so the name must outlive the object; the callers pass string
  // literals.
  const char* name_;
  QByteArray old_;
  // Needed beside old_, since qgetenv gives an empty array both for an unset variable and for one
  // set to nothing.
  bool had_;
};

}  // namespace

// QtTest calls the slot ending in _data first, then runs its namesake once for each row. A failed
// QVERIFY or QCOMPARE returns from the slot, so clean-up here is left to destructors.
class FirstStartTest : public QObject {
  Q_OBJECT

 private slots:
  void noPortugueseEditionIsABarNotABox();
  void theBarCanBeSilenced();
  void firstStartSpeaksTheSystemsLanguage_data();
  void firstStartSpeaksTheSystemsLanguage();
  void qtsOwnTextsFollowTheInterfaceLanguage();
  void readOnlyHomeReadsAndSaysOnceThatNothingIsSaved();
  void withoutTheWebModuleTheInternetMenuSaysHowToInstallIt();
  void theWindowIconComesFromTheProgram();
};

// Starts without the Portuguese edition. A box would leave an entry in the platform's Records, so
// an empty list there shows that the bar alone spoke.
void FirstStartTest::noPortugueseEditionIsABarNotABox() {
  ProgramDir program(/*withAcf=*/false);
  MainWindow& window = program.Start();

  // The first edition at hand is open, and nothing was asked or shown in a box.
  QVERIFY(program.platform.Records.empty());
  QCOMPARE(window.State().Scripture.BibleEdition, lumeira::Edition::KingJames);
  // The verses in these tests end in their edition's number: "(2)" proves that the text on the
  // pane is King James, not just the state.
  QVERIFY(program.MemoText().contains("(2)"));
  QCOMPARE(NoticeText(program, "notice_sem_biblia_portugues"),
           U("Ainda não há uma Bíblia em português neste computador."));
  // The pointer is used again after the language click, so the bar has to change its texts in
  // place; a rebuilt bar would leave it dangling.
  auto* import = NoticeButton(program, "notice_sem_biblia_portugues", "noticeAction");
  QCOMPARE(import->text(), U("Importar uma Bíblia…"));

  // The bar follows the interface language.
  program.Click("Image2");
  QCOMPARE(NoticeText(program, "notice_sem_biblia_portugues"),
           U("There is no Portuguese Bible on this computer yet."));
  QCOMPARE(import->text(), U("Import a Bible…"));
  QCOMPARE(NoticeButton(program, "notice_sem_biblia_portugues", "noticeSilence")->text(),
           U("Don't tell me again"));

  // Its button opens the import dialog and closes the bar.
  QTest::mouseClick(import, Qt::LeftButton);
  // Polled with the event loop running, as the dialog may open and the bar may close some events
  // after the click.
  QTRY_VERIFY(program.Child<QWidget>("ImportarBiblia")->isVisible());
  QTRY_VERIFY(program.Child<QWidget>("NoticeBars")->isHidden());
}

// Three starts over one ProgramDir, so what a run writes is there for the next: closed with the
// cross, then silenced, then silent.
void FirstStartTest::theBarCanBeSilenced() {
  ProgramDir program(/*withAcf=*/false);
  program.Start();
  // Closed with its cross, it comes back at the next start.
  QTest::mouseClick(NoticeButton(program, "notice_sem_biblia_portugues", "noticeClose"),
                    Qt::LeftButton);
  // isHidden asks whether the widget itself was hidden; isVisible would also be false because of a
  // hidden parent.
  QVERIFY(program.Child<QWidget>("NoticeBars")->isHidden());
  program.Close();
  program.Start();
  QTest::mouseClick(NoticeButton(program, "notice_sem_biblia_portugues", "noticeSilence"),
                    Qt::LeftButton);
  // The file names the notice without its "notice_" prefix, one to a line ending in CR LF.
  QCOMPARE(program.Read("avisos.txt"), std::string("sem_biblia_portugues\r\n"));
  program.Close();
  program.Start();
  QVERIFY(program.Child<QWidget>("NoticeBars")->isHidden());
  QVERIFY(program.platform.Records.empty());
  // A click on the Portuguese flag asks for it: said all the same.
  program.Click("Image4");
  QVERIFY(!program.Child<QWidget>("notice_sem_biblia_portugues")->isHidden());
}

// The language column holds the number lang.txt would hold: 1 Portuguese, 2 English, 3 Spanish. An
// empty array in a variable's column means unset, and in langTxt no file. French, which the
// program does not speak, ends at 1.
void FirstStartTest::firstStartSpeaksTheSystemsLanguage_data() {
  QTest::addColumn<QByteArray>("lcAll");
  QTest::addColumn<QByteArray>("lcMessages");
  QTest::addColumn<QByteArray>("lang");
  QTest::addColumn<QByteArray>("langTxt");
  QTest::addColumn<int>("language");
  QTest::newRow("English") << QByteArray() << QByteArray() << QByteArray("en_GB.UTF-8")
                           << QByteArray() << 2;
  QTest::newRow("Spanish messages") << QByteArray() << QByteArray("es_AR.UTF-8")
                                    << QByteArray("de_DE.UTF-8") << QByteArray() << 3;
  // Three different languages, so the result names the winner: LC_MESSAGES would give 2 and LANG
  // 3.
  QTest::newRow("LC_ALL first") << QByteArray("pt_PT.UTF-8") << QByteArray("en_US.UTF-8")
                                << QByteArray("es_ES.UTF-8") << QByteArray() << 1;
  QTest::newRow("another language")
      << QByteArray() << QByteArray() << QByteArray("fr_FR.UTF-8") << QByteArray() << 1;
  QTest::newRow("lang.txt wins") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8")
                                 << QByteArray("3\r\n") << 3;
}

void FirstStartTest::firstStartSpeaksTheSystemsLanguage() {
  QFETCH(QByteArray, lcAll);
  QFETCH(QByteArray, lcMessages);
  QFETCH(QByteArray, lang);
  QFETCH(QByteArray, langTxt);
  QFETCH(int, language);
  // The environment has to be set before Start reads it. Declared ahead of the program, these
  // objects are destroyed after it, so the window never sees the old values return.
  const ScopedEnv all("LC_ALL", lcAll.isEmpty() ? nullptr : lcAll.constData());
  const ScopedEnv messages("LC_MESSAGES", lcMessages.isEmpty() ? nullptr : lcMessages.constData());
  const ScopedEnv langEnv("LANG", lang.constData());
  ProgramDir program;
  if (!langTxt.isEmpty()) program.Write("lang.txt", langTxt.toStdString());
  MainWindow& window = program.Start();
  QCOMPARE(window.State().Language.UiLanguage, *lumeira::LanguageFromNumber(language));
  // The arrays are in the order of the language numbers, hence the minus one: 3 picks "mis" and
  // the Spanish title.
  const char* bars[] = {"mib", "mii", "mis"};
  QVERIFY(program.Shown(bars[language - 1]));
  const char* menus[] = {"&Textos Famosos da Bíblia", "&Famous Bible Texts",
                         "&Textos Famosos de la Biblia"};
  QCOMPARE(program.Child<QMenu>("textos")->title(), U(menus[language - 1]));
  // The system's language is followed, not stored: lang.txt is the reader's.
  QCOMPARE(program.Exists("lang.txt"), !langTxt.isEmpty());
}

void FirstStartTest::qtsOwnTextsFollowTheInterfaceLanguage() {
  const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Without Qt's own files the texts would stay English whatever the program did, so the test is
  // skipped instead of failing.
  if (!QFile::exists(translations + "/qtbase_pt_BR.qm")) {
    QSKIP("Qt's translations are not installed (Debian: qt6-translations-l10n)");
  }
  ProgramDir program;
  program.Start();
  // Functions rather than strings, so that each check asks the translators installed at that
  // moment. With none for the text, translate gives back its source, "&Yes".
  const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  QCOMPARE(yes(), U("&Sim"));
  QCOMPARE(cancel(), U("Cancelar"));
  program.Click("Image2");
  QCOMPARE(yes(), U("&Yes"));
  program.Click("Image3");
  QCOMPARE(yes(), U("&Sí"));
  program.Click("Image1");
  QCOMPARE(yes(), U("&Sim"));
  program.Close();
  // The window gone, Qt speaks its own English again.
  QCOMPARE(yes(), U("&Yes"));
}

void FirstStartTest::readOnlyHomeReadsAndSaysOnceThatNothingIsSaved() {
  // The reader's folders below a file: they cannot be made, by anyone.
  ProgramDir program;
  // A plain file takes the place of the folder that both paths below run through. The paths must
  // be changed before Start.
  program.Write("home", "a file, not a folder");
  program.Paths.UserDataDir = program.AppDir() + "home/.local/share/lumeira/";
  program.Paths.ConfigDir = program.AppDir() + "home/.config/lumeira/";
  MainWindow& window = program.Start();

  QVERIFY(window.State().Scripture.DataLoaded);
  QVERIFY(program.MemoText().contains("Salmos 1:1 (1)"));
  QVERIFY(program.platform.Records.empty());
  QCOMPARE(NoticeText(program, "notice_nada_sera_salvo"),
           U("Nada do que fizer poderá ser salvo: não é possível criar a pasta ") +
               QString::fromStdString(program.Paths.UserDataDir));
  // Reading on, passages and all, says nothing more.
  TypeReference(program, "#mt 2.2");
  QVERIFY(program.MemoText().contains("Mateus 2:2"));
  QTest::qWait(1200);  // past the history's save
  QVERIFY(program.platform.Records.empty());
}

// The module folder is a setting of the whole process, so it is pointed at an empty folder here
// and must be put back for later tests.
void FirstStartTest::withoutTheWebModuleTheInternetMenuSaysHowToInstallIt() {
  QTemporaryDir noModule;
  lumeira::SetWebBrowserModuleFolder(noModule.path());
  // Put back by a destructor, so it happens after a failed check too. Declared after noModule and
  // before the program, it runs once the window is gone and while the folder still exists.
  struct Restore {
    ~Restore() { lumeira::SetWebBrowserModuleFolder({}); }
  } restore;
  QVERIFY(!lumeira::WebBrowserInstalled());
  ProgramDir program;
  MainWindow& window = program.Start();
  QVERIFY(program.Child<QAction>("webAusente")->isVisible());
  QCOMPARE(program.Child<QAction>("webAusente")->text(),
           U("O painel web não está instalado. Para instalá-lo: sudo apt install lumeira-web"));
  // Opening the menu is enough to raise the bar, and the reading view must stay in front.
  program.OpenMenu("Internet1");
  QCOMPARE(window.State().Views.CurrentView, lumeira::ViewId::Reading);
  QCOMPARE(NoticeText(program, "notice_sem_painel_web"),
           U("O painel web não está instalado. Para instalá-lo: sudo apt install lumeira-web"));
  // A help page opens in the desktop's browser instead.
  program.Trigger("English1");
  const auto opened = program.platform.TextsOf(lumeira::ScriptedPlatform::Kind::Open);
  // Checked first, because a failure returns before opened[0] is read.
  QCOMPARE(opened.size(), std::size_t{1});
  QCOMPARE(opened[0], program.AppDir() + "ajuda_i.html");
  QVERIFY(program.platform.TextsOf(lumeira::ScriptedPlatform::Kind::ErrorBox).empty());
}

void FirstStartTest::theWindowIconComesFromTheProgram() {
  // No icon theme of the test's system holds "lumeira": the program's own.
  const QIcon icon = QApplication::windowIcon();
  QVERIFY(!icon.isNull());
  // availableSizes lists sizes the icon really holds, while the 32 pixel picture below may be
  // scaled down from a larger one.
  QVERIFY(icon.availableSizes().contains(QSize(48, 48)));
  QVERIFY(!icon.pixmap(32, 32).isNull());
}

// A static object, so it is constructed before main runs.
static RegisterTests<FirstStartTest> registered;

#include "first_start_test.moc"
