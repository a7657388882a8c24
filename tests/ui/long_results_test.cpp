// A search for a very common word: the pane shows the first part of the
// results at once and takes the whole document a moment later, where the
// reader is; nothing the reader does meets the short pane, and a late whole
// document never takes the place of what the pane shows since.

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <array>
#include <chrono>
#include <functional>
#include <thread>

#include "navigation/ui/reading_pane_text.h"
#include "navigation/ui/reading_view.h"
#include "platform/ui/text_codec.h"
#include "search/ui/scan_progress_bars.h"
#include "search/ui/search_job.h"
#include "support/fixture_bible.h"
#include "ui_test_support.h"

using namespace lumeira::uitest;
using lumeira::ReadingView;
using lumeira::SearchJob;
using lumeira::SearchStrip;

namespace {

// Every verse of this edition reads "verso V do capitulo C": "capitulo" finds
// all 3,000 of them, some 140 KB of results text.
void WriteLongEdition(ProgramDir& program) {
  std::string text = lumeira::testing::FixtureBible().Book("Salmos", 150, 20).Build();
  lumeira::Scramble(text);
  program.Write(std::string(lumeira::EditionFileName(lumeira::Edition::Portuguese)), text);
}

// A results text of `rows` hits, as the search writes one.
std::string ResultsText(int rows) {
  std::string text = "Busca : capitulo - 1 segundo(s)\r\n\r\n";
  for (int i = 1; i <= rows; ++i) {
    text += std::to_string(i) + "-Salmos " + std::to_string(i) +
            ".1\r\n1 \x93verso\x94 1 do capitulo " + std::to_string(i) + "\r\n";
  }
  return text;
}

// Waits, as the window's own loop does, until the search has shown what it
// shows first; the whole document may still be on its way.
void WaitForFirstResults(SearchStrip* strip) {
  QElapsedTimer clock;
  clock.start();
  while (strip->Searching() && clock.elapsed() < 20000) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  }
  QVERIFY(!strip->Searching());
}

}  // namespace

class LongResultsTest : public QObject {
  Q_OBJECT

 private slots:
  void firstPartIsExactlyTheStartOfTheWhole();
  void wholeDocumentTakesThePlaceWhereTheReaderIs();
  void lateWholeDocumentNeverReplacesWhatWasShownSince();
  void readerWaitsForTheWholeDocument();
  void searchForACommonWordEndsWithTheWholeResults();
  void failedSaveOfLongResultsKeepsTheWindowWhole();
};

// The first part ends where a paragraph of the whole ends, so that every
// position and every paragraph in it is the same in the whole document. A
// text under 64 KB keeps one paragraph per line; a short one comes whole.
void LongResultsTest::firstPartIsExactlyTheStartOfTheWhole() {
  const QFont font("Sans Serif", 11);
  for (const int rows : {100, 400, 3000}) {
    const std::string text = ResultsText(rows);
    const std::size_t end = lumeira::LeadingPartEnd(text, 400);
    if (rows == 100) {
      QCOMPARE(end, std::string_view::npos);
      continue;
    }
    QVERIFY(end != std::string_view::npos);
    QCOMPARE(text.substr(end, 2), std::string("\r\n"));
    auto first = lumeira::MakeLeadingPaneDocument(text, end, font);
    auto whole = lumeira::MakeReadingPaneDocument(text, font);
    const QString firstText = first->toPlainText();
    QVERIFY(whole->toPlainText().startsWith(firstText));
    QCOMPARE(firstText, lumeira::ToPaneText(text.substr(0, end)));
    QVERIFY(firstText.count(QLatin1Char('\n')) >= 399);
    QVERIFY(first->blockCount() < whole->blockCount());
    for (QTextBlock block = first->begin(); block.isValid(); block = block.next()) {
      const QTextBlock same = whole->findBlockByNumber(block.blockNumber());
      QCOMPARE(same.position(), block.position());
      QCOMPARE(same.text(), block.text());
    }
    QCOMPARE(first->defaultFont(), font);
  }
}

