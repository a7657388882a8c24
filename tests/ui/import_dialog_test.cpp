#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "i18n/language_lines.h"
#include "scripture/book_tables.h"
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
  void theDialogSpeaksTheInterfaceLanguage();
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

static RegisterTests<ImportDialogTest> registered;

#include "import_dialog_test.moc"
