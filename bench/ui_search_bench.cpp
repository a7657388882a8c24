// A search as the reader meets it, on the King James text, offscreen: from Enter
// in the search box to the results text, the list and the status shown and the
// window painted, and to what it does after that repaint done; what the
// results pane's document holds; where that time goes (scan, rows and results text, the list,
// the pane); the memory the process holds after one search and after ten; and
// saving a big search into a slot and loading it back.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextDocument>
#include <memory>
#include <string>

#include "app/ui/main_window.h"
#include "bench_window.h"
#include "navigation/ui/reading_pane_text.h"
#include "platform/ui/after_paint.h"
#include "platform/ui/text_codec.h"
#include "search/saved_slots.h"
#include "search/search_command.h"
#include "search/ui/search_strip.h"
#include "support/scripted_platform.h"

namespace {

using namespace lumeira;

using bench::ResidentMegabytes;

// The window on a program directory of its own reading the assembled program's
// data files, the King James edition chosen.
class Reader {
 public:
  template <typename T>
  T* Child(const char* name) {
    return window_.Child<T>(name);
  }

  // Types the query and presses Enter; returns once the window has painted
  // what the search shows, of a long results text its first part (the whole
  // text and what the window leaves for after the repaint may wait: Settle).
  void Search(const char* query) {
    window_.PressEnter(QString::fromLatin1(query));
    // The scan runs on a worker; its results arrive as a queued call.
    while (Strip()->Searching()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window_.Window().repaint();
  }
  // Returns once the whole results text is in the pane and painted.
  void WaitForWholePane() {
    if (!Strip()->WholePanePending()) return;
    while (Strip()->WholePanePending()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    window_.Window().repaint();
  }
  // The whole results text in place, and what the window left for after the
  // repaint (the old results freed and the memory handed back) done.
  void Settle() {
    WaitForWholePane();
    QCoreApplication::processEvents();
  }
  void Paint() { window_.Paint(); }

  SearchStrip* Strip() { return dynamic_cast<SearchStrip*>(Child<QWidget>("SearchStrip")); }
  const std::string& AppDir() const { return window_.AppDir(); }
  MainWindow& Window() { return window_.Window(); }
  ScriptedPlatform& Platform() { return window_.Platform(); }

 private:
  bench::BenchWindow window_;
};

Reader& SharedReader() {
  static Reader* reader = new Reader;
  return *reader;
}

// Memory after the first search for "the" in the window just started, and
// after ten more. Runs first, so that nothing else has grown the process yet.
void BM_MemoryAfterSearches(benchmark::State& state) {
  for (auto _ : state) {
    const double started = ResidentMegabytes();
    Reader& reader = SharedReader();
    const double windowShown = ResidentMegabytes();
    reader.Search("the");
    reader.Settle();
    const double afterOne = ResidentMegabytes();
    for (int i = 0; i < 10; ++i) {
      reader.Search("the");
      reader.Settle();
    }
    state.counters["before_MB"] = started;
    state.counters["started_MB"] = windowShown;
    state.counters["after1_MB"] = afterOne;
    state.counters["after11_MB"] = ResidentMegabytes();
  }
}
BENCHMARK(BM_MemoryAfterSearches)->Unit(benchmark::kMillisecond)->Iterations(1);

// Enter to the list filled, the count in the status bar and the first screen
// of results painted (a long results text's first part); what the window does
// after that repaint, the whole text's document among it, is left out.
void BM_EnterToResultsShown(benchmark::State& state, const char* query) {
  Reader& reader = SharedReader();
  reader.Search(query);
  reader.Settle();
  for (auto _ : state) {
    reader.Search(query);
    state.PauseTiming();
    reader.Settle();
    state.ResumeTiming();
  }
  state.counters["rss_MB"] = ResidentMegabytes();
}
BENCHMARK_CAPTURE(BM_EnterToResultsShown, the, "the")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_EnterToResultsShown, love, "love")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Enter to the whole results text in the pane and painted.
void BM_EnterToWholeResults(benchmark::State& state, const char* query) {
  Reader& reader = SharedReader();
  reader.Search(query);
  reader.Settle();
  for (auto _ : state) {
    reader.Search(query);
    reader.WaitForWholePane();
    state.PauseTiming();
    reader.Settle();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_EnterToWholeResults, the, "the")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Enter to the whole results text in place and what the window does after
// its repaint done.
void BM_EnterToResultsSettled(benchmark::State& state, const char* query) {
  Reader& reader = SharedReader();
  reader.Search(query);
  reader.Settle();
  for (auto _ : state) {
    reader.Search(query);
    reader.Settle();
  }
}
BENCHMARK_CAPTURE(BM_EnterToResultsSettled, the, "the")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// What the results pane holds for "the": the resident memory its document
// adds, with freed memory handed back before each reading.
void BM_ResultsPaneMemory(benchmark::State& state) {
  AppState& app = SharedReader().Window().State();
  const SearchOutcome outcome = RunSearch(app.Search, app.Scripture.ScriptureText, "the", "the");
  const SearchOutput output = BuildSearchOutput(app.Search, app.Language, outcome, 1);
  CleanUpSearch(app.Search);
  double added = 0;
  for (auto _ : state) {
    ReleaseFreedMemory();
    const double before = ResidentMegabytes();
    std::unique_ptr<QTextDocument> pane = MakeReadingPaneDocument(output.ResultsText, QFont());
    added = ResidentMegabytes() - before;
    state.PauseTiming();
    pane.reset();
    state.ResumeTiming();
  }
  state.counters["pane_MB"] = added;
}
BENCHMARK(BM_ResultsPaneMemory)->Unit(benchmark::kMillisecond)->Iterations(5);

// The parts of a search for "the", one by one.
std::string_view Text(AppState& app) {
  return app.Scripture.ScriptureText;
}

void BM_PartScan(benchmark::State& state) {
  AppState& app = SharedReader().Window().State();
  for (auto _ : state) {
    RunSearch(app.Search, Text(app), "the", "the");
    CleanUpSearch(app.Search);
  }
}
BENCHMARK(BM_PartScan)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PartRowsAndText(benchmark::State& state) {
  AppState& app = SharedReader().Window().State();
  const SearchOutcome outcome = RunSearch(app.Search, Text(app), "the", "the");
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildSearchOutput(app.Search, app.Language, outcome, 1));
  }
  CleanUpSearch(app.Search);
}
BENCHMARK(BM_PartRowsAndText)->Unit(benchmark::kMillisecond)->Iterations(10);

// The pane's document made apart, as the search's worker makes it.
void BM_PartPaneDocument(benchmark::State& state) {
  AppState& app = SharedReader().Window().State();
  const SearchOutcome outcome = RunSearch(app.Search, Text(app), "the", "the");
  const SearchOutput output = BuildSearchOutput(app.Search, app.Language, outcome, 1);
  CleanUpSearch(app.Search);
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeReadingPaneDocument(output.ResultsText, QFont()));
  }
}
BENCHMARK(BM_PartPaneDocument)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PartPaneText(benchmark::State& state) {
  Reader& reader = SharedReader();
  AppState& app = reader.Window().State();
  const SearchOutcome outcome = RunSearch(app.Search, Text(app), "the", "the");
  const SearchOutput output = BuildSearchOutput(app.Search, app.Language, outcome, 1);
  CleanUpSearch(app.Search);
  auto* memo = reader.Child<QPlainTextEdit>("memo1");
  for (auto _ : state) {
    memo->setPlainText(ToReadingPaneText(output.ResultsText));
    reader.Paint();
  }
}
BENCHMARK(BM_PartPaneText)->Unit(benchmark::kMillisecond)->Iterations(10);

