// Speed of the engine on the imported King James text: loading, searching and
// looking up references, as the reader meets them. Each search is also given
// as a multiple of BM_MemoryPass, one memchr over the same text for a byte it
// does not hold: the floor any scan of the text stands on. Both are the least
// CPU time of one run of the measured work (x_memory_pass), so that a busy
// machine, which stretches wall time, does not blur the comparison.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "base/file_io.h"
#include "navigation/reference.h"
#include "scripture/data_files.h"
#include "search/scanner.h"
#include "search/search_command.h"

namespace {

using namespace lumeira;

std::string AppDir() {
  if (const char* env = std::getenv("LUMEIRA_APPDIR"); env && *env) return std::string(env) + "/";
  return std::string(LUMEIRA_APPDIR) + "/";
}

const std::string& KingJamesText() {
  static const std::string text = [] {
    const std::string path = AppDir() + "biblia_ing.dat";
    if (!FileExists(path)) {
      std::fprintf(stderr, "%s is missing: build the program directory first\n", path.c_str());
      std::exit(1);
    }
    return ReadWholeFile(path);
  }();
  return text;
}

AppState KingJamesState() {
  AppState state;
  state.Scripture.ScriptureText = KingJamesText();
  state.Scripture.Books = BookTablesFor(Edition::KingJames);
  state.Language.LanguageFile.assign(198, "");
  return state;
}

// CPU time of this thread, in seconds.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The least time one run of the work took.
class LeastTime {
 public:
  void Start() { started_ = ThreadSeconds(); }
  void Stop() { least_ = std::min(least_, ThreadSeconds() - started_); }
  double Seconds() const { return least_; }

 private:
  double started_ = 0;
  double least_ = 1e9;
};

// A byte the text does not hold, so that memchr reads all of it.
unsigned char AbsentByte(const std::string& text) {
  std::array<bool, 256> seen{};
  for (const char c : text) seen[static_cast<unsigned char>(c)] = true;
  for (int b = 1; b < 256; ++b) {
    if (!seen[b]) return static_cast<unsigned char>(b);
  }
  return 0;
}

const void* MemoryPass(const std::string& text) {
  static const unsigned char absent = AbsentByte(text);
  const void* found = std::memchr(text.data(), absent, text.size());
  benchmark::DoNotOptimize(found);
  return found;
}

// The least time of the memory pass, measured once for every ratio.
double MemoryPassSeconds() {
  static const double seconds = [] {
    const std::string& text = KingJamesText();
    LeastTime least;
    for (int i = 0; i < 300; ++i) {
      least.Start();
      MemoryPass(text);
      least.Stop();
    }
    return least.Seconds();
  }();
  return seconds;
}

void BM_MemoryPass(benchmark::State& st) {
  const std::string& text = KingJamesText();
  LeastTime least;
  for (auto _ : st) {
    least.Start();
    if (MemoryPass(text) != nullptr) st.SkipWithError("the byte is in the text");
    least.Stop();
  }
  st.counters["least_ms"] = least.Seconds() * 1e3;
  st.counters["x_memory_pass"] = least.Seconds() / MemoryPassSeconds();
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * text.size());
}
BENCHMARK(BM_MemoryPass)->Unit(benchmark::kMillisecond);

// Reading a scrambled file of the Bible's size and undoing the substitution.
void BM_LoadAndDescramble(benchmark::State& st) {
  std::string scrambled = KingJamesText();
  Scramble(scrambled);
  const std::string path =
      (std::filesystem::temp_directory_path() / "lumeira-bench-biblia_c.dat").string();
  WriteFileAtomic(path, scrambled);
  for (auto _ : st) {
    std::string text = ReadWholeFile(path);
    Descramble(text);
    benchmark::DoNotOptimize(text.data());
  }
  std::filesystem::remove(path);
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * scrambled.size());
}
BENCHMARK(BM_LoadAndDescramble)->Unit(benchmark::kMillisecond);

// Folding the text, listing its markers and the letter pairs of each block:
// what the window's first search of an edition pays once.
void BM_MakeIndex(benchmark::State& st) {
  const std::string& text = KingJamesText();
  for (auto _ : st) {
    const TextIndex index = TextIndex::Of(text);
    benchmark::DoNotOptimize(index.Folded().data());
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * text.size());
}
BENCHMARK(BM_MakeIndex)->Unit(benchmark::kMillisecond);

