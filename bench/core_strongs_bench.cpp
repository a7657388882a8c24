// Strong's numbers: the side file and the lexicons read once, a search by
// number over the whole Bible with its rows, and the hover's lookup of the
// word under the pointer. Targets: hover <= 1 ms, search <= 5 ms, side file
// and lexicons <= 10 MB held once used.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "base/file_io.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"
#include "search/search_command.h"
#include "search/search_state.h"
#include "strongs/lexicon.h"
#include "strongs/pane_verse.h"
#include "strongs/strong_library.h"
#include "strongs/strong_tags.h"

namespace {

using namespace lumeira;

const std::string kAppDir = LUMEIRA_APPDIR "/";

struct Files {
  TextBuffer Text;
  std::string SideFile;
  std::shared_ptr<const StrongTags> Tags;
  std::shared_ptr<const LexiconFile> Hebrew;
  std::shared_ptr<const LexiconFile> Greek;
};

const Files& Data() {
  static const Files files = [] {
    Files f;
    const std::string edition = kAppDir + std::string(EditionFileName(Edition::KingJames));
    const std::string side =
        kAppDir + StrongTags::SideFileName(EditionFileName(Edition::KingJames));
    if (!FileExists(edition) || !FileExists(side)) return f;
    f.Text = TextBuffer::MapFile(edition);
    f.SideFile = ReadFileBytes(side);
    f.Tags = StrongTags::Read(f.SideFile, side, f.Text, BookTablesFor(Edition::KingJames));
    for (const auto& [name, lexicon, slot] :
         {std::tuple{kHebrewLexiconFile, Lexicon::Hebrew, &f.Hebrew},
          std::tuple{kGreekLexiconFile, Lexicon::Greek, &f.Greek}}) {
      const std::string path = kAppDir + std::string(name);
      if (FileExists(path)) *slot = LexiconFile::Read(ReadFileBytes(path), path, lexicon);
    }
    return f;
  }();
  return files;
}

bool Missing(benchmark::State& bench) {
  if (Data().Tags) return false;
  bench.SkipWithError("the King James edition was imported without its Strong's numbers");
  return true;
}

// The side file read and indexed, as the first hover or number search does it.
void BM_ReadSideFile(benchmark::State& bench) {
  if (Missing(bench)) return;
  const Files& f = Data();
  std::size_t held = 0;
  for (auto _ : bench) {
    const auto tags =
        StrongTags::Read(f.SideFile, "side", f.Text, BookTablesFor(Edition::KingJames));
    held = tags->HeldBytes();
    benchmark::DoNotOptimize(tags);
  }
  bench.counters["held_MB"] = static_cast<double>(held) / 1e6;
  bench.counters["verses"] = static_cast<double>(f.Tags->TaggedVerseCount());
}
BENCHMARK(BM_ReadSideFile)->Unit(benchmark::kMillisecond);

void BM_ReadLexicons(benchmark::State& bench) {
  if (Missing(bench) || !Data().Hebrew || !Data().Greek) {
    if (!bench.error_occurred()) bench.SkipWithError("the lexicons were not imported");
    return;
  }
  const std::string hebrew = ReadFileBytes(kAppDir + std::string(kHebrewLexiconFile));
  const std::string greek = ReadFileBytes(kAppDir + std::string(kGreekLexiconFile));
  for (auto _ : bench) {
    benchmark::DoNotOptimize(LexiconFile::Read(hebrew, "h", Lexicon::Hebrew));
    benchmark::DoNotOptimize(LexiconFile::Read(greek, "g", Lexicon::Greek));
  }
  bench.counters["held_MB"] =
      static_cast<double>(Data().Hebrew->HeldBytes() + Data().Greek->HeldBytes()) / 1e6;
}
BENCHMARK(BM_ReadLexicons)->Unit(benchmark::kMillisecond);

// What the window holds once both are used: the heap grown by reading the
// side file and both lexicons (the edition text is mapped, not counted).
void BM_HeldOnceUsed(benchmark::State& bench) {
  if (Missing(bench)) return;
  std::size_t grown = 0;
  for (auto _ : bench) {
    malloc_trim(0);
    const std::size_t before = mallinfo2().uordblks;
    StrongLibrary library(PortablePaths(kAppDir));
    benchmark::DoNotOptimize(library.TagsOf(Edition::KingJames, Data().Text));
    benchmark::DoNotOptimize(library.EntryOf({Lexicon::Hebrew, 430}));
    benchmark::DoNotOptimize(library.EntryOf({Lexicon::Greek, 26}));
    grown = mallinfo2().uordblks - before;
  }
  bench.counters["held_MB"] = static_cast<double>(grown) / 1e6;
}
BENCHMARK(BM_HeldOnceUsed)->Unit(benchmark::kMillisecond)->Iterations(3);

// Enter on a number: the hits, the rows with their verse texts, the words
// raised. H430 (God, 2,600 verses) and G3588 (the article, the most frequent
// number of the New Testament).
void BM_SearchNumber(benchmark::State& bench, const char* number) {
  if (Missing(bench)) return;
  SearchState search;
  search.Tags = Data().Tags;
  std::size_t hits = 0;
  for (auto _ : bench) {
    const SearchOutcome outcome = RunSearch(search, Data().Text.View(), number, number);
    hits = outcome.Hits;
    benchmark::DoNotOptimize(search.Results.ResultVerses.data());
  }
  bench.counters["hits"] = static_cast<double>(hits);
  bench.counters["verses"] = static_cast<double>(search.Results.ResultCount());
}
BENCHMARK_CAPTURE(BM_SearchNumber, H430, "H0430")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchNumber, G26, "G26")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchNumber, G3588, "G3588")->Unit(benchmark::kMillisecond);

// The pointer on the last word of Psalm 119:176 as the reading pane lays the
// chapter out: the walk up to the heading (176 verses), the word's numbers and
// their lexicon entries.
void BM_HoverLastVerseOfPsalm119(benchmark::State& bench) {
  if (Missing(bench)) return;
  std::vector<std::string> pane = {"Psalms - sl 119", ""};
  const std::string_view text = Data().Text.View();
  const std::size_t heading = text.find(">Psalms 119 ");
  std::size_t at = text.find('\n', heading) + 1;
  while (at < text.size() && text[at] != '>') {
    const std::size_t end = text.find('\r', at);
    pane.emplace_back(text.substr(at, end - at));
    at = end + 2;
  }
  const std::string& line = pane.back();
  const std::size_t offset = line.rfind(' ') + 2;  // inside the last word
  const auto above = [&pane](int k) -> std::optional<std::string> {
    const int index = static_cast<int>(pane.size()) - 1 - k;
    if (index < 0) return std::nullopt;
    return pane[static_cast<std::size_t>(index)];
  };
  const BookTables& books = BookTablesFor(Edition::KingJames);
  std::size_t numbers = 0;
  for (auto _ : bench) {
    const auto word = WordInPaneLine(line, offset, above, books);
    if (!word) {
      bench.SkipWithError("no verse under the pointer");
      return;
    }
    const auto found = Data().Tags->NumbersAt(word->Verse, word->Word);
    numbers = found.size();
    for (const StrongNumber number : found) {
      const auto& lexicon = number.Language == Lexicon::Hebrew ? Data().Hebrew : Data().Greek;
      if (lexicon) benchmark::DoNotOptimize(lexicon->Entry(number.Value));
    }
  }
  bench.counters["numbers"] = static_cast<double>(numbers);
  bench.counters["lines_up"] = static_cast<double>(pane.size());
}
BENCHMARK(BM_HoverLastVerseOfPsalm119)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