// The reader scrolled and selected in the first part: the whole document
// comes in at the same line, with the same selection, and the first part goes
// once the whole is seen.
void LongResultsTest::wholeDocumentTakesThePlaceWhereTheReaderIs() {
  ProgramDir program;
  program.Start();
  auto* reading = dynamic_cast<ReadingView*>(program.Child<QWidget>("Panel4"));
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  memo->window()->resize(900, 600);
  const std::string text = ResultsText(3000);
  const auto makers = reading->ResultsPaneMakers();
  auto firstPart = makers.FirstPart(text);
  QVERIFY(firstPart != nullptr);
  QPointer<QTextDocument> first = firstPart.get();
  reading->ShowSearchResults({"1-Salmos 1.1"}, text, std::move(firstPart), true);
  QCOMPARE(memo->document(), first.data());

  memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum() / 2);
  QTextCursor selection = memo->textCursor();
  selection.setPosition(100);
  selection.setPosition(345, QTextCursor::KeepAnchor);
  memo->setTextCursor(selection);
  // Far down: the paragraphs laid out on the way take their real heights.
  for (int step = 0; step < 3; ++step) {
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum() - 5);
    QTest::qWait(10);
  }
  const int topPosition = memo->cursorForPosition(QPoint(0, 0)).position();
  // The selection lies above the lines shown.
  QVERIFY(topPosition > 5000);

  reading->CompleteSearchResults(makers.Whole(text));
  QTest::qWait(10);
  QCOMPARE(memo->toPlainText(), lumeira::ToPaneText(text));
  QCOMPARE(memo->textCursor().anchor(), 100);
  QCOMPARE(memo->textCursor().position(), 345);
  QCOMPARE(memo->cursorForPosition(QPoint(0, 0)).position(), topPosition);
  QTRY_VERIFY(first.isNull());
}

// Once the pane shows anything else, or its first part was changed, the
// whole document that comes late is dropped and the pane keeps what it shows.
void LongResultsTest::lateWholeDocumentNeverReplacesWhatWasShownSince() {
  ProgramDir program;
  program.Start();
  auto* reading = dynamic_cast<ReadingView*>(program.Child<QWidget>("Panel4"));
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  const std::string text = ResultsText(3000);
  const auto makers = reading->ResultsPaneMakers();
  const std::vector<std::pair<const char*, std::function<void()>>> since = {
      {"a passage opened", [&] { reading->ShowPassage("sl 2"); }},
      {"other results shown",
       [&] { reading->ShowSearchResults({"1-Salmos 9.9"}, "outros resultados", nullptr, false); }},
      {"the next search's first part",
       [&] {
         reading->ShowSearchResults({"1-Salmos 9.9"}, text, makers.FirstPart(text), true);
         memo->textCursor().insertText("x");
       }},
      {"typed into", [&] { memo->textCursor().insertText("nota"); }},
  };
  for (const auto& [what, change] : since) {
    reading->ShowSearchResults({"1-Salmos 1.1"}, text, makers.FirstPart(text), true);
    change();
    const QString shown = memo->toPlainText();
    auto whole = makers.Whole(text);
    QPointer<QTextDocument> late = whole.get();
    reading->CompleteSearchResults(std::move(whole));
    QVERIFY2(memo->toPlainText() == shown, what);
    QVERIFY2(late.isNull(), what);
  }
}

// A job whose first part is shown: the reader's first key waits for the whole
// document, which is then in place before the key arrives; a job that goes
// first drops it, whether it was made or still waited for its text.
void LongResultsTest::readerWaitsForTheWholeDocument() {
  ProgramDir program;
  WriteLongEdition(program);
  lumeira::MainWindow& window = program.Start();
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  std::array<QProgressBar*, 3> barWidgets{new QProgressBar(memo), new QProgressBar(memo),
                                          new QProgressBar(memo)};
  lumeira::ScanProgressBars bars(barWidgets);
  for (const int step : {0, 1, 2}) {
    SearchJob::Request request;
    request.Query = request.BoxText = "capitulo";
    request.Text = window.State().Scripture.ScriptureText;
    request.Language = window.State().Language;
    request.PrepareFirstPart = [](std::string_view) {
      return lumeira::MakeReadingPaneDocument("first part", QFont());
    };
    request.PreparePane = [](std::string_view text) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      return lumeira::MakeReadingPaneDocument(text, QFont());
    };
    std::string resultsText;
    bool firstShown = false;
    std::unique_ptr<QTextDocument> whole;
    auto* job = new SearchJob(
        std::move(request), bars,
        [&](SearchJob::Finished& finished) {
          QVERIFY(finished.WholeFollows);
          QCOMPARE(finished.Pane->toPlainText(), QString("first part"));
          resultsText = std::move(finished.Output.ResultsText);
          firstShown = true;
        },
        [&](std::unique_ptr<QTextDocument> document, const std::string& error) {
          QVERIFY(error.empty());
          whole = std::move(document);
        },
        memo);
    QTRY_VERIFY_WITH_TIMEOUT(firstShown, 20000);
    if (step == 0) {
      job->MakeWhole(resultsText);
      QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
      QVERIFY(whole != nullptr);
      QCOMPARE(whole->toPlainText(), lumeira::ToPaneText(resultsText));
      QCOMPARE(whole->thread(), memo->thread());
      delete job;
    } else {
      if (step == 2) {
        job->MakeWhole(resultsText);
        job->StartWhole();
      }
      delete job;
      QTest::qWait(400);
      QVERIFY(whole == nullptr);
    }
  }
}