// A search as the box runs it: scan, rows, results text and list rows, on the
// text with its index as the window holds it (made before the clock starts).
// The OneOff forms scan without it, as the command-line tool does. The Scan
// forms stop at the engine's part, the hits and their rows, which the window
// and the tool share.
enum class Reach { Scan, Shown };
void Measure(benchmark::State& st, const char* query, bool indexed, Reach reach) {
  AppState state = KingJamesState();
  const TextBuffer& text = state.Scripture.ScriptureText;
  const ScanText scanned = indexed ? ScanText::Indexed(text) : ScanText(text);
  std::size_t rows = 0;
  LeastTime least;
  for (auto _ : st) {
    least.Start();
    const SearchOutcome outcome = RunSearch(state.Search, scanned, query, query);
    rows = state.Search.Results.ResultRefs.size();
    if (reach == Reach::Shown) {
      const SearchOutput output = BuildSearchOutput(state.Search, state.Language, outcome, 1);
      benchmark::DoNotOptimize(output.ResultsText.data());
    }
    CleanUpSearch(state.Search);
    least.Stop();
  }
  st.counters["rows"] = static_cast<double>(rows);
  st.counters["least_ms"] = least.Seconds() * 1e3;
  st.counters["x_memory_pass"] = least.Seconds() / MemoryPassSeconds();
}
void Search(benchmark::State& st, const char* query) {
  Measure(st, query, true, Reach::Shown);
}
void Scan(benchmark::State& st, const char* query) {
  Measure(st, query, true, Reach::Scan);
}
void OneOff(benchmark::State& st, const char* query) {
  Measure(st, query, false, Reach::Shown);
}
BENCHMARK_CAPTURE(Search, single_word_shepherd, "shepherd")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, single_word_love, "love")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, single_word_god, "God")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, phrase, "the Lord is my shepherd")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, three_words, "faith/hope/charity")->Unit(benchmark::kMillisecond);
// The largest results text a reader can ask for (about 3.5 MB).
BENCHMARK_CAPTURE(Search, single_word_the, "the")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scan, single_word_shepherd, "shepherd")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scan, single_word_love, "love")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scan, three_words, "faith/hope/charity")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scan, single_word_the, "the")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneOff, single_word_love, "love")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneOff, single_word_the, "the")->Unit(benchmark::kMillisecond);

// A data file with one verse line of the given size full of hits: building the
// result rows must cost time in proportion to the text, not to the line's
// length once per hit.
void BM_RowsOfOneLongVerseLine(benchmark::State& st) {
  const auto lineBytes = static_cast<std::size_t>(st.range(0));
  std::string text = ">Salmos 1 \r\n1 o amor\r\n2 ";
  while (text.size() < lineBytes) text += "love ";
  text += "\r\n3 fim\r\n>\r\n";
  ScanSettings settings;
  ScanResults results;
  for (auto _ : st) {
    std::size_t pos = 0;
    ScanScripture(text, pos, "love", settings, results);
    benchmark::DoNotOptimize(results.ResultVerses.data());
  }
  st.counters["hits"] = static_cast<double>(results.HitPositions.size());
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * text.size());
}
BENCHMARK(BM_RowsOfOneLongVerseLine)
    ->Arg(256 << 10)
    ->Arg(512 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

void Lookup(benchmark::State& st, const char* reference) {
  AppState state = KingJamesState();
  for (auto _ : st) {
    state.Navigation.ReferenceText = reference;
    state.Navigation.FreshReference = true;
    const LookupOutcome outcome = LookupReference(state.Navigation, state.Scripture, state.Search);
    if (!outcome.Found) st.SkipWithError("reference not found");
    const std::string shown = PassageDisplayText(state.Navigation, state.Scripture.ScriptureText,
                                                 state.Navigation.ReferenceText);
    benchmark::DoNotOptimize(shown.data());
  }
}
BENCHMARK_CAPTURE(Lookup, revelation_22, "rev 22")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Lookup, psalm_119_verse, "psa 119.105")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Lookup, genesis_1, "gen 1")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
