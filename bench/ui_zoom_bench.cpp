// Zoom in the reading pane, as the reader meets it, offscreen: a step of
// Ctrl++ or Ctrl+- on Psalm 119 (the longest chapter) and on the results of a
// search for "the" (some 3.5 MB), from the key to the pane repainted in its
// new size. Target: a step redrawn within 30 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QTest>

#include "bench_window.h"

namespace {

using namespace lumeira;

void ZoomSteps(benchmark::State& state, const char* shown) {
  bench::BenchWindow window;
  window.Window().resize(1400, 900);
  window.PressEnter(QString::fromLatin1(shown));
  for (int i = 0; i < 2000; ++i) QCoreApplication::processEvents();
  window.Paint();
  auto* memo = window.Child<QPlainTextEdit>("memo1");
  QApplication::setActiveWindow(&window.Window());
  memo->setFocus();
  bool larger = true;
  for (auto _ : state) {
    QTest::keySequence(memo, larger ? QKeySequence(Qt::CTRL | Qt::Key_Plus)
                                    : QKeySequence(Qt::CTRL | Qt::Key_Minus));
    memo->viewport()->repaint();
    larger = !larger;
  }
  state.counters["lines"] = memo->document()->lineCount();
}

void BM_ZoomStep(benchmark::State& state, const char* shown) {
  ZoomSteps(state, shown);
}
BENCHMARK_CAPTURE(BM_ZoomStep, psalm_119, "#sl 119")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomStep, results_the, "the")->Unit(benchmark::kMillisecond);

}  // namespace