// Through the search box, on an edition where "capitulo" is in every verse:
// the pane ends with the whole results text; a second search started before
// the first one's whole document lands shows only its own results; a key the
// reader presses meanwhile acts on the whole text.
void LongResultsTest::searchForACommonWordEndsWithTheWholeResults() {
  ProgramDir program;
  WriteLongEdition(program);
  lumeira::MainWindow& window = program.Start();
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  auto* box = program.Child<QLineEdit>("Edit1");
  auto* strip = dynamic_cast<SearchStrip*>(program.Child<QWidget>("SearchStrip"));
  const auto wholeResults = [&] { return lumeira::ToPaneText(window.State().Search.SearchBuffer); };

  program.SearchFor(U("capitulo"));
  QVERIFY(window.State().Search.SearchBuffer.size() > 100000);
  QCOMPARE(memo->toPlainText(), wholeResults());
  QCOMPARE(program.ListRows("ListBox1").size(), 3000);

  // Ctrl+End right after the first part is shown goes to the end of it all.
  box->setText(U("do capitulo"));
  QTest::keyClick(box, Qt::Key_Return);
  WaitForFirstResults(strip);
  QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(memo->toPlainText(), wholeResults());
  QCOMPARE(memo->textCursor().position(), memo->document()->characterCount() - 1);
  program.WaitForSearch();

  // The next search starts with no key pressed since the first part came.
  box->setText(U("capitulo"));
  QTest::keyClick(box, Qt::Key_Return);
  WaitForFirstResults(strip);
  box->setText(U("verso 7"));
  emit box->returnPressed();
  program.WaitForSearch();
  QTest::qWait(100);
  QVERIFY(memo->toPlainText().startsWith(U("Busca : verso 7 - ")));
  QCOMPARE(memo->toPlainText(), wholeResults());
  QVERIFY(program.ListRows("ListBox1").size() < 3000);
}

// A save into a slot that fails shows its box while the results' first part is
// up; a real box runs the window's events, in which the whole document lands
// and its job goes. The search's own handler must not touch the job after.
void LongResultsTest::failedSaveOfLongResultsKeepsTheWindowWhole() {
  ProgramDir program;
  WriteLongEdition(program);
  // The tests run as root: a folder where a slot file goes makes the save fail.
  QDir().mkpath(QString::fromStdString(program.AppDir() + "Pesquisa/pes0TL.txt/x"));
  lumeira::MainWindow& window = program.Start();
  auto* strip = dynamic_cast<SearchStrip*>(program.Child<QWidget>("SearchStrip"));
  int boxes = 0;
  program.platform.WhileBoxOpen = [&] {
    ++boxes;
    // The box waits for the whole results; a later check says if they came.
    (void)QTest::qWaitFor([strip] { return !strip->WholePanePending(); }, 5000);
    QTest::qWait(50);
  };
  QTest::mouseClick(program.Child<QCheckBox>("cb4"), Qt::LeftButton);
  program.SearchFor(U("capitulo"));
  QTest::qWait(200);
  program.platform.WhileBoxOpen = nullptr;
  QCOMPARE(boxes, 1);
  QVERIFY(QString::fromStdString(
              program.platform.TextsOf(lumeira::ScriptedPlatform::Kind::ErrorBox).at(0))
              .contains("pes0TL.txt"));
  QCOMPARE(program.MemoText(), lumeira::ToPaneText(window.State().Search.SearchBuffer));
  // The window goes on: the next search lands as any other.
  program.SearchFor(U("verso 7"));
  QVERIFY(program.MemoText().startsWith(U("Busca : verso 7 - ")));
}

static RegisterTests<LongResultsTest> registered;

#include "long_results_test.moc"
