// Reading and writing a note of about 1 MB of formatted text: a long study with
// pasted chapters, a change of style every few words, coloured runs, bullets
// and accented letters.
#include <benchmark/benchmark.h>

#include "notes/rtf_reader.h"
#include "notes/rtf_writer.h"

namespace lumeira {
namespace {

NoteDocument LongStudy() {
  NoteDocument note;
  const char* words[] = {"Porque ", "Deus ",       "amou ",    "o ",   "mundo ", "de ",
                         "tal ",    "maneira ",    "que ",     "deu ", "o ",     "seu ",
                         "Filho ",  "unigênito, ", "coração ", "ação "};
  std::size_t size = 0;
  for (int paragraph = 0; size < 1'000'000; ++paragraph) {
    if (paragraph > 0) note.StartParagraph(paragraph % 5 == 0);
    for (int i = 0; i < 48; ++i) {
      CharFormat format;
      format.Bold = i % 7 == 0;
      format.Italic = i % 11 == 0;
      if (i % 13 == 0) format.Color = 0xC00000;
      if (i % 17 == 0) format.HalfPoints = 32;
      const char* word = words[(paragraph + i) % 16];
      note.Append(word, format);
      size += std::char_traits<char>::length(word);
    }
  }
  return note;
}

void BM_WriteRtf(benchmark::State& state) {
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
  const std::string rtf = WriteRtf(LongStudy());
  for (auto _ : state) {
    NoteDocument note = ReadRtf(rtf);
    benchmark::DoNotOptimize(note.Paragraphs.data());
  }
  state.counters["rtf_bytes"] = static_cast<double>(rtf.size());
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumeira

BENCHMARK_MAIN();
