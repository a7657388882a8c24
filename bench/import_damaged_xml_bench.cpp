// Damaged OSIS and USFX sources whose reading once grew with the square of
// their size: bare "&" without ";", and deep nesting closed by end tags that
// match nothing. Each shape at two sizes: a linear reader doubles its time.
#include <benchmark/benchmark.h>

#include <string>

#include "base/errors.h"
#include "importing/bible_builder.h"
#include "importing/osis_reader.h"
#include "importing/usfx_reader.h"

namespace lumeira::ingest {
namespace {

void ReadBoth(benchmark::State& state, const std::string& body) {
  const std::string usfx =
      "<usfx><book id=\"GEN\"><c id=\"1\"/><v id=\"1\"/>" + body + "<ve/></book></usfx>";
  for (auto _ : state) {
    BibleBuilder builder;
    try {
      ReadUsfx(usfx, "bench.usfx.xml", builder);
    } catch (const LumeiraError&) {
    }
    benchmark::DoNotOptimize(builder.VerseCount());
  }
  state.counters["bytes"] = static_cast<double>(usfx.size());
}

void BM_BareAmpersands(benchmark::State& state) {
  ReadBoth(state, std::string(static_cast<std::size_t>(state.range(0)), '&'));
}
BENCHMARK(BM_BareAmpersands)->Arg(800 << 10)->Arg(1600 << 10)->Unit(benchmark::kMillisecond);

// As deep as a source may nest, then unmatched end tags filling the rest.
void BM_UnmatchedEndTagsUnderDeepNesting(benchmark::State& state) {
  std::string body;
  for (int i = 0; i < 9000; ++i) body += "<p>";
  while (body.size() < static_cast<std::size_t>(state.range(0))) body += "</q>";
  for (int i = 0; i < 9000; ++i) body += "</p>";
  ReadBoth(state, body);
}
BENCHMARK(BM_UnmatchedEndTagsUnderDeepNesting)
    ->Arg(280 << 10)
    ->Arg(560 << 10)
    ->Arg(4500 << 10)
    ->Unit(benchmark::kMillisecond);

void BM_OsisBareAmpersands(benchmark::State& state) {
  const std::string osis = "<osis><verse osisID=\"Gen.1.1\">" +
                           std::string(static_cast<std::size_t>(state.range(0)), '&') +
                           "</verse></osis>";
  for (auto _ : state) {
    BibleBuilder builder;
    ReadOsis(osis, "bench.osis.xml", builder);
    benchmark::DoNotOptimize(builder.VerseCount());
  }
  state.counters["bytes"] = static_cast<double>(osis.size());
}
BENCHMARK(BM_OsisBareAmpersands)->Arg(800 << 10)->Arg(1600 << 10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumeira::ingest

BENCHMARK_MAIN();
