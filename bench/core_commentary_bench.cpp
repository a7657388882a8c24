// The commentary beside the text, without the window: a commentary the size of
// the Treasury of David opened (its entries indexed), and the entries of Psalm
// 119, its longest chapter, read from the file and split into text and
// references, as the pane asks for them. Target: opened and shown within 20 ms
// together with the window's part (ui_commentary_bench).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "big_commentary.h"
#include "commentary/commentary_file.h"
#include "commentary/commentary_text.h"

namespace {

using namespace lumeira;

const std::string& Path() {
  static const std::string path = bench::BigCommentaryPath(std::string(LUMEIRA_APPDIR) + "/");
  return path;
}

void BM_OpenCommentary(benchmark::State& state) {
  for (auto _ : state) {
    CommentaryFile file(Path());
    benchmark::DoNotOptimize(file.EntryCount());
  }
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(Path())) / 1e6;
}
BENCHMARK(BM_OpenCommentary)->Unit(benchmark::kMillisecond);

void BM_Psalm119Entries(benchmark::State& state) {
  CommentaryFile file(Path());
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const CommentaryEntry& entry : file.EntriesFor({19, 119, 0, 119, 0})) {
      for (const std::string& paragraph : entry.Paragraphs) {
        benchmark::DoNotOptimize(ParseCommentaryParagraph(paragraph));
        bytes += paragraph.size();
      }
    }
  }
  state.counters["chapter_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_Psalm119Entries)->Unit(benchmark::kMillisecond);

// One verse inside the chapter: the reader's usual step.
void BM_OneVerseEntry(benchmark::State& state) {
  CommentaryFile file(Path());
  for (auto _ : state) benchmark::DoNotOptimize(file.EntriesFor({19, 119, 105, 119, 105}));
}
BENCHMARK(BM_OneVerseEntry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
