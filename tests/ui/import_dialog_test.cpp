#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "i18n/language_lines.h"
#include "platform/ui/background_job.h"
#include "scripture/book_tables.h"
#include "support/sword_repository_fixture.h"
#include "ui_test_support.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

namespace {

// A whole Bible of one verse a chapter, as a Zefania file: "Texto 19.1" is
// Psalm 1:1.
std::string TinyZefaniaBible() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<XMLBIBLE biblename=\"T\">\n";
  for (int book = 1; book <= lumeira::kBookCount; ++book) {
    xml += "<BIBLEBOOK bnumber=\"" + std::to_string(book) + "\">";
    for (int chapter = 1; chapter <= lumeira::kChapterCounts[book - 1]; ++chapter) {
      xml += "<CHAPTER cnumber=\"" + std::to_string(chapter) + "\"><VERS vnumber=\"1\">Texto " +
             std::to_string(book) + "." + std::to_string(chapter) +
             " <NOTE>nota</NOTE>çã</VERS></CHAPTER>\n";
    }
    xml += "</BIBLEBOOK>\n";
  }
  return xml + "</XMLBIBLE>\n";
}

}  // namespace

class ImportDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void importsAFileAndOpensTheNewEdition();
  void aDamagedFileLeavesTheEditionAsItWas();
  void theReaderReadsOnAndClosingNeverWaits();
  void closingTheDialogAndTheWindowDuringAStalledListingNeverWaits();
  void aListedAddressIsOfferedAgainAndAFailedListingShowsNoOldModules();
  void theDialogSpeaksTheInterfaceLanguage();
  void aRepositorysLexiconsAndCommentariesAreListedByKindAndImported();
};

void ImportDialogTest::importsAFileAndOpensTheNewEdition() {
  ProgramDir program;
  MainWindow& window = program.Start();
  program.Write("fontes/biblia.xml", TinyZefaniaBible());
  const std::string oldEdition = program.Read("biblia_c.dat");

  program.Trigger("importarBiblia");
  auto* dialog = program.Child<QWidget>("ImportarBiblia");
  QVERIFY(dialog->isVisible());
  QCOMPARE(dialog->windowTitle(), U("Importar uma Bíblia"));
  QTest::keyClicks(program.Child<QLineEdit>("CaminhoArquivo"),
                   QString::fromStdString(program.AppDir() + "fontes/biblia.xml"));
  QVERIFY(program.Child<QRadioButton>("OrigemArquivo")->isChecked());
  QCOMPARE(program.Child<QComboBox>("EdicaoDestino")->currentText(), U("1 - Português"));
  program.platform.YesNoAnswers.push_back(true);  // open the new edition now
  program.Click("Importar");
  // The import runs on its worker: Cancel is offered meanwhile.
  QTRY_VERIFY(program.Child<QLabel>("EstadoImportacao")->text() == U("Importação concluída."));
  QVERIFY(!program.Child<QPushButton>("CancelarImportacao")->isEnabled());
  QVERIFY(program.Child<QPushButton>("Importar")->isEnabled());
  QCOMPARE(program.Child<QProgressBar>("ProgressoImportacao")->value(), 100);

  const QString report = program.Child<QPlainTextEdit>("RelatorioImportacao")->toPlainText();
  QVERIFY2(report.contains(U("from Zefania XML file")), qPrintable(report));
  QVERIFY2(report.contains(U("66 books, 1,189 headings, 1,189 verse lines")), qPrintable(report));
  // Warnings are part of the report.
  QVERIFY2(report.contains(U("warning: chapters with fewer verses")), qPrintable(report));
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Question).back(),
           Cp("Abrir a nova edição agora?"));

  QVERIFY(program.Read("biblia_c.dat") != oldEdition);
  // Edition 1 is read again and shown at once.
  QCOMPARE(window.State().Scripture.BibleEdition, lumeira::Edition::Portuguese);
  QVERIFY2(program.MemoText().contains(U("Texto 19.1 çã")), qPrintable(program.MemoText()));
}

void ImportDialogTest::aDamagedFileLeavesTheEditionAsItWas() {
  ProgramDir program;
  program.Start();
  std::string bible = TinyZefaniaBible();
  program.Write("biblia.xml", bible.substr(0, bible.find("</VERS>", bible.size() / 2) + 7));
  const std::string oldEdition = program.Read("biblia_ing.dat");

  program.Trigger("importarBiblia");
  program.Choose("EdicaoDestino", 1);
  QTest::keyClicks(program.Child<QLineEdit>("CaminhoArquivo"),
                   QString::fromStdString(program.AppDir() + "biblia.xml"));
  program.Click("Importar");
  QTRY_VERIFY(program.Child<QLabel>("EstadoImportacao")->text() == U("A importação falhou:"));
  const QString report = program.Child<QPlainTextEdit>("RelatorioImportacao")->toPlainText();
  QVERIFY2(report.contains(U("it is incomplete, perhaps cut off")), qPrintable(report));
  QVERIFY2(report.contains(U("Nothing was written to")), qPrintable(report));
  QVERIFY(program.Read("biblia_ing.dat") == oldEdition);
  // No question: nothing new to open.
  QVERIFY(program.platform.TextsOf(ScriptedPlatform::Kind::Question).empty());
}

