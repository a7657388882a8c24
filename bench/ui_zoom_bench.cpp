// Zoom in the reading pane, as the reader meets it, offscreen: a step of
// Ctrl++ or Ctrl+- on Psalm 119 (the longest chapter) and on the results of a
// search for "the" (some 3.5 MB), from the key to the pane repainted in its
// new size. Target: a step redrawn within 30 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QTest>

#include "bench_window.h"

namespace {

using namespace lumeira;

void ZoomSteps(benchmark::State& state, const char* shown, int leastCharacters) {
  bench::BenchWindow window;
  window.Window().resize(1400, 900);
  window.PressEnter(QString::fromLatin1(shown));
  auto* memo = window.Child<QPlainTextEdit>("memo1");
  // A search's whole results follow its first part.
  QElapsedTimer waited;
  waited.start();
  while (memo->document()->characterCount() < leastCharacters && waited.elapsed() < 60000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  window.Paint();
  QApplication::setActiveWindow(&window.Window());
  memo->setFocus();
  bool larger = true;
  for (auto _ : state) {
    QTest::keySequence(memo, larger ? QKeySequence(Qt::CTRL | Qt::Key_Plus)
                                    : QKeySequence(Qt::CTRL | Qt::Key_Minus));
    memo->viewport()->repaint();
    larger = !larger;
  }
  state.counters["characters"] = memo->document()->characterCount();
}

void BM_ZoomStep(benchmark::State& state, const char* shown, int leastCharacters) {
  ZoomSteps(state, shown, leastCharacters);
}
BENCHMARK_CAPTURE(BM_ZoomStep, psalm_119, "#sl 119", 10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomStep, results_the, "the", 3000000)->Unit(benchmark::kMillisecond);

}  // namespace
