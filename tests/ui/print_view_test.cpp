// Printing and PDF files: what the view in front shows, written through the
// menu item to the file the save dialog names, read back with pdftotext.

#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextEdit>
#include <QtTest>

#include "notes/note_document.h"
#include "notes/rtf_writer.h"
#include "support/fixture_bible.h"
#include "ui_test_support.h"

namespace lumeira::uitest {

class PrintViewTest : public QObject {
  Q_OBJECT

 private slots:
  void passageInEachEdition();
  void searchResults();
  void editionsSideBySide();
  void noteOverSeveralPages();
  void prophecyAndFulfilment();
  void failedWriteNamesTheFile();
  void printPreviewShowsThePages();
  void nothingToPrintBeeps();
};

namespace {

// John's chapter names in the three editions.
const char* const kJohn[] = {"João", "John", "Juan"};

std::string John3Verse(int edition, int verse) {
  return std::string(kJohn[edition - 1]) + " tres " + std::to_string(verse) + " edicao " +
         std::to_string(edition);
}

// Psalms (the window opens Psalm 1) and John, whose chapter 3 has 36 verses
// that say which edition they are of.
void WriteEditions(ProgramDir& program) {
  for (int edition = 1; edition <= 3; ++edition) {
    const char* psalms = edition == 2 ? "Psalms" : "Salmos";
    testing::FixtureBible bible;
    bible.Book(psalms, 2, 3).Book(kJohn[edition - 1], 3, 3).Verses(kJohn[edition - 1], 3, 36);
    for (int verse = 1; verse <= 36; ++verse) {
      bible.Verse(kJohn[edition - 1], 3, verse, John3Verse(edition, verse));
    }
    std::string text = bible.Build();
    if (edition == 1) Scramble(text);
    program.Write(std::string(EditionFileName(*EditionFromNumber(edition))), text);
  }
}

bool HavePdfTools() {
  return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
         !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF file as pdftotext reads it, in the order of its pages.
QString PdfText(const std::string& path) {
  return Run("pdftotext", {"-layout", QString::fromStdString(path), "-"});
}

int PdfPages(const std::string& path) {
  const QString info = Run("pdfinfo", {QString::fromStdString(path)});
  for (const QString& line : info.split('\n')) {
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  }
  return 0;
}

// Each page's text (pdftotext ends a page with a form feed).
QStringList PdfPageTexts(const std::string& path) {
  QStringList pages = PdfText(path).split('\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// "page / pages" as pdftotext lays it out (the spaces may go).
bool NamesPage(const QString& text, int page, int pages) {
  return text.contains(QRegularExpression(QString("\\b%1\\s*/\\s*%2\\b").arg(page).arg(pages)));
}

// The menu item, answering the save dialog with the path.
void ExportPdf(ProgramDir& program, const std::string& path) {
  program.platform.SaveFileAnswers = {path};
  program.Trigger("ExportarPDF");
}

}  // namespace

void PrintViewTest::passageInEachEdition() {
  if (!HavePdfTools()) QSKIP("pdftotext and pdfinfo (Debian poppler-utils) are missing");
  struct Case {
    int edition;
    const char* title;
    const char* offered;
  };
  const Case cases[] = {
      {1, "João 3 — Almeida Corrigida Fiel", "João_3.pdf"},
      {2, "John 3 — King James Version", "John_3.pdf"},
      {3, "Juan 3 — Reina-Valera 1909", "Juan_3.pdf"},
  };
  for (const Case& c : cases) {
    ProgramDir program;
    WriteEditions(program);
    program.Write("langb.txt", std::to_string(c.edition) + "\r\n");
    program.Start();
    TypeReference(program, "#jo 3");
    const std::string pdf = program.AppDir() + "jo3.pdf";
    ExportPdf(program, pdf);

    QVERIFY2(program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox).empty(), c.title);
    QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::SaveFile),
             std::vector<std::string>{U(c.offered).toStdString()});
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains(U(c.title)), qPrintable(text.left(300)));
    // The whole chapter, as the pane shows it, first verse to last.
    for (int verse : {1, 16, 36}) {
      QVERIFY2(text.contains(U(John3Verse(c.edition, verse).c_str())), qPrintable(text));
    }
    QVERIFY2(!text.contains(U(John3Verse(c.edition % 3 + 1, 1).c_str())), c.title);
    const int pages = PdfPages(pdf);
    QVERIFY2(pages >= 1 && pages <= 3, qPrintable(QString::number(pages)));
    QVERIFY(NamesPage(text, 1, pages));
  }
}