// Saving the search for "the" into a slot, and loading it back by its button
// (the list, the status and the results text shown and painted).
SavedSearch TheSearch(AppState& app) {
  const SearchOutcome outcome = RunSearch(app.Search, Text(app), "the", "the");
  const SearchOutput output = BuildSearchOutput(app.Search, app.Language, outcome, 1);
  CleanUpSearch(app.Search);
  return {output.SearchTitle, output.StatusText, output.ResultsText, output.Rows,
          output.ListPrefixWidth};
}

void BM_SlotSave(benchmark::State& state) {
  Reader& reader = SharedReader();
  const SavedSearch search = TheSearch(reader.Window().State());
  SavedSlots slotState;
  for (auto _ : state) {
    slotState.SaveSlot = 0;
    SaveSlotFiles(reader.AppDir(), slotState, search.Title, search.StatusText, search.ResultsText,
                  search.Rows, search.ListPrefixWidth);
  }
}
BENCHMARK(BM_SlotSave)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SlotLoad(benchmark::State& state) {
  Reader& reader = SharedReader();
  SavedSlots slotState;
  const SavedSearch search = TheSearch(reader.Window().State());
  SaveSlotFiles(reader.AppDir(), slotState, search.Title, search.StatusText, search.ResultsText,
                search.Rows, search.ListPrefixWidth);
  auto* button = reader.Child<QAbstractButton>("pes0");
  button->setEnabled(true);
  for (auto _ : state) {
    button->click();
    reader.Paint();
  }
}
BENCHMARK(BM_SlotLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
