// A typed range of whole chapters as the reader meets it, on the King James
// text, offscreen: from Enter on "#gn 1-50" in the search box to the fifty
// chapters of Genesis shown in the reading pane and the window painted; and a
// list of passages from three books.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <string>

#include "app/ui/main_window.h"
#include "bench_window.h"
#include "support/scripted_platform.h"

namespace {

using namespace lumeira;

// The window on a program directory of its own that reads the assembled
// program's King James text.
class Reader {
 public:
  // Types the reference and presses Enter; returns once the window has painted.
  void Type(const char* text) {
    window_.PressEnter(QString::fromLatin1(text));
    window_.Paint();
  }
  int MemoLength() { return window_.Child<QPlainTextEdit>("memo1")->document()->characterCount(); }

 private:
  bench::BenchWindow window_{bench::ScratchFiles{
      .Linked = {"biblia_ing.dat", "dic.dat", "Portugues.txt", "English.txt", "Spanish.txt"}}};
};

Reader& SharedReader() {
  static Reader* reader = new Reader;
  return *reader;
}

void ShowTyped(benchmark::State& state, const char* reference) {
  Reader& reader = SharedReader();
  for (auto _ : state) {
    reader.Type(reference);
    state.PauseTiming();
    reader.Type("#psa 117");  // a short chapter in between, as the reader would
    state.ResumeTiming();
  }
  reader.Type(reference);
  state.counters["shown_chars"] = reader.MemoLength();
}

// Target: 100 ms.
void BM_TypedGenesis1To50Shown(benchmark::State& state) {
  ShowTyped(state, "#gn 1-50");
}
BENCHMARK(BM_TypedGenesis1To50Shown)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_TypedListOfPassagesShown(benchmark::State& state) {
  ShowTyped(state, "#jo 3.16-4.2; 3.18; psa 23; rev 22");
}
BENCHMARK(BM_TypedListOfPassagesShown)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