void PrintViewTest::searchResults() {
  if (!HavePdfTools()) QSKIP("pdftotext and pdfinfo (Debian poppler-utils) are missing");
  ProgramDir program;
  WriteEditions(program);
  program.Write("langb.txt", "2\r\n");
  program.Start();
  program.SearchFor("tres");
  const QString summary = program.Child<QLabel>("StatusPanel3")->text().trimmed();
  QVERIFY(summary.contains("36"));
  const std::string pdf = program.AppDir() + "results.pdf";
  ExportPdf(program, pdf);

  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::SaveFile),
           std::vector<std::string>{"tres.pdf"});
  const QString text = PdfText(pdf);
  QVERIFY2(text.contains(U("tres — ") + summary), qPrintable(text.left(300)));
  QVERIFY2(text.contains(U(John3Verse(2, 36).c_str())), qPrintable(text));
}

void PrintViewTest::editionsSideBySide() {
  if (!HavePdfTools()) QSKIP("pdftotext and pdfinfo (Debian poppler-utils) are missing");
  ProgramDir program;
  WriteEditions(program);
  program.Start();
  program.Click("Paralelo");
  TypeReference(program, "#jo 3.16");
  const std::string pdf = program.AppDir() + "side.pdf";
  ExportPdf(program, pdf);

  const QString text = PdfText(pdf);
  QVERIFY2(text.contains(U("João 3.16 — Almeida Corrigida Fiel / King James Version / "
                           "Reina-Valera 1909")),
           qPrintable(text.left(400)));
  // Each column's verse (a narrow column may wrap its end).
  for (const char* john : kJohn) {
    QVERIFY2(text.contains(U(john) + " tres 16 edicao"), qPrintable(text));
  }
}

void PrintViewTest::noteOverSeveralPages() {
  if (!HavePdfTools()) QSKIP("pdftotext and pdfinfo (Debian poppler-utils) are missing");
  ProgramDir program;
  // Long enough for several pages; each line names itself, so a line lost or
  // printed twice at a page's end shows.
  NoteDocument note;
  constexpr int kLines = 240;
  for (int line = 1; line <= kLines; ++line) {
    if (line > 1) note.StartParagraph();
    note.Append("linha " + std::to_string(line) + " da nota", CharFormat());
  }
  // Blank lines at its end, which must not make a page of their own.
  for (int blank = 0; blank < 80; ++blank) note.StartParagraph();
  program.Write("Anotacoes_Biblia/estudo.rtf", WriteRtf(note));
  program.Start();
  program.Trigger("editor");
  program.ClickRow("ListBox2", 0);
  program.Click("dl21");
  const std::string pdf = program.AppDir() + "note.pdf";
  ExportPdf(program, pdf);

  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::SaveFile),
           std::vector<std::string>{"estudo.pdf"});
  const QStringList pages = PdfPageTexts(pdf);
  QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
  QCOMPARE(pages.size(), PdfPages(pdf));
  int next = 1;
  for (int page = 0; page < pages.size(); ++page) {
    QStringList lines = pages[page].split('\n', Qt::SkipEmptyParts);
    // Every page's header: the note's file name and the page's number.
    const QString header = lines.takeFirst();
    QVERIFY2(!lines.isEmpty(), qPrintable(QString("page %1 is blank").arg(page + 1)));
    QVERIFY2(header.contains("estudo.rtf"), qPrintable(header));
    QVERIFY2(NamesPage(header, page + 1, pages.size()), qPrintable(header));
    for (const QString& line : lines) {
      if (line.trimmed().isEmpty()) continue;
      QCOMPARE(line.trimmed(), QString("linha %1 da nota").arg(next));
      ++next;
    }
  }
  QCOMPARE(next, kLines + 1);
}

