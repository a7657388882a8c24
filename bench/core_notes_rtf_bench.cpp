// Reading and writing the RTF of a note of about 1 MB of formatted text.
#include <benchmark/benchmark.h>

#include "long_study.h"
#include "notes/rtf_reader.h"
#include "notes/rtf_writer.h"

namespace lumeira {
namespace {

void BM_WriteRtf(benchmark::State& state) {
  // Built before the loop, so the time covers writing the note and not making it.
  const NoteDocument note = LongStudy();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string rtf = WriteRtf(note);
    bytes = rtf.size();
    benchmark::DoNotOptimize(rtf.data());
  }
  state.counters["rtf_bytes"] = static_cast<double>(bytes);
  state.counters["text_bytes"] = static_cast<double>(note.PlainText().size());
}
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond);

void BM_ReadRtf(benchmark::State& state) {
  // The input is the writer's own output, so a change in WriteRtf also changes what is read here;
  // compare times together with rtf_bytes.
  const std::string rtf = WriteRtf(LongStudy());
  for (auto _ : state) {
    // The note is destroyed at the end of each pass, so freeing it is timed too.
    NoteDocument note = ReadRtf(rtf);
    benchmark::DoNotOptimize(note.Paragraphs.data());
  }
  state.counters["rtf_bytes"] = static_cast<double>(rtf.size());
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumeira

BENCHMARK_MAIN();