void ImportDialogTest::theDialogSpeaksTheInterfaceLanguage() {
  ProgramDir program;
  program.Start();
  program.Trigger("importarBiblia");
  auto* modules = program.Child<QTreeWidget>("ListaModulos");
  auto* editions = program.Child<QComboBox>("EdicaoDestino");
  const auto headers = [modules] {
    QStringList texts;
    for (int i = 0; i < 3; ++i) texts << modules->headerItem()->text(i);
    return texts;
  };
  QCOMPARE(headers(), (QStringList{U("Módulo"), U("Idioma"), U("Descrição")}));
  QCOMPARE(editions->itemText(0), U("1 - Português"));
  // Switched while the dialog is open: redrawn in the new language.
  program.Child<QAbstractButton>("Image2")->click();
  QCOMPARE(headers(), (QStringList{"Module", "Language", "Description"}));
  QCOMPARE(editions->itemText(0), U("1 - Portuguese"));
  program.Child<QAbstractButton>("Image3")->click();
  QCOMPARE(headers(), (QStringList{U("Módulo"), U("Idioma"), U("Descripción")}));
  QCOMPARE(editions->itemText(0), U("1 - Portugués"));
}

// The dialog leaves the window to the reader while it works; closing it
// during a listing from a server that never answers cancels the work and
// returns at once, the work ending on its own a little later.
void ImportDialogTest::theReaderReadsOnAndClosingNeverWaits() {
  QTcpServer silent;
  QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
  ProgramDir program;
  program.Start();
  program.Trigger("importarBiblia");
  auto* dialog = program.Child<QDialog>("ImportarBiblia");
  QVERIFY(dialog->isVisible());
  QVERIFY(!dialog->isModal());
  QVERIFY(QApplication::activeModalWidget() == nullptr);

  auto* address = program.Child<QComboBox>("EnderecoRepositorio");
  address->setEditText(QString("http://127.0.0.1:%1/").arg(silent.serverPort()));
  program.Click("ListarModulos");
  auto* importButton = program.Child<QPushButton>("Importar");
  QVERIFY(!importButton->isEnabled());
  // The reader searches meanwhile.
  program.SearchFor(U("Samuel 2:3"));
  QVERIFY(program.MemoText().startsWith(U("Busca : Samuel 2:3")));

  QTRY_VERIFY(silent.hasPendingConnections());
  QTcpSocket* connection = silent.nextPendingConnection();
  dialog->close();
  QVERIFY(!dialog->isVisible());
  QVERIFY(!importButton->isEnabled());  // not waited for: the work is still going
  // The server gives up; the work ends on its own and the dialog takes it in.
  connection->abort();
  silent.close();
  QTRY_VERIFY_WITH_TIMEOUT(importButton->isEnabled(), 20000);
}