void PrintViewTest::prophecyAndFulfilment() {
  if (!HavePdfTools()) QSKIP("pdftotext and pdfinfo (Debian poppler-utils) are missing");
  ProgramDir program;
  program.Start();
  program.Trigger("prof");
  const QString prophecy = program.Child<QLabel>("Label5")->text();
  const QString fulfilment = program.Child<QLabel>("Label4")->text();
  QVERIFY(!prophecy.isEmpty() && !fulfilment.isEmpty());
  const std::string pdf = program.AppDir() + "prophecy.pdf";
  ExportPdf(program, pdf);

  // Both panes, each under its heading, in the order the view shows them.
  const QString text = PdfText(pdf).simplified();
  QVERIFY2(text.startsWith(prophecy + U(" — ") + fulfilment + U(" — Almeida Corrigida Fiel")),
           qPrintable(text.left(300)));
  const QString first = program.Child<QTextEdit>("memo2")->toPlainText().simplified().left(40);
  const QString second = program.Child<QTextEdit>("memo3")->toPlainText().simplified().left(40);
  QVERIFY(!first.isEmpty() && !second.isEmpty());
  const qsizetype firstAt = text.indexOf(first);
  const qsizetype secondAt = text.indexOf(second);
  QVERIFY2(firstAt > 0 && secondAt > firstAt, qPrintable(text));
  QVERIFY(text.lastIndexOf(fulfilment, secondAt) > firstAt);
}

void PrintViewTest::failedWriteNamesTheFile() {
  ProgramDir program;
  WriteEditions(program);
  program.Start();
  TypeReference(program, "#jo 3");
  // A folder that is a file: no one can write under it, root neither.
  program.Write("blocked", "a file");
  const std::string pdf = program.AppDir() + "blocked/jo3.pdf";
  ExportPdf(program, pdf);

  const std::vector<std::string> errors =
      program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
  QCOMPARE(errors.size(), std::size_t{1});
  QVERIFY2(errors[0].find(pdf) != std::string::npos, errors[0].c_str());
  QVERIFY(!program.Exists("blocked/jo3.pdf"));
}

void PrintViewTest::printPreviewShowsThePages() {
  ProgramDir program;
  WriteEditions(program);
  program.Start();
  program.Window().show();
  QVERIFY(QTest::qWaitForWindowActive(&program.Window()));
  TypeReference(program, "#jo 3");
  int previewPages = -1;
  QString previewTitle;
  // The preview is a modal dialog: it is read and closed from within.
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (preview == nullptr) return;
    previewTitle = preview->windowTitle();
    if (auto* pages = preview->findChild<QPrintPreviewWidget*>()) {
      pages->updatePreview();
      previewPages = pages->pageCount();
    }
    preview->reject();
  });
  QTest::keyClick(program.Child<QPlainTextEdit>("memo1"), Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(previewTitle, U("João 3 — Almeida Corrigida Fiel"));
  QVERIFY2(previewPages >= 1, qPrintable(QString::number(previewPages)));
  QVERIFY(program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox).empty());
}

void PrintViewTest::nothingToPrintBeeps() {
  ProgramDir program;
  program.Start();
  program.Click("SpeedButton1");  // the mail view: nothing of it prints
  QCOMPARE(program.Window().CurrentView(), ViewId::Mail);
  program.platform.ClearRecords();
  ExportPdf(program, program.AppDir() + "web.pdf");
  QCOMPARE(program.platform.Records.size(), std::size_t{1});
  QVERIFY(program.platform.Records[0].RecordKind == ScriptedPlatform::Kind::Beep);
  QVERIFY(!program.Exists("web.pdf"));
}

static RegisterTests<PrintViewTest> registered;

}  // namespace lumeira::uitest

#include "print_view_test.moc"
