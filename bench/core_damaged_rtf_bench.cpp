// Damaged notes whose reading once grew faster than their size: a font name
// after a long run of blanks, and a note of nothing but "{" (the memory the
// group states take). Each shape at two sizes: a linear reader doubles its time.
#include <benchmark/benchmark.h>

#include <string>

#include <sys/resource.h>

#include "notes/rtf_reader.h"

namespace lumeira {
namespace {

double PeakResidentMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_RtfFontNameAfterBlanks(benchmark::State& state) {
  const std::string blanks(static_cast<std::size_t>(state.range(0)), ' ');
  const std::string rtf = "{\\rtf1{\\fonttbl{\\f0" + blanks + "Arial;}}\\f0 x}";
  for (auto _ : state) {
    NoteDocument note = ReadRtf(rtf);
    benchmark::DoNotOptimize(note.Paragraphs.data());
  }
  state.counters["bytes"] = static_cast<double>(rtf.size());
}
BENCHMARK(BM_RtfFontNameAfterBlanks)->Arg(400 << 10)->Arg(800 << 10)->Unit(benchmark::kMillisecond);

void BM_RtfOpenBraces(benchmark::State& state) {
  const std::string rtf = "{\\rtf1 " + std::string(static_cast<std::size_t>(state.range(0)), '{');
  for (auto _ : state) {
    NoteDocument note = ReadRtf(rtf);
    benchmark::DoNotOptimize(note.Paragraphs.data());
  }
  state.counters["bytes"] = static_cast<double>(rtf.size());
  state.counters["peak_rss_mb"] = PeakResidentMegabytes();
}
BENCHMARK(BM_RtfOpenBraces)->Arg(5 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumeira

BENCHMARK_MAIN();
