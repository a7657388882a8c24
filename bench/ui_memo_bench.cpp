// How long the reading pane takes to take and show the results text of a big
// search (3.5 MB, the size of a search for a very common word), offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "app/ui/main_window.h"
#include "base/cp1252.h"
#include "platform/ui/text_codec.h"
#include "support/scripted_platform.h"

namespace {

std::string ResultsText(std::size_t bytes) {
  const std::string row = lumeira::W(
      "Salmos 23.1 - O Senhor é o meu pastor, nada me faltará. Deitar-me faz em verdes "
      "pastos, guia-me mansamente a águas tranqüilas.\r\n");
  std::string text;
  text.reserve(bytes + row.size());
  while (text.size() < bytes) text += row;
  return text;
}

void BM_Memo1TakesResultsText(benchmark::State& state) {
  QTemporaryDir dir;
  lumeira::ScriptedPlatform platform;
  lumeira::MainWindow window(platform,
                             lumeira::PortablePaths(QFile::encodeName(dir.path()).toStdString()));
  window.ShowReadingView();
  window.resize(1280, 800);
  window.show();
  QCoreApplication::processEvents();
  auto* memo = window.findChild<QPlainTextEdit*>("memo1");
  const std::string text = ResultsText(3'500'000);

  for (auto _ : state) {
    memo->setPlainText(lumeira::ToPaneText(text));
    memo->repaint();
    QCoreApplication::processEvents();
    state.PauseTiming();
    memo->clear();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Memo1TakesResultsText)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
