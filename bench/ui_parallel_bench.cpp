// Editions side by side and the live count, as the reader meets them, offscreen,
// with three editions at hand (the imported King James and Spanish texts, and
// the King James laid out under the Portuguese book names in edition 1's
// place, since the build has no Portuguese text): a chapter shown in three
// columns, from Enter to the columns laid out and painted; a key typed in the
// search box to the count of every edition in the status bar, for one word and
// for three; and the memory the process holds over a thousand counts.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextEdit>
#include <cstdio>
#include <string>

#include "app/ui/main_window.h"
#include "bench_window.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"
#include "search/ui/search_strip.h"
#include "support/scripted_platform.h"

namespace {

using namespace lumeira;

using bench::ResidentMegabytes;

// The King James text with every chapter heading under its Portuguese name.
std::string UnderPortugueseNames(const std::string& english) {
  const BookTables& en = BookTablesFor(Edition::KingJames);
  const BookTables& pt = BookTablesFor(Edition::Portuguese);
  std::string out;
  out.reserve(english.size() + 4096);
  std::size_t at = 0;
  while (at < english.size()) {
    std::size_t end = english.find('\n', at);
    end = end == std::string::npos ? english.size() : end + 1;
    const std::string line = english.substr(at, end - at);
    at = end;
    const std::size_t lastSpace = line.rfind(' ', line.size() > 3 ? line.size() - 4 : 0);
    if (line.size() > 2 && line[0] == '>' && lastSpace != std::string::npos) {
      const int book = BookIndexByName(en, line.substr(1, lastSpace - 1));
      if (book >= 0) {
        out += ">" + pt.BookNames[static_cast<std::size_t>(book)] + line.substr(lastSpace);
        continue;
      }
    }
    out += line;
  }
  return out;
}

// The window with three editions at hand and all three side by side.
class Reader {
 public:
  Reader() {
    strip_ = dynamic_cast<SearchStrip*>(window_.Child<QWidget>("SearchStrip"));
    box_ = window_.Child<QLineEdit>("Edit1");
    pane_ = window_.Child<QTextEdit>("memoParalelo");
  }

  // A reference typed and Enter: the columns laid out and painted.
  void Open(const char* reference) {
    window_.PressEnter(QString::fromLatin1(reference));
    benchmark::DoNotOptimize(pane_->document()->size());
    pane_->viewport()->repaint();
  }
  // The box's text changed as a key changes it; returns once the status bar
  // shows the count.
  std::string Count(const QString& text) {
    box_->setText(text);
    while (strip_->Counting()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return window_.Window().StatusText(StatusPanel::Summary);
  }

 private:
  static bench::ScratchFiles Files() {
    std::string portuguese =
        UnderPortugueseNames(ReadWholeFile(bench::SourceFile("biblia_ing.dat")));
    Scramble(portuguese);
    return {.Written = {{"biblia_c.dat", portuguese},
                        {"langb.txt", "2\r\n"},
                        {"paralelo.txt", "1\r\n1\r\n2\r\n3\r\n"}}};
  }

  bench::BenchWindow window_{Files()};
  SearchStrip* strip_ = nullptr;
  QLineEdit* box_ = nullptr;
  QTextEdit* pane_ = nullptr;
};

Reader& SharedReader() {
  static Reader* reader = new Reader;
  return *reader;
}

// Runs first: a thousand counts, typed one word after another as a reader
// types them, and what the process holds before and after.
void BM_MemoryOverLiveCounts(benchmark::State& state) {
  Reader& reader = SharedReader();
  const char* words[] = {"love", "lov", "God", "world", "love/God", "light", "shepherd", "peace"};
  for (auto _ : state) {
    for (int i = 0; i < 50; ++i) reader.Count(QString::fromLatin1(words[i % 8]));
    const double before = ResidentMegabytes();
    for (int i = 0; i < 1000; ++i) reader.Count(QString::fromLatin1(words[i % 8]));
    const double after = ResidentMegabytes();
    state.counters["rss_before_MB"] = before;
    state.counters["rss_after_MB"] = after;
    state.counters["growth_MB"] = after - before;
  }
}
BENCHMARK(BM_MemoryOverLiveCounts)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LiveCount(benchmark::State& state, const char* first, const char* second) {
  Reader& reader = SharedReader();
  bool flip = false;
  std::string shown;
  for (auto _ : state) {
    // Two queries in turn, so that every key really changes the box.
    shown = reader.Count(QString::fromLatin1((flip = !flip) ? first : second));
  }
  std::fprintf(stderr, "%s -> %s\n", second, shown.c_str());
}
BENCHMARK_CAPTURE(BM_LiveCount, one_word, "love", "lovE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LiveCount, three_words, "love/God/world", "love/God/worlD")
    ->Unit(benchmark::kMillisecond);

void BM_ChapterInThreeColumns(benchmark::State& state, const char* reference) {
  Reader& reader = SharedReader();
  for (auto _ : state) reader.Open(reference);
}
BENCHMARK_CAPTURE(BM_ChapterInThreeColumns, john_3, "#jo 3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChapterInThreeColumns, psalm_119, "#sl 119")->Unit(benchmark::kMillisecond);

}  // namespace
