// The commentary beside the text, as the reader meets it, offscreen, with a
// commentary the size of the Treasury of David (big_commentary.h) chosen: a
// chapter opened from the search box with the pane on, from Enter to the
// reading pane and the commentary's first screen painted, against the same
// without the pane (the difference is the commentary's share); and the whole
// of Psalm 119's commentary laid in, which follows in pieces while the window
// idles. Target: a chapter's commentary shown within 20 ms.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <filesystem>
#include <string>

#include "bench_window.h"
#include "big_commentary.h"

namespace {

using namespace lumeira;

class Reader {
 public:
  explicit Reader(bool commentary) : window_(Files()) {
    const std::string folder = window_.AppDir() + "Comentarios/";
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(bench::BigCommentaryPath(bench::SourceDir()),
                                    folder + "tdavid.dat");
    if (commentary) window_.Child<QAction>("Comentario")->trigger();
    window_.Paint();
  }

  // Opens a passage from the search box, and paints the window: its first
  // screen. What the pane adds while the window idles comes after.
  void Open(const char* reference) {
    window_.PressEnter(QString::fromLatin1(reference));
    window_.Window().repaint();
  }

  // Lets the rest of a long commentary follow.
  void Settle() {
    for (int i = 0; i < 400; ++i) QCoreApplication::processEvents();
  }

  QTextBrowser* Pane() { return window_.Child<QTextBrowser>("memoComentario"); }

 private:
  static bench::ScratchFiles Files() {
    bench::ScratchFiles files;
    files.Written.push_back({"comentario.txt", "0\r\nTDavid\r\n"});
    return files;
  }

  bench::BenchWindow window_;
};

void OpenChapter(benchmark::State& state, bool commentary, const char* reference) {
  Reader reader(commentary);
  for (auto _ : state) {
    state.PauseTiming();
    reader.Open("#sl 117");
    reader.Settle();
    state.ResumeTiming();
    reader.Open(reference);
  }
  state.counters["rss_MB"] = bench::ResidentMegabytes();
}

void BM_ChapterWithCommentary(benchmark::State& state, const char* reference) {
  OpenChapter(state, true, reference);
}
void BM_ChapterWithoutCommentary(benchmark::State& state, const char* reference) {
  OpenChapter(state, false, reference);
}
BENCHMARK_CAPTURE(BM_ChapterWithCommentary, psalm_119, "#sl 119")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChapterWithoutCommentary, psalm_119, "#sl 119")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChapterWithCommentary, psalm_23, "#sl 23")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChapterWithoutCommentary, psalm_23, "#sl 23")->Unit(benchmark::kMillisecond);

// Psalm 119's commentary laid in whole, from Enter until the last piece is in.
void BM_Psalm119CommentaryWhole(benchmark::State& state) {
  Reader reader(true);
  for (auto _ : state) {
    state.PauseTiming();
    reader.Open("#sl 117");
    reader.Settle();
    state.ResumeTiming();
    reader.Open("#sl 119");
    reader.Settle();
  }
  state.counters["pane_chars"] = reader.Pane()->document()->characterCount();
  state.counters["rss_MB"] = bench::ResidentMegabytes();
}
BENCHMARK(BM_Psalm119CommentaryWhole)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
