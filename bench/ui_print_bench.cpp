// Printing a long chapter to a PDF file, as the reader does it: Psalm 119 of
// the King James Version open in the reading pane, the menu item "Export as
// PDF…" with the save dialog answered, from the click to the file written
// (the pane's document copied, laid out on pages, drawn and saved). Target:
// within 300 ms.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <string>

#include "bench_window.h"

namespace {

using namespace lumeira;

void BM_Psalm119ToPdf(benchmark::State& state) {
  bench::BenchWindow window;
  window.PressEnter(QStringLiteral("#sl 119"));
  window.Paint();
  QAction* exportPdf = window.Child<QAction>("ExportarPDF");
  const std::string path = window.AppDir() + "psalm119.pdf";
  for (auto _ : state) {
    window.Platform().SaveFileAnswers = {path};
    exportPdf->trigger();
  }
  if (!window.Platform().TextsOf(ScriptedPlatform::Kind::ErrorBox).empty()) {
    state.SkipWithError("the PDF file was not written");
  }
  state.counters["pane_chars"] =
      window.Child<QPlainTextEdit>("memo1")->document()->characterCount();
  state.counters["pdf_kB"] = QFileInfo(QString::fromStdString(path)).size() / 1024.0;
  state.counters["rss_MB"] = bench::ResidentMegabytes();
}
BENCHMARK(BM_Psalm119ToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
