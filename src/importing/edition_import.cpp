/*
 * Makes the program's Bible editions and its dictionary from sources and reports each step to a
 * stream. ImportEdition reads the source into a BibleBuilder, refuses what is damaged or
 * incomplete, warns about lesser oddities, builds the whole file in memory, and writes it by way
 * of a checked temporary file. The Strong's side file and the keeping of a downloaded module come
 * after that, since both belong to an edition that has been accepted. Failures leave as
 * exceptions, and those raised before the write leave the earlier edition in place.
 */
#include "importing/edition_import.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/parsing.h"
#include "importing/bible_builder.h"
#include "importing/bible_source.h"
#include "importing/book_ids.h"
#include "importing/report_text.h"
#include "importing/source_checks.h"
#include "importing/strong_tags.h"
#include "importing/sword_archive.h"
#include "importing/sword_modules.h"
#include "importing/sword_repository.h"
#include "importing/sword_source.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"
#include "scripture/edition_writer.h"
#include "scripture/layout_markers.h"
#include "strongs/strong_tags.h"
#include "strongs/verse_words.h"

namespace lumeira::ingest {

namespace {

// An empty folder gives the bare file name; adding a slash there would make a path from the root
// of the file system.
std::string JoinPath(const std::string& dir, std::string_view file) {
  if (dir.empty() || dir.back() == '/') return dir + std::string(file);
  return dir + "/" + std::string(file);
}

// Chapter 0 stands for a whole missing book. At most 40 parts are named: of 43, the text ends in
// "and 3 more".
std::string DescribeParts(const std::vector<MissingPart>& parts) {
  constexpr std::size_t kShown = 40;
  std::string text;
  for (std::size_t i = 0; i < parts.size() && i < kShown; ++i) {
    if (i > 0) text += ", ";
    text += EnglishName(parts[i].Book);
    if (parts[i].Chapter == 0) {
      text += " (";
      text += OsisIdOf(parts[i].Book);
      text += ", the whole book)";
    } else {
      text += ' ';
      text += std::to_string(parts[i].Chapter);
    }
  }
  if (parts.size() > kShown) text += " and " + Grouped(parts.size() - kShown) + " more";
  return text;
}

// "U+2019 ’ -> ' ×1,234", most frequent first.
std::string DescribeMapping(const MappingReport& mapping) {
  if (mapping.Replaced.empty()) return "none";
  // Copied into a vector because the order by count is needed only here; kinds with equal counts
  // keep the order they had.
  std::vector<std::pair<char32_t, std::size_t>> byCount(mapping.Replaced.begin(),
                                                        mapping.Replaced.end());
  std::stable_sort(byCount.begin(), byCount.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  constexpr std::size_t kShown = 10;
  std::string text = Grouped(mapping.Total()) + " (";
  for (std::size_t i = 0; i < byCount.size() && i < kShown; ++i) {
    const char32_t cp = byCount[i].first;
    char code[16];
    // Four digits at least, more when the code point needs them; "U+" and eight digits still fit
    // the buffer.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    // The character itself and what it became, both shown as UTF-8.
    std::string utf8;
    AppendUtf8(utf8, cp);
    // Printed by itself, a combining mark would attach to the character before it, so it is
    // described in words and shown as becoming nothing.
    const bool combining = cp >= 0x0300 && cp <= 0x036F;
    if (i > 0) text += ", ";
    text += code;
    // The replacement is worked out again by converting the character to Windows-1252 and back.
    text += combining ? " (combining mark) -> \"\""
                      : " " + utf8 + " -> \"" + Cp1252ToUtf8(Utf8ToCp1252(utf8)) + "\"";
    text += " x" + Grouped(byCount[i].second);
  }
  if (byCount.size() > kShown) text += ", " + Grouped(byCount.size() - kShown) + " more kinds";
  return text + ")";
}

// Up to kShown items of a list, then how many more there are.
template <typename Item, typename Describe>
std::string ListSome(const std::vector<Item>& items, std::size_t total, const Describe& describe,
                     const char* separator = ", ") {
  // The total can exceed the size of the list, since the builder counts all problems but keeps
  // only the first ones. With 25 items and a total of 1,000, 20 are shown and 980 are given as
  // more.
  constexpr std::size_t kShown = 20;
  std::string text;
  for (std::size_t i = 0; i < items.size() && i < kShown; ++i) {
    if (i > 0) text += separator;
    text += describe(items[i]);
  }
  const std::size_t shown = std::min(items.size(), kShown);
  if (total > shown) text += std::string(separator) + "and " + Grouped(total - shown) + " more";
  return text;
}

// A source with any of these would give an edition that says something the
// source does not: refused before anything is written.
void RefuseProblems(const BibleBuilder& builder, const std::string& description,
                    const std::string& path) {
  // Asks the count, which covers the problems that were not kept as well.
  if (builder.ProblemCount() == 0) return;
  throw LumeiraError(description + " cannot be imported as it stands (" +
                     Grouped(builder.ProblemCount()) +
                     (builder.ProblemCount() == 1 ? " problem" : " problems") + "):\n  " +
                     ListSome(
                         builder.Problems(), builder.ProblemCount(),
                         [](const SourceProblem& p) {
                           return PlaceOf(p.Book, p.Chapter, p.Verse) + ": " + p.What;
                         },
                         "\n  ") +
                     "\nNothing was written to " + path + ".");
}

// Skipped numbers and short chapters do not stop an import, because the edition can still be
// written; the reader of the report has to judge them. Nothing is printed when there are none.
void WarnAboutNumbering(const SourceBible& bible, std::ostream& out) {
  if (const auto gaps = FindVerseGaps(bible); !gaps.empty()) {
    out << "  warning: verse numbers the source skips (each written as an empty line): "
        << ListSome(gaps, gaps.size(),
                    [](const VerseGap& g) {
                      // Both ends belong to the gap: verses 5 to 7 make a size of 3 and the ending
                      // "-7 (3 verses)", while a single verse gets no range.
                      const int size = g.Last - g.First + 1;
                      std::string place = PlaceOf(g.Book, g.Chapter, g.First);
                      if (size > 1) place.append(1, '-').append(std::to_string(g.Last));
                      place.append(" (").append(std::to_string(size));
                      return place.append(size == 1 ? " verse)" : " verses)");
                    })
        << "\n";
  }
  if (const auto shortOnes = FindShortChapters(bible); !shortOnes.empty()) {
    out << "  warning: chapters with fewer verses than the King James versification has "
           "(editions differ a little here): "
        << ListSome(shortOnes, shortOnes.size(),
                    [](const ShortChapter& c) {
                      return EnglishName(c.Book) + " " + std::to_string(c.Chapter) + " (" +
                             std::to_string(c.Verses) + " of " + std::to_string(c.Expected) + ")";
                    })
        << "\n";
  }
}

// The steady clock is used because a change of the system time cannot bend the duration.
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Thrown from within the checks that run before a temporary file takes its final name; path is
// that final name, the one the reader knows.
[[noreturn]] void CheckFailed(const std::string& path, const std::string& what) {
  throw LumeiraError("Check of " + path + " failed: " + what +
                     ". The file written is not usable and was not kept; please report this.");
}

// Reads back a Bible file just written (under the name `written`, to become
// `path`) and compares its layout with what the writer reported, so that a file
// the program cannot read never passes.
void CheckEditionFile(const std::string& written, const std::string& path, Edition edition,
                      const EditionReport& report) {
  std::string text = ReadWholeFile(written);
  // Only the Portuguese edition is scrambled on disk, and the markers can be counted only in plain
  // text.
  if (edition == Edition::Portuguese) Descramble(text);
  const LayoutCounts counts = CountLayout(text);
  // The first test that fails throws, so one message names one fault of the file.
  const auto expect = [&](bool ok, const std::string& what) {
    if (!ok) CheckFailed(path, what);
  };
  expect(counts.CrLfOnly, "a line does not end with CR LF");
  expect(counts.Headings == report.Headings, std::to_string(counts.Headings) +
                                                 " headings read back, " +
                                                 std::to_string(report.Headings) + " written");
  expect(counts.VerseLines == report.VerseLines,
         std::to_string(counts.VerseLines) + " verse lines read back, " +
             std::to_string(report.VerseLines) + " written");
  // A ">" inside a verse would pass for a heading, so the bytes are counted apart from the heading
  // lines: 1,200 headings must go with 1,201 bytes.
  expect(counts.GreaterBytes == static_cast<std::size_t>(report.Headings) + 1,
         std::to_string(counts.GreaterBytes) +
             " \">\" in the text, expected one per heading "
             "and the closing one");
  // Both counts are needed: together they show that the single "+" of the file is the marker line
  // and does not stand within a verse.
  expect(counts.PlusBytes == 1 && counts.NewTestamentMarkers == 1,
         std::to_string(counts.PlusBytes) + " \"+\" in the text, expected exactly one line \"+\"");
  expect(counts.ClosingMarkers == 1, "no closing \">\" line");
  expect(counts.OtherLines == 0, std::to_string(counts.OtherLines) + " lines of no known kind");
  expect(counts.VersesOutOfStep == 0,
         std::to_string(counts.VersesOutOfStep) + " verse numbers that do not rise by one");
  // The scanner's rule: a New-Testament search starts at this heading.
  const std::size_t start = NewTestamentScanStart(text);
  // The size is compared first, so that text[start] is read only at a valid position.
  expect(start < text.size() && text[start] == kHeadingMarker,
         "the first New-Testament heading is not within " +
             std::to_string(kNewTestamentHeadingReach) + " bytes after the \"+\"");
}

// The side file of an edition whose source tagged its words with Strong's
// numbers: one line per tagged verse, in the order of the edition. A verse
// whose spans would reach past its words as the edition holds them (which
// the tags' own counting rules out) is left out and counted, never written
// wrong. An ASCII verse is written as it stands, its words those the tags
// were counted in, so only the others are laid out again to be counted.
std::string StrongSideFileBytes(const SourceBible& bible, const BibleBuilder& builder,
                                std::size_t& versesWritten, std::size_t& versesLeftOut) {
  // The edition leads and the spans are looked up, so tags of a verse that the edition lacks are
  // passed over.
  const auto& spans = builder.StrongSpans();
  std::string bytes(kStrongSideFirstLine);
  bytes += "\r\n";
  // Receives what VerseLineText reports, so that laying a verse out again does not disturb the
  // counts of the edition's own report.
  EditionReport scratch;
  for (const SourceBook& book : bible.Books) {
    for (const SourceChapter& chapter : book.Chapters) {
      for (const SourceVerse& verse : chapter.Verses) {
        const auto found =
            spans.find(BibleBuilder::VersePlace{book.Number, chapter.Number, verse.Number});
        if (found == spans.end()) continue;
        const std::string& line = found->second;
        // The last span's last word is the highest word number of the line.
        const std::size_t lastSpan = line.rfind(' ') + 1;
        // In "1-2:x 5-7:y" the last span starts at 6, its dash is at 7 and its colon at 9, so the
        // number after the dash, 7, is the last word. For "5:y" no dash comes before the colon and
        // the word is 5. A line with one span has no blank: rfind gives npos, and adding 1 wraps
        // to 0.
        const std::size_t colon = line.find(':', lastSpan);
        const std::size_t dash = line.find('-', lastSpan);
        const std::size_t lastWord = static_cast<std::size_t>(
            LeadingNumber(std::string_view(line).substr(dash < colon ? dash + 1 : lastSpan)));
        // Where char is signed, bytes from 0x80 up are negative and would pass as ASCII without
        // the cast.
        const bool ascii = std::all_of(verse.Text.begin(), verse.Text.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        // The words are counted in the line as the edition writes it, where mapped characters may
        // have changed how it divides. A last word of 7 against a line of 6 words leaves the verse
        // out.
        if (!ascii && lastWord > VerseWords(VerseLineText(verse.Text, scratch)).size()) {
          ++versesLeftOut;
          continue;
        }
        bytes += std::to_string(book.Number) + ' ' + std::to_string(chapter.Number) + ' ' +
                 std::to_string(verse.Number) + ' ' + line + "\r\n";
        ++versesWritten;
      }
    }
  }
  return bytes;
}

// Writes the Strong's side file of an edition, or removes the one an earlier
// import left when this source tags no word.
void WriteStrongSideFile(const SourceBible& bible, const BibleBuilder& builder,
                         const std::string& folder, const std::string& editionFile,
                         std::ostream& out) {
  const std::string path = JoinPath(folder, StrongTags::SideFileName(editionFile));
  // A side file from an earlier import counts the words of another text, so it must not stay
  // beside the new edition.
  if (builder.StrongSpans().empty()) {
    std::error_code ec;
    // False both when there was no file and when removing failed, so the report speaks only of a
    // file that is really gone.
    if (std::filesystem::remove(path, ec)) {
      out << "  no Strong's numbers in this source: " << path << " of an earlier import removed\n";
    }
    return;
  }
  std::size_t written = 0;
  std::size_t leftOut = 0;
  const std::string bytes = StrongSideFileBytes(bible, builder, written, leftOut);
  WriteFileAtomic(path, bytes, [&](const std::string& file) {
    const std::string back = ReadWholeFile(file);
    const auto lines = static_cast<std::size_t>(std::count(back.begin(), back.end(), '\n'));
    // Each line ends in CR LF, so counting line feeds counts lines: the first line and one for
    // each verse, 4 for 3 verses.
    if (!back.starts_with(kStrongSideFirstLine) || lines != written + 1) {
      CheckFailed(path, Grouped(lines) + " lines read back, " + Grouped(written + 1) + " written");
    }
  });
  // Counted while the source was read, so the spans of verses left out here are still included.
  const StrongTagCounts& counts = builder.StrongCounts();
  out << "  Strong's numbers: " << path << ", " << Grouped(bytes.size()) << " bytes, "
      << Grouped(written) << " verses, " << Grouped(counts.Spans) << " tagged words or phrases";
  if (counts.Dropped > 0)
    out << " (" << Grouped(counts.Dropped) << " tags without a word left out)";
  out << "\n";
  if (leftOut > 0) {
    out << "  warning: " << Grouped(leftOut)
        << " verses whose tags did not fit their words were left out of the Strong's numbers\n";
  }
}

// Works only at the points where it is called. ImportEdition calls it for the last time just
// before writing, so a later request to stop does not part the edition from its side file.
void CheckCancel(const RepositoryOptions& options) {
  if (options.Cancel != nullptr && options.Cancel->load()) throw ImportCancelled();
}

// With a repository given, source is the name of a module in it; without one, source is whatever
// ReadBibleSource accepts. The defaults serve callers that neither download nor cancel.
void ImportEdition(Edition edition, const std::string& source, const std::string& appDir,
                   std::ostream& out, const RepositoryOptions& options = {},
                   const std::string& repository = {}) {
  const auto start = std::chrono::steady_clock::now();
  const std::string folder = ImportedEditionFolder(appDir);
  const std::string fileName(EditionFileName(edition));
  const std::string path = JoinPath(folder, fileName);
  BibleBuilder builder;
  std::string description;
  // A module from a repository is downloaded into a folder of its own, read
  // from there, and kept only once the edition is written.
  std::unique_ptr<ScratchFolder> downloaded;
  // Covers reading alone, so the added sentence is true: nothing has been written to path yet.
  // What is no LumeiraError passes through unchanged.
  try {
    if (!repository.empty()) {
      const std::string modules = DownloadedModulesFolder(appDir);
      CreateFolders(modules);
      // Held outside the try block because the folder is needed again at the end, when
      // KeepModuleIn takes the module from it.
      downloaded = DownloadModule(repository, source, modules, options);
      description = ReadSwordFolderBible(downloaded->Path(), builder, source) + " (downloaded)";
      description = "SWORD repository " + repository + ": " + description;
    } else {
      description = ReadBibleSource(source, builder);
    }
  } catch (const LumeiraError& e) {
    std::string message = e.what();
    // Keeps the added sentence apart from a message without a full stop, and avoids two stops
    // after one that has it.
    if (!message.ends_with('.')) message += '.';
    throw LumeiraError(message + " Nothing was written to " + path + ".");
  }
  CheckCancel(options);
  out << fileName << ": edition " << EditionNumber(edition) << " from " << description << "\n";
  RefuseProblems(builder, description, path);
  // Books outside the 66 are reported and do not refuse the source; the set gives each id once, in
  // sorted order.
  if (!builder.SkippedBooks().empty()) {
    std::string ids;
    for (const auto& id : builder.SkippedBooks()) ids += (ids.empty() ? "" : ", ") + id;
    out << "  left out, not among the 66 books: " << ids << "\n";
  }
  const SourceBible bible = builder.Build();
  // Missing books or chapters refuse the source, whereas the extra chapters below only bring a
  // warning.
  if (const auto missing = FindMissingParts(bible); !missing.empty()) {
    throw LumeiraError(description + " lacks what a complete Bible of 66 books needs (" +
                       Grouped(missing.size()) + " missing): " + DescribeParts(missing) +
                       ". Nothing was written to " + path + ".");
  }
  if (const auto extra = FindExtraChapters(bible); !extra.empty()) {
    out << "  warning: chapters beyond the program's chapter counts (written, but the "
           "chapter strip does not step to them): "
        << DescribeParts(extra) << "\n";
  }
  WarnAboutNumbering(bible, out);

  EditionReport report;
  // Fills report along with the bytes. The check after writing and the lines of the report below
  // rest on these counts, so the same object has to be used throughout.
  const std::string bytes = EditionFileBytes(bible, edition, report);
  // The last chance to stop: no folder or edition file has been made so far.
  CheckCancel(options);
  CreateFolders(folder);
  // The file is checked under its temporary name, so that a file that fails
  // never replaces the old one and a concurrent import cannot swap it meanwhile.
  WriteFileAtomic(path, bytes, [&](const std::string& written) {
    CheckEditionFile(written, path, edition, report);
  });

  out << "  written: " << path << ", " << Grouped(bytes.size()) << " bytes"
      << (edition == Edition::Portuguese ? " (scrambled)" : "") << "\n";
  out << "  " << report.Books << " books, " << Grouped(report.Headings) << " headings, "
      << Grouped(report.VerseLines) << " verse lines (" << Grouped(report.EmptyVerses)
      << " empty, of which " << Grouped(report.FilledGaps)
      << " fill gaps in the source's verse numbers)\n";
  if (report.DroppedVerses > 0) {
    out << "  warning: " << report.DroppedVerses
        << " verses whose numbers did not rise were not written\n";
  }
  if (builder.StrayMarkersRemoved() > 0) {
    out << "  stray USFM markers removed from the source's text: "
        << Grouped(builder.StrayMarkersRemoved()) << "\n";
  }
  out << "  characters mapped to a nearest form: " << DescribeMapping(report.Mapping) << "\n";
  out << "  \">\" replaced by \"" << Cp1252ToUtf8(std::string(1, kGreaterStandIn))
      << "\": " << Grouped(report.GreaterReplaced) << ", \"+\" replaced by \""
      << Cp1252ToUtf8(std::string(1, kPlusStandIn)) << "\": " << Grouped(report.PlusReplaced)
      << "\n";
  out << "  checked: " << Grouped(static_cast<std::size_t>(report.Headings) + 1)
      << " \">\" (headings and the closing line), one \"+\" line; "
      << SecondsText(SecondsSince(start)) << "\n";
  // Waits until the edition has passed its check, because the word numbers refer to its verses; a
  // refused edition must not replace the side file of the old one.
  WriteStrongSideFile(bible, builder, folder, fileName, out);
  // Null unless a module was downloaded. A module is kept only here, so one whose edition was
  // refused does not get among the kept ones.
  if (downloaded) {
    const std::string modules = DownloadedModulesFolder(appDir);
    KeepModuleIn(*downloaded, source, modules);
    out << "  module " << source << " kept in " << modules << "\n";
  }
}

// Takes the same course as an edition: all bytes are built first, then written under a temporary
// name and read back before they replace the old file.
void ImportDictionary(const std::string& moduleName, const std::string& appDir, std::ostream& out) {
  const auto start = std::chrono::steady_clock::now();
  const std::string path = JoinPath(appDir, kDictionaryFile);
  std::string description;
  const std::vector<SourceEntry> entries = ReadSwordDictionary(moduleName, description);
  out << kDictionaryFile << ": dictionary from " << description << "\n";

  DictionaryReport report;
  const std::string bytes = DictionaryFileBytes(entries, report);
  CreateFolders(appDir);
  WriteFileAtomic(path, bytes, [&](const std::string& written) {
    std::string text = ReadWholeFile(written);
    // The dictionary is always scrambled on disk, so it must be restored before it can be split
    // into lines.
    Descramble(text);
    const std::vector<std::string> lines = SplitDictionary(text);
    // An entry that holds a line break, or one that got lost, would show as a difference between
    // the two counts.
    if (lines.size() != report.Entries) {
      CheckFailed(path, Grouped(lines.size()) + " lines read back, " + Grouped(report.Entries) +
                            " entries written");
    }
    for (const auto& line : lines) {
      // Entries with an empty headword are left out when the bytes are built, so meeting one here
      // means the file does not read back as it was written.
      if (DictionaryHeadword(line).empty()) CheckFailed(path, "an entry without a headword");
    }
  });

  out << "  written: " << path << ", " << Grouped(bytes.size()) << " bytes (scrambled)\n";
  out << "  " << Grouped(report.Entries) << " entries (" << Grouped(report.SkippedEmptyHeadwords)
      << " left out for an empty headword; " << Grouped(report.EqualsReplaced)
      << " \"=\" in headwords replaced by \"" << kEqualsStandIn << "\")\n";
  out << "  characters mapped to a nearest form: " << DescribeMapping(report.Mapping) << "\n";
  out << "  checked: every line read back has a headword; " << SecondsText(SecondsSince(start))
      << "\n";
}

}  // namespace

// The one place that decides where editions go; the folder for downloaded modules is derived from
// it and follows a change made here.
std::string ImportedEditionFolder(const std::string& appDir) {
  return appDir;
}

// For "/opt/app" the folder is "/opt/app/sword".
std::string DownloadedModulesFolder(const std::string& appDir) {
  return JoinPath(ImportedEditionFolder(appDir), "sword");
}

void ImportEditionFrom(const EditionImport& job, std::ostream& out,
                       const RepositoryOptions& options) {
  // The repository goes last, after the options; when it is empty, the source is read directly.
  ImportEdition(job.Target, job.Source, job.AppDir, out, options, job.Repository);
}

void ImportUsualModules(const std::string& appDir, std::ostream& out) {
  // Say every missing module at once, before anything is written.
  std::string missing;
  for (const SwordModule& row : kSwordModules) {
    // Only required modules can stop the run; a row that is not required is passed over, installed
    // or not.
    if (!row.Required || SwordModuleInstalled(row.Name)) continue;
    missing += std::string(missing.empty() ? "" : "; ") + row.Name + " (Debian package " +
               row.Package + ")";
  }
  if (!missing.empty()) {
    throw LumeiraError("SWORD modules not installed: " + missing +
                       ". Install them with apt-get install and run again.");
  }
  // The three run one after another and a failure ends the run, with the files of those before it
  // already in place.
  ImportEdition(Edition::KingJames, kKjvModule, appDir, out);
  ImportEdition(Edition::Spanish, kSpanishModule, appDir, out);
  ImportDictionary(kDictionaryModule, appDir, out);
}

// Any edition but the Spanish one gets the King James module, the Portuguese included.
const char* UsualModuleOf(Edition edition) {
  return edition == Edition::Spanish ? kSpanishModule : kKjvModule;
}

// One decimal, so 12.34 gives "12.3 s"; snprintf keeps the text within the buffer for any value.
std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", seconds);
  return text;
}

}  // namespace lumeira::ingest