namespace {

// How long after `close` starts the window's event loop runs again: a zero
// timer set before it fires as soon as the loop gets the thread back.
qint64 LoopAnswersAfter(const std::function<void()>& close) {
  QElapsedTimer clock;
  clock.start();
  qint64 answered = -1;
  QTimer::singleShot(0, [&] { answered = clock.elapsed(); });
  close();
  while (answered < 0 && clock.elapsed() < 120000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return answered;
}

}  // namespace

// A repository that takes the connection and never answers holds only the
// worker: closing the dialog and then the window leave the window's loop free
// at once, the worker stuck in its download left behind.
void ImportDialogTest::closingTheDialogAndTheWindowDuringAStalledListingNeverWaits() {
  QTcpServer silent;
  QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
  ProgramDir program;
  program.Start();
  program.Trigger("importarBiblia");
  auto* dialog = program.Child<QDialog>("ImportarBiblia");
  program.Child<QComboBox>("EnderecoRepositorio")
      ->setEditText(QString("http://127.0.0.1:%1/").arg(silent.serverPort()));
  program.Click("ListarModulos");
  QTRY_VERIFY(silent.hasPendingConnections());
  QTcpSocket* connection = silent.nextPendingConnection();  // open, and never answered

  const qint64 afterDialog = LoopAnswersAfter([&] { dialog->close(); });
  QVERIFY2(afterDialog >= 0 && afterDialog < 100, qPrintable(QString::number(afterDialog)));
  const qint64 afterWindow = LoopAnswersAfter([&] { program.Close(); });
  QVERIFY2(afterWindow >= 0 && afterWindow < 100, qPrintable(QString::number(afterWindow)));
  QCOMPARE(connection->state(), QAbstractSocket::ConnectedState);  // the download still stalls

  // The server gives up; the worker left behind runs out on its own.
  connection->abort();
  silent.close();
  QVERIFY(lumeira::WaitForBackgroundWork(std::chrono::seconds(30)));
}

// The address the reader listed is offered first at the next start; a
// listing that fails leaves no module of the repository listed before.
void ImportDialogTest::aListedAddressIsOfferedAgainAndAFailedListingShowsNoOldModules() {
  if (!QFile::exists(QString(lumeira::testing::kSystemSwordLibrary) +
                     "/mods.d/engKJV2006eb.conf")) {
    QSKIP("the King James module is not installed (sword-text-kjv)");
  }
  QTemporaryDir repository;
  lumeira::testing::MakeSwordRepository(repository.path().toStdString(), {"engKJV2006eb.conf"},
                                        {"modules/texts/ztext/engKJV2006eb"});
  const auto server = lumeira::testing::PythonHttpServer::Serving(repository.path().toStdString());
  const QString url = QString::fromStdString(server.Url());

  ProgramDir program;
  program.Start();
  program.Trigger("importarBiblia");
  auto* address = program.Child<QComboBox>("EnderecoRepositorio");
  auto* modules = program.Child<QTreeWidget>("ListaModulos");
  address->setEditText(url);
  program.Click("ListarModulos");
  QTRY_VERIFY_WITH_TIMEOUT(program.Child<QPushButton>("Importar")->isEnabled(), 30000);
  QCOMPARE(modules->topLevelItemCount(), 1);

  address->setEditText(QString::fromStdString(lumeira::testing::LocalHttpServer::ClosedSite()));
  program.Click("ListarModulos");
  QTRY_VERIFY_WITH_TIMEOUT(program.Child<QPushButton>("Importar")->isEnabled(), 30000);
  QCOMPARE(modules->topLevelItemCount(), 0);

  program.Close();
  program.Start();
  program.Trigger("importarBiblia");
  QCOMPARE(program.Child<QComboBox>("EnderecoRepositorio")->currentText(), url);
}

// Beside the Bibles, a repository's Strong's lexicons and commentaries are
// listed, each marked with its kind; a commentary needs no edition and is
// written to Comentarios/ of the program's data.
void ImportDialogTest::aRepositorysLexiconsAndCommentariesAreListedByKindAndImported() {
  for (const char* conf : {"engKJV2006eb.conf", "strongsgreek.conf", "scofield.conf"}) {
    if (!QFile::exists(QString(lumeira::testing::kSystemSwordLibrary) + "/mods.d/" + conf)) {
      QSKIP(
          "the modules sword-text-kjv, sword-dict-strongs-greek and sword-comm-scofield are "
          "not all installed");
    }
  }
  QTemporaryDir repository;
  lumeira::testing::MakeSwordRepository(
      repository.path().toStdString(), {"scofield.conf", "strongsgreek.conf", "engKJV2006eb.conf"},
      {"modules/comments/zcom/scofield", "modules/lexdict/zld/strongsgreek",
       "modules/texts/ztext/engKJV2006eb"});
  const auto server = lumeira::testing::PythonHttpServer::Serving(repository.path().toStdString());

  ProgramDir program;
  program.Start();
  program.Trigger("importarBiblia");
  auto* modules = program.Child<QTreeWidget>("ListaModulos");
  auto* editions = program.Child<QComboBox>("EdicaoDestino");
  program.Child<QComboBox>("EnderecoRepositorio")
      ->setEditText(QString::fromStdString(server.Url()));
  program.Click("ListarModulos");
  QTRY_VERIFY_WITH_TIMEOUT(program.Child<QPushButton>("Importar")->isEnabled(), 30000);
  QCOMPARE(modules->headerItem()->text(3), U("Tipo"));
  QStringList rows;
  for (int i = 0; i < modules->topLevelItemCount(); ++i) {
    rows << modules->topLevelItem(i)->text(0) + " " + modules->topLevelItem(i)->text(3);
  }
  QCOMPARE(rows, (QStringList{U("engKJV2006eb Bíblia"), U("StrongsGreek Léxico de Strong"),
                              U("Scofield Comentário")}));

  // Choosing a Bible asks for its edition; a commentary does not.
  modules->setCurrentItem(modules->topLevelItem(0));
  QVERIFY(editions->isEnabled());
  modules->setCurrentItem(modules->topLevelItem(2));
  QVERIFY(!editions->isEnabled());
  const std::string edition = program.Read("biblia_ing.dat");
  program.Click("Importar");
  QTRY_VERIFY_WITH_TIMEOUT(
      program.Child<QLabel>("EstadoImportacao")->text() == U("Importação concluída."), 60000);
  const QString report = program.Child<QPlainTextEdit>("RelatorioImportacao")->toPlainText();
  QVERIFY2(report.contains(U("Comentarios/scofield.dat: commentary from SWORD module Scofield")),
           qPrintable(report));
  QVERIFY(program.Read("Comentarios/scofield.dat").starts_with("LUMEIRA COMMENTARY 1\r\n"));
  QVERIFY(program.Read("biblia_ing.dat") == edition);
  QVERIFY(program.platform.TextsOf(ScriptedPlatform::Kind::Question).empty());

  // The kinds are said in the interface's language.
  program.Child<QAbstractButton>("Image2")->click();
  QCOMPARE(modules->topLevelItem(1)->text(3), U("Strong's lexicon"));
  QCOMPARE(modules->headerItem()->text(3), U("Kind"));
}

static RegisterTests<ImportDialogTest> registered;

#include "import_dialog_test.moc"
