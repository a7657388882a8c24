// Speed of a whole-Bible import from each source format the importer reads:
// the King James text written by the benchmark as OSIS, USFX and Zefania XML,
// and the SWORD module itself. Each run reads the source, writes edition 1
// (the scrambled one), reads it back and checks it, as lumeira-import does;
// the SWORD module's Strong's numbers go to the edition's side file as well.
// The Strong's lexicons and a commentary are timed beside them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "importing/bible_builder.h"
#include "importing/book_ids.h"
#include "importing/edition_import.h"
#include "importing/study_import.h"
#include "importing/sword_modules.h"
#include "importing/sword_source.h"

namespace {

using namespace lumeira;
using namespace lumeira::ingest;

// USFM codes by book number, entry 0 for book 1: MAT stands at index 39 and is book 40.
// KingJamesAs looks a code up with Number - 1 and no check, so the 66 entries must keep this order
// and a number outside 1 to 66 would read outside the array.
const char* const kUsfm[] = {"GEN", "EXO", "LEV", "NUM", "DEU", "JOS", "JDG", "RUT", "1SA", "2SA",
                             "1KI", "2KI", "1CH", "2CH", "EZR", "NEH", "EST", "JOB", "PSA", "PRO",
                             "ECC", "SNG", "ISA", "JER", "LAM", "EZK", "DAN", "HOS", "JOL", "AMO",
                             "OBA", "JON", "MIC", "NAM", "HAB", "ZEP", "HAG", "ZEC", "MAL", "MAT",
                             "MRK", "LUK", "JHN", "ACT", "ROM", "1CO", "2CO", "GAL", "EPH", "PHP",
                             "COL", "1TH", "2TH", "1TI", "2TI", "TIT", "PHM", "HEB", "JAS", "1PE",
                             "2PE", "1JN", "2JN", "3JN", "JUD", "REV"};

// Makes verse text fit to stand between tags. One pass over the input means the ampersand of an
// entity just added is not escaped a second time. Quotes are left as they are, so the result suits
// element content and not an attribute value.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else {
      out += c;
    }
  }
  return out;
}

// The order matters: SourceFile uses the value as an index into its file names, with Osis 0, Usfx
// 1 and Zefania 2.
enum class Format { Osis, Usfx, Zefania };

// The King James text in a format, with a note in every tenth verse.
std::string KingJamesAs(Format format) {
  // The module is read into the same SourceBible structure whatever the format, so the three files
  // hold the same verses and differ only in markup.
  BibleBuilder builder;
  ReadSwordBible(kKjvModule, builder);
  const SourceBible bible = builder.Build();
  std::string xml = format == Format::Osis   ? "<osis><osisText>"
                    : format == Format::Usfx ? "<usfx>"
                                             : "<XMLBIBLE>";
  // Runs on through the whole Bible and is not reset by chapter or book, so a chapter of six
  // verses may get no note at all.
  int count = 0;
  for (const auto& book : bible.Books) {
    const std::string id(OsisIdOf(book.Number));
    if (format == Format::Osis) xml += "<div type=\"book\" osisID=\"" + id + "\">";
    if (format == Format::Usfx) xml += "<book id=\"" + std::string(kUsfm[book.Number - 1]) + "\">";
    if (format == Format::Zefania)
      xml += "<BIBLEBOOK bnumber=\"" + std::to_string(book.Number) + "\">";
    for (const auto& chapter : book.Chapters) {
      const std::string c = std::to_string(chapter.Number);
      if (format == Format::Osis) xml += "<chapter osisID=\"" + id + "." + c + "\">";
      // In USFX the chapter is an empty marker and not a container. The paragraph opened here is
      // what the end of the chapter closes.
      if (format == Format::Usfx) xml += "<c id=\"" + c + "\"/><p>";
      if (format == Format::Zefania) xml += "<CHAPTER cnumber=\"" + c + "\">";
      for (const auto& verse : chapter.Verses) {
        const std::string v = std::to_string(verse.Number);
        // Escaped before the note is added; the other way round, the note's own tags would turn
        // into plain text.
        std::string text = Escaped(verse.Text);
        // Counted before the test, so verses 10, 20, 30 and so on of the running count get the
        // note, not the first.
        if (++count % 10 == 0) {
          text += format == Format::Osis   ? "<note>a note</note>"
                  : format == Format::Usfx ? "<f caller=\"+\">a note</f>"
                                           : "<NOTE>a note</NOTE>";
        }
        if (format == Format::Osis) {
          xml += "<verse osisID=\"" + id + "." + c + "." + v + "\">" + text + "</verse>\n";
        }
        // The verse is bounded by two empty markers, v before the text and ve after it, where the
        // other two formats wrap it in an element.
        if (format == Format::Usfx) xml += "<v id=\"" + v + "\"/>" + text + "<ve/>\n";
        if (format == Format::Zefania) xml += "<VERS vnumber=\"" + v + "\">" + text + "</VERS>\n";
      }
      xml += format == Format::Osis ? "</chapter>" : format == Format::Usfx ? "</p>" : "</CHAPTER>";
    }
    xml += format == Format::Osis ? "</div>" : format == Format::Usfx ? "</book>" : "</BIBLEBOOK>";
  }
  return xml + (format == Format::Osis   ? "</osisText></osis>"
                : format == Format::Usfx ? "</usfx>"
                                         : "</XMLBIBLE>");
}

