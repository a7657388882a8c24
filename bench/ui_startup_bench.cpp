// The window's start-up on the assembled program directory, offscreen: how
// long the start-up tick takes (loader, language, edition, reading list, the
// link-list fetch set going) and how much memory the window holds afterwards,
// then what the first opening of the web panel adds (the browser engine).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <string>

#include "app/ui/main_window.h"
#include "support/scripted_platform.h"

namespace {

// Resident memory of this process, in MB.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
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
  for (auto _ : state) {
    lumeira::MainWindow window(platform, lumeira::PortablePaths(LUMEIRA_APPDIR));
    window.resize(1280, 800);
    window.show();
    StartUp(window);
    state.PauseTiming();
    if (resident == 0) resident = ResidentMegabytes();  // the first window's, in a fresh process
    state.ResumeTiming();
  }
  state.counters["resident_MB"] = resident;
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
