// The dictionary under the pointer: a word found among the imported dictionary's
// headwords, as every pointer move over a pane asks. Target: well under 1 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "base/file_io.h"
#include "scripture/data_files.h"
#include "study/dictionary_lookup.h"

namespace {

using namespace lumeira;

const std::vector<std::string>& Headwords() {
  static const std::vector<std::string> headwords = [] {
    std::vector<std::string> words;
    const std::string path = std::string(LUMEIRA_APPDIR) + "/dic.dat";
    if (!FileExists(path)) return words;
    std::string text = ReadWholeFile(path);
    Descramble(text);
    for (const std::string& entry : SplitDictionary(text))
      words.push_back(DictionaryHeadword(entry));
    return words;
  }();
  return headwords;
}

// A line of a pane with the word under the pointer at position 4.
void Lookup(benchmark::State& bench, const std::string& word) {
  const auto& headwords = Headwords();
  if (headwords.empty()) {
    bench.SkipWithError("dic.dat was not imported");
    return;
  }
  const std::string line = "12 " + word + " said unto them, go.";
  for (auto _ : bench) {
    DictionaryHover hover;  // a fresh word every time: the full search
    benchmark::DoNotOptimize(LookupWordAt(line, 4, headwords, hover));
  }
  bench.counters["headwords"] = static_cast<double>(headwords.size());
}

// The last headword in file order, and a word with no entry: both walk the whole
// index.
void BM_LookupLastHeadword(benchmark::State& bench) {
  const auto& headwords = Headwords();
  Lookup(bench, headwords.empty() ? std::string("x") : headwords.back());
}
BENCHMARK(BM_LookupLastHeadword)->Unit(benchmark::kMicrosecond);

void BM_LookupMissingWord(benchmark::State& bench) {
  Lookup(bench, "Zzyzzogeton");
}
BENCHMARK(BM_LookupMissingWord)->Unit(benchmark::kMicrosecond);

// The pointer resting on the word it was on: no search at all.
void BM_LookupSameWordAgain(benchmark::State& bench) {
  const auto& headwords = Headwords();
  if (headwords.empty()) {
    bench.SkipWithError("dic.dat was not imported");
    return;
  }
  const std::string line = "12 Jerusalem said unto them, go.";
  DictionaryHover hover;
  LookupWordAt(line, 4, headwords, hover);
  for (auto _ : bench) benchmark::DoNotOptimize(LookupWordAt(line, 5, headwords, hover));
}
BENCHMARK(BM_LookupSameWordAgain)->Unit(benchmark::kMicrosecond);

// The word under the pointer in a 3.5 MB results text: only its neighbourhood is read.
void BM_WordAtInLargeText(benchmark::State& bench) {
  std::string text;
  while (text.size() < 3'500'000)
    text += "1 In the beginning God created the heaven and the earth.\r\n";
  const std::ptrdiff_t position = static_cast<std::ptrdiff_t>(text.size() / 2);
  for (auto _ : bench) benchmark::DoNotOptimize(WordAt(text, position));
}
BENCHMARK(BM_WordAtInLargeText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
