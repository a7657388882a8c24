// The window's start-up on the assembled program directory, offscreen: how
// long the start-up tick takes (loader, language, edition, reading list, the
// link-list fetch set going; tick_cpu_ms is the tick alone) and how much memory the window holds
// afterwards, then what the first opening of the web panel adds (the browser engine).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <ctime>
#include <string>

#include "app/ui/main_window.h"
#include "bench_window.h"
#include "support/scripted_platform.h"

namespace {

using lumeira::bench::ResidentMegabytes;

// CPU time of this thread, in milliseconds: on a busy machine wall time
// counts the other processes too.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void StartUp(lumeira::MainWindow& window) {
  QMetaObject::invokeMethod(window.findChild<QTimer*>("Timer1"), "timeout");
  QCoreApplication::processEvents();
}

// Lets the browser load its first page (a local one), for at most 15 s.
void WaitForFirstPage(lumeira::MainWindow& window) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 15000) {
    QCoreApplication::processEvents();
    QObject* browser = window.findChild<QObject*>("WebBrowser1");
    QWidget* progress = window.findChild<QWidget*>("ProgressBar4");
    if (browser != nullptr && browser->inherits("QWebEngineView") &&
        !browser->property("url").toUrl().isEmpty() && progress != nullptr &&
        progress->isHidden()) {
      return;
    }
    QThread::msleep(10);
  }
}

void BM_StartUpTick(benchmark::State& state) {
  lumeira::ScriptedPlatform platform;
  platform.Connected = true;  // the link fetch starts too
  double resident = 0;
  double leastTick = 1e9;
  for (auto _ : state) {
    lumeira::MainWindow window(platform, lumeira::PortablePaths(LUMEIRA_APPDIR));
    window.resize(1280, 800);
    window.show();
    const double tickStart = ThreadMilliseconds();
    StartUp(window);
    leastTick = std::min(leastTick, ThreadMilliseconds() - tickStart);
    state.PauseTiming();
    if (resident == 0) resident = ResidentMegabytes();  // the first window's, in a fresh process
    state.ResumeTiming();
  }
  state.counters["resident_MB"] = resident;
  // The tick alone (the work after the splash), the least of the runs.
  state.counters["tick_cpu_ms"] = leastTick;
}
BENCHMARK(BM_StartUpTick)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FirstWebPanelOpening(benchmark::State& state) {
  lumeira::ScriptedPlatform platform;
  platform.Connected = false;
  double before = 0;
  double after = 0;
  for (auto _ : state) {
    state.PauseTiming();
    lumeira::MainWindow window(platform, lumeira::PortablePaths(LUMEIRA_APPDIR));
    window.resize(1280, 800);
    window.show();
    StartUp(window);
    before = ResidentMegabytes();
    state.ResumeTiming();
    emit window.MenuAt(lumeira::MenuPlace::Internet)->aboutToShow();
    WaitForFirstPage(window);
    state.PauseTiming();
    after = ResidentMegabytes();
    state.ResumeTiming();
  }
  state.counters["resident_before_MB"] = before;
  state.counters["resident_after_MB"] = after;
}
BENCHMARK(BM_FirstWebPanelOpening)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
