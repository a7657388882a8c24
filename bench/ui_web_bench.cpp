// The web panel's address history at its 10,000 entries: merging it into the
// address box (empty at the first opening, already holding every entry at the
// later ones), and a later opening of the panel in the window, offscreen.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <string>
#include <vector>

#include "app/ui/main_window.h"
#include "base/file_io.h"
#include "bench_window.h"
#include "web/address_history.h"

namespace {

constexpr std::string_view kPages = "/opt/lumeira/";

// The history as the box would write it: most entries with "http://", some
// differing from others only in case, all distinct otherwise.
std::vector<std::string> FullHistory() {
  std::vector<std::string> history;
  for (std::size_t n = 0; n < lumeira::kAddressHistoryLimit; ++n) {
    const std::string site = "www.site" + std::to_string(n * 7919 % 100000) + ".example.org/page";
    history.push_back(n % 3 == 0 ? site : "http://" + site);
  }
  return history;
}

void BM_MergeHistoryIntoEmptyBox(benchmark::State& state) {
  const auto history = FullHistory();
  for (auto _ : state) {
    std::vector<std::string> entries;
    lumeira::MergeAddressHistory(history, entries, kPages);
    benchmark::DoNotOptimize(entries.data());
  }
}
BENCHMARK(BM_MergeHistoryIntoEmptyBox)->Unit(benchmark::kMillisecond);

void BM_MergeHistoryIntoFullBox(benchmark::State& state) {
  const auto history = FullHistory();
  std::vector<std::string> full;
  lumeira::MergeAddressHistory(history, full, kPages);
  for (auto _ : state) {
    std::vector<std::string> entries = full;
    lumeira::MergeAddressHistory(history, entries, kPages);
    benchmark::DoNotOptimize(entries.data());
  }
}
BENCHMARK(BM_MergeHistoryIntoFullBox)->Unit(benchmark::kMillisecond);

// A later opening of the panel ("Internet" chosen again), off line so that no
// fetch runs: reading the file and merging it into a box of 10,000 entries.
void BM_LaterWebPanelOpeningWithFullHistory(benchmark::State& state) {
  // Every data file, language file and page of the program directory, and the
  // full history; the edition as the program directory has it.
  lumeira::bench::ScratchFiles files{.Linked = {}, .Written = {}};
  const QDir source(QString::fromStdString(lumeira::bench::SourceDir()));
  for (const QString& name : source.entryList(QDir::Files)) {
    if (name.endsWith(".dat") || name.endsWith(".txt") || name.contains(".htm")) {
      files.Linked.push_back(name.toStdString());
    }
  }
  files.Written = {{lumeira::kAddressHistoryFileName, lumeira::JoinLinesCrLf(FullHistory())}};
  lumeira::bench::BenchWindow bench(files);
  lumeira::MainWindow& window = bench.Window();
  emit window.MenuAt(lumeira::MenuPlace::Internet)
      ->aboutToShow();  // the first opening makes the browser
  QCoreApplication::processEvents();
  for (auto _ : state) {
    emit window.MenuAt(lumeira::MenuPlace::Internet)->aboutToShow();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_LaterWebPanelOpeningWithFullHistory)->Unit(benchmark::kMillisecond);

}  // namespace
