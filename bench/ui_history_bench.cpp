// Back, Forward and opening a bookmark as the reader meets them, on the King
// James text, offscreen: from the click to the passage shown in the reading
// pane and the window painted, the history file written on the way. The
// passages are long ones (Psalm 119, the longest chapter, and Romans 8).

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <string>

#include "app/ui/main_window.h"
#include "bench_window.h"
#include "support/scripted_platform.h"

namespace {

using namespace lumeira;

// The King James edition chosen, the window started, and two passages read.
class Reader {
 public:
  Reader() {
    Type("#psa 119");
    Type("#rom 8");
  }

  void Type(const char* text) {
    window_.PressEnter(text);
    QCoreApplication::processEvents();
  }
  void Click(const char* name) { window_.Child<QAbstractButton>(name)->click(); }
  // The pane drawn with what it now holds.
  void Paint() {
    window_.Child<QPlainTextEdit>("memo1")->viewport()->repaint();
    QCoreApplication::processEvents();
  }
  QString FirstLine() {
    return window_.Child<QPlainTextEdit>("memo1")->toPlainText().section('\n', 0, 0);
  }
  MainWindow& Window() { return window_.Window(); }
  ScriptedPlatform& Platform() { return window_.Platform(); }

 private:
  bench::BenchWindow window_;
};

void BM_HistoryBack(benchmark::State& state) {
  Reader reader;
  for (auto _ : state) {
    reader.Click("HistoryBack");  // Romans 8 -> Psalm 119
    reader.Paint();
    state.PauseTiming();
    const bool shown = reader.FirstLine().contains("Psalms");
    reader.Click("HistoryForward");
    reader.Paint();
    state.ResumeTiming();
    if (!shown) {
      state.SkipWithError("Back showed no psalm");
      break;
    }
  }
}
BENCHMARK(BM_HistoryBack)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_HistoryForward(benchmark::State& state) {
  Reader reader;
  for (auto _ : state) {
    state.PauseTiming();
    reader.Click("HistoryBack");
    reader.Paint();
    state.ResumeTiming();
    reader.Click("HistoryForward");  // Psalm 119 -> Romans 8
    reader.Paint();
    if (!reader.FirstLine().contains("Romans")) {
      state.SkipWithError("Forward showed no Romans");
      break;
    }
  }
}
BENCHMARK(BM_HistoryForward)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenBookmark(benchmark::State& state) {
  Reader reader;
  reader.Type("#psa 119");
  reader.Platform().InputAnswers = {std::string("longest")};
  reader.Window().findChild<QAction*>("BookmarkAdd")->trigger();
  QAction* bookmark = reader.Window().findChild<QAction*>("Bookmark1");
  if (bookmark == nullptr) {
    state.SkipWithError("no bookmark was made");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    reader.Type("#rom 8");
    state.ResumeTiming();
    bookmark->trigger();
    reader.Paint();
    if (!reader.FirstLine().contains("Psalms")) {
      state.SkipWithError("the bookmark showed no psalm");
      break;
    }
  }
}
BENCHMARK(BM_OpenBookmark)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
