// The work behind the live count and the editions side by side, on one thread,
// on the imported King James and Spanish texts (the King James text stands in
// for the Portuguese one the build does not have): a query counted in all three
// editions, and a chapter cut out of three texts and aligned verse by verse.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "navigation/parallel_text.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"
#include "search/live_count.h"

namespace {

using namespace lumeira;

std::string AppDir() {
  if (const char* env = std::getenv("LUMEIRA_APPDIR"); env && *env) return std::string(env) + "/";
  return std::string(LUMEIRA_APPDIR) + "/";
}

const std::string& Text(const char* name) {
  static std::string texts[2];
  std::string& text = texts[std::string(name) == "biblia_es.dat" ? 1 : 0];
  if (text.empty()) {
    const std::string path = AppDir() + name;
    if (!FileExists(path)) {
      std::fprintf(stderr, "%s is missing: build the program directory first\n", path.c_str());
      std::exit(1);
    }
    text = ReadWholeFile(path);
  }
  return text;
}

void BM_CountInThreeEditions(benchmark::State& state, const char* query) {
  const std::vector<std::string_view> texts = {Text("biblia_ing.dat"), Text("biblia_ing.dat"),
                                               Text("biblia_es.dat")};
  const LiveQuery live = ReadLiveQuery(query);
  ScanResults scratch;
  for (auto _ : state) {
    std::vector<LabelledCount> counts;
    for (const std::string_view text : texts) {
      counts.push_back({"EN", CountQuery(text, live.Words, ScanSettings{}, scratch)});
    }
    benchmark::DoNotOptimize(LiveCountText(counts));
  }
}
BENCHMARK_CAPTURE(BM_CountInThreeEditions, one_word, "love")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountInThreeEditions, three_words, "love/God/world")
    ->Unit(benchmark::kMillisecond);

void BM_AlignChapter(benchmark::State& state, int book, int chapter) {
  const std::vector<ParallelSource> columns = {
      {Text("biblia_ing.dat"), &BookTablesFor(Edition::KingJames)},
      {Text("biblia_ing.dat"), &BookTablesFor(Edition::KingJames)},
      {Text("biblia_es.dat"), &BookTablesFor(Edition::Spanish)}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(AlignPassage(columns, ChapterSpan(book, chapter)));
  }
}
BENCHMARK_CAPTURE(BM_AlignChapter, psalm_119, kPsalmsIndex, 119)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AlignChapter, revelation_22, 65, 22)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
