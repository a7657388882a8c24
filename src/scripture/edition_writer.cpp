/*
 * Turns an imported Bible or dictionary into the bytes of a data file, and checks both the source
 * and the result. Text is first narrowed to Windows-1252 with its blanks collapsed, then loses the
 * bytes that the layout uses as markers, and is set into lines; scrambling comes last because it
 * depends on each byte's position. The reports passed along gather counts of what was replaced,
 * filled or dropped. CountLayout reads a laid-out text afresh, line by line, so its figures can be
 * held against the report.
 */
#include "scripture/edition_writer.h"

#include "base/parsing.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"
#include "scripture/layout_markers.h"

namespace lumeira {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Control bytes (NUL would end the text for the loader, CR and LF would end the
// line) and the no-break space all count as a blank.
bool IsBlank(unsigned char c) {
  return c <= 0x20 || c == 0x7F || c == 0xA0;
}

// Windows-1252 with whitespace runs collapsed to one space and trimmed.
std::string CollapsedCp1252(std::string_view utf8, MappingReport& mapping) {
  const std::string cp1252 = Utf8ToCp1252(utf8, &mapping);
  std::string out;
  out.reserve(cp1252.size());
  bool pendingBlank = false;
  for (const char c : cp1252) {
    if (IsBlank(static_cast<unsigned char>(c))) {
      // Leading blanks are dropped because out is still empty, and trailing ones because a pending
      // blank is written only before a next character: "  In  the " becomes "In the".
      pendingBlank = !out.empty();
      continue;
    }
    if (pendingBlank) out += ' ';
    pendingBlank = false;
    out += c;
  }
  return out;
}

const SourceBook* FindBook(const SourceBible& bible, int number) {
  for (const auto& book : bible.Books) {
    if (book.Number == number) return &book;
  }
  return nullptr;
}

bool HasChapter(const SourceBook& book, int number) {
  for (const auto& chapter : book.Chapters) {
    if (chapter.Number == number) return true;
  }
  return false;
}

// Leading decimal digits of a line followed by a blank: the verse number, or -1.
int VerseNumberOf(std::string_view line) {
  const LeadingInteger number = ReadLeadingInteger(line);
  // The blank is required, so "7 " with no text still counts as verse 7, while "7" and "7a" give
  // -1.
  if (number.Digits == 0 || number.End >= line.size() || line[number.End] != ' ' ||
      number.Value >= kSmallIntegerLimit) {
    return -1;
  }
  return number.Value;
}

}  // namespace

std::vector<MissingPart> FindMissingParts(const SourceBible& bible) {
  std::vector<MissingPart> missing;
  for (int book = 1; book <= kBookCount; ++book) {
    const SourceBook* found = FindBook(bible, book);
    if (found == nullptr || found->Chapters.empty()) {
      // Chapter 0 stands for the whole book, whose chapters are then not listed one by one.
      missing.push_back({book, 0});
      continue;
    }
    for (int chapter = 1; chapter <= kChapterCounts[book - 1]; ++chapter) {
      if (!HasChapter(*found, chapter)) missing.push_back({book, chapter});
    }
  }
  return missing;
}

std::vector<MissingPart> FindExtraChapters(const SourceBible& bible) {
  std::vector<MissingPart> extra;
  for (const auto& book : bible.Books) {
    // A number outside 1..66 has no entry in kChapterCounts to compare with.
    if (book.Number < 1 || book.Number > kBookCount) continue;
    for (const auto& chapter : book.Chapters) {
      if (chapter.Number > kChapterCounts[book.Number - 1]) {
        extra.push_back({book.Number, chapter.Number});
      }
    }
  }
  return extra;
}

std::string VerseLineText(std::string_view utf8, EditionReport& report) {
  std::string text = CollapsedCp1252(utf8, report.Mapping);
  // In the layout ">" opens a heading and "+" marks the New Testament, so neither may stay in a
  // verse. One byte replaces one byte, and the length holds.
  for (char& c : text) {
    if (c == '>') {
      c = kGreaterStandIn;
      ++report.GreaterReplaced;
    } else if (c == '+') {
      c = kPlusStandIn;
      ++report.PlusReplaced;
    }
  }
  return text;
}

std::string LayOutEdition(const SourceBible& bible, const std::vector<std::string>& bookNames,
                          EditionReport& report) {
  std::string out;
  // The KJV lays out to about 4.5 MB; reserving a little more than the verse
  // texts spares most reallocations.
  std::size_t estimate = 0;
  for (const auto& book : bible.Books) {
    for (const auto& chapter : book.Chapters) {
      // The 8 leaves room for the number, its blank and CR LF, which take 6 bytes for a
      // three-digit verse.
      for (const auto& verse : chapter.Verses) estimate += verse.Text.size() + 8;
    }
  }
  out.reserve(estimate + estimate / 16);

  bool markedNewTestament = false;
  for (const auto& book : bible.Books) {
    // Skipped ahead of the marker test, so a Matthew without chapters does not bring out the New
    // Testament marker; the next book that has some does.
    if (book.Chapters.empty()) continue;
    if (book.Number >= kFirstNewTestamentBook && !markedNewTestament) {
      // Right after the last Old-Testament line, so that the heading's ">"
      // lies within the reach the scanner allows.
      static_assert(1 + kCrLf.size() <= kNewTestamentHeadingReach);
      out += kNewTestamentMarker;
      out += kCrLf;
      markedNewTestament = true;
    }
    ++report.Books;
    // at() throws for a book number outside the name list, 0 included, where the cast wraps to a
    // huge index.
    const std::string& name = bookNames.at(static_cast<std::size_t>(book.Number - 1));
    for (const auto& chapter : book.Chapters) {
      out += '>';
      out += name;
      out += ' ';
      out += std::to_string(chapter.Number);
      out += ' ';
      out += kCrLf;
      ++report.Headings;
      int expected = 1;
      for (const auto& verse : chapter.Verses) {
        // The verse search relies on numbers rising by one: a number the
        // source skipped gets its empty line, and one that does not rise
        // cannot be placed at all.
        for (; expected < verse.Number; ++expected) {
          out += std::to_string(expected);
          out += ' ';
          out += kCrLf;
          ++report.VerseLines;
          ++report.EmptyVerses;
          ++report.FilledGaps;
        }
        if (verse.Number < expected) {
          ++report.DroppedVerses;
          continue;
        }
        const std::string text = VerseLineText(verse.Text, report);
        out += std::to_string(verse.Number);
        out += ' ';
        out += text;
        out += kCrLf;
        ++report.VerseLines;
        if (text.empty()) ++report.EmptyVerses;
        expected = verse.Number + 1;
      }
    }
  }
  // The closing line is written even when no book was laid out.
  out += '>';
  out += kCrLf;
  return out;
}

std::string EditionFileBytes(const SourceBible& bible, Edition edition, EditionReport& report) {
  std::string bytes = LayOutEdition(bible, BookTablesFor(edition).BookNames, report);
  if (edition == Edition::Portuguese) Scramble(bytes);
  return bytes;
}

LayoutCounts CountLayout(std::string_view text) {
  LayoutCounts counts;
  int expectedVerse = 1;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      // Reached only by a last line without CR LF; start then moves past the size and the loop
      // ends.
      counts.CrLfOnly = false;
      end = text.size();
    }
    const std::string_view line = text.substr(start, end - start);
    if (line.find('\n') != std::string_view::npos || line.find('\r') != std::string_view::npos) {
      counts.CrLfOnly = false;
    }
    for (const char c : line) {
      if (c == '>') ++counts.GreaterBytes;
      if (c == '+') ++counts.PlusBytes;
    }
    if (line == ">") {
      ++counts.ClosingMarkers;
    } else if (line == "+") {
      ++counts.NewTestamentMarkers;
    } else if (line.size() > 1 && line.front() == '>') {
      ++counts.Headings;
      expectedVerse = 1;
    } else if (const int number = VerseNumberOf(line); number >= 0) {
      ++counts.VerseLines;
      if (number != expectedVerse) ++counts.VersesOutOfStep;
      // Counting goes on from the number found, so one gap is counted once: in 1, 2, 5, 6 only the
      // 5 is out of step.
      expectedVerse = number + 1;
    } else {
      ++counts.OtherLines;
    }
    start = end + 2;
  }
  return counts;
}

std::string DictionaryFileBytes(const std::vector<SourceEntry>& entries, DictionaryReport& report) {
  std::string out;
  for (const auto& entry : entries) {
    std::string headword = CollapsedCp1252(entry.Headword, report.Mapping);
    if (headword.empty()) {
      ++report.SkippedEmptyHeadwords;
      continue;
    }
    for (char& c : headword) {
      // DictionaryHeadword cuts at the first "=", so the headword may hold none; the definition
      // keeps its own.
      if (c == '=') {
        c = kEqualsStandIn;
        ++report.EqualsReplaced;
      }
    }
    out += headword;
    // The blank is the one byte DictionaryHeadword takes off before the "=". A one-letter headword
    // with no definition makes a line of 5 bytes with its CR LF, just enough for SplitDictionary
    // to keep it at the end.
    out += " =";
    out += CollapsedCp1252(entry.Definition, report.Mapping);
    out += kCrLf;
    ++report.Entries;
  }
  // Done once over the finished text, since positions run on from line to line.
  Scramble(out);
  return out;
}

}  // namespace lumeira