// The initializer runs once in a process, on the first call; later calls return the same folder
// with the files written so far.
const std::filesystem::path& WorkFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / "lumeira-import-bench";
    // Clears what an earlier run left. SourceFile keeps a file that exists, so without this a
    // source written by older code would be measured again.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

// Gives the path of the source in a format, writing it on the first request only. The library may
// call a benchmark function several times while it settles the number of iterations, and the later
// calls find the file ready.
std::string SourceFile(Format format) {
  const char* names[] = {"kjv-osis.xml", "kjv-usfx.xml", "bible.xml"};
  const auto path = WorkFolder() / names[static_cast<int>(format)];
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before an importer opens it.
  if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary) << KingJamesAs(format);
  return path.string();
}

// The source is a file path or a SWORD module name; both go to ImportEditionFrom in the same
// field. All iterations share one app folder, so from the second on an import meets the output of
// the one before.
void ImportWhole(benchmark::State& st, const std::string& source) {
  if (!SwordModuleInstalled(kKjvModule)) {
    st.SkipWithError("the King James SWORD module (sword-text-kjv) is not installed");
    return;
  }
  const std::string appDir = (WorkFolder() / "app").string() + "/";
  for (auto _ : st) {
    std::ostringstream report;
    ImportEditionFrom({Edition::Portuguese, source, "", appDir}, report);
    benchmark::DoNotOptimize(report);
  }
  // A module name normally matches no file in the working directory, and a directory has no single
  // size, so both count as 0. The tests come first because file_size throws on a missing path.
  st.counters["file_bytes"] =
      static_cast<double>(std::filesystem::exists(source) && !std::filesystem::is_directory(source)
                              ? std::filesystem::file_size(source)
                              : 0);
  // Looked up after the loop, so the counter shows what stands in the app folder then, or 0 when
  // there is no side file.
  const auto side = std::filesystem::path(appDir) / "biblia_c_strong.dat";
  st.counters["strong_side_bytes"] =
      static_cast<double>(std::filesystem::exists(side) ? std::filesystem::file_size(side) : 0);
}

// A lexicon or commentary module of sword_modules.txt, written as
// lumeira-import writes it.
void ImportStudy(benchmark::State& st, const char* module, ModuleKind kind) {
  if (!SwordModuleInstalled(module)) {
    st.SkipWithError((std::string("the SWORD module ") + module + " is not installed").c_str());
    return;
  }
  const std::string appDir = (WorkFolder() / "app").string() + "/";
  // Only the import and its report stream are timed; the module check and the folder are done
  // before the loop.
  for (auto _ : st) {
    std::ostringstream report;
    ImportStudyModuleFrom({module, "", appDir, kind}, report);
    benchmark::DoNotOptimize(report);
  }
}

void BM_ImportOsis(benchmark::State& st) {
  ImportWhole(st, SourceFile(Format::Osis));
}
void BM_ImportUsfx(benchmark::State& st) {
  ImportWhole(st, SourceFile(Format::Usfx));
}
void BM_ImportZefania(benchmark::State& st) {
  ImportWhole(st, SourceFile(Format::Zefania));
}
// Passes the module name where the others pass a file path, so no XML is generated for the source.
void BM_ImportSwordModule(benchmark::State& st) {
  ImportWhole(st, kKjvModule);
}
void BM_ImportHebrewLexicon(benchmark::State& st) {
  ImportStudy(st, kHebrewLexiconModule, ModuleKind::Lexicon);
}
void BM_ImportCommentaryMhcc(benchmark::State& st) {
  ImportStudy(st, "MHCC", ModuleKind::Commentary);
}

// Asks for at least two seconds of measuring, so the number of imports depends on how long one
// takes.
BENCHMARK(BM_ImportOsis)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ImportUsfx)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ImportZefania)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ImportSwordModule)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ImportHebrewLexicon)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ImportCommentaryMhcc)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
