/*
 * Sets the same passage from several editions side by side. For each chapter of the span,
 * AlignPassage finds the chapter's text in every column, splits it into a title and numbered
 * verses, and emits rows whose cells follow the order of the columns. An empty optional marks what
 * an edition lacks, which keeps the columns in step when their verse numbering differs.
 */
#include "navigation/parallel_text.h"

#include <algorithm>
#include <map>

#include "base/parsing.h"
#include "scripture/layout_markers.h"

namespace lumeira {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A line without its CR LF.
std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  return line;
}

// One chapter of one edition: its title (text before verse 1) and verses.
struct ChapterLines {
  bool Present = false;
  std::optional<std::string> Title;
  std::map<int, std::string> Verses;
};

// Reads line by line: "16 Porque" starts verse 16, and an unnumbered line after it is joined on
// with a space. Text that comes before any verse becomes the title.
ChapterLines ReadChapter(std::string_view body, bool present) {
  ChapterLines chapter;
  chapter.Present = present;
  int lastVerse = -1;
  while (!body.empty()) {
    const std::size_t end = body.find('\n');
    const std::string_view line =
        WithoutLineEnd(body.substr(0, end == std::string_view::npos ? body.size() : end));
    body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
    const LeadingInteger number = ReadLeadingInteger(line);
    // Digits count as a verse number just when a space or the line's end follows, so text such as
    // "40x" stays text.
    const bool numbered =
        number.Digits > 0 && (number.End == line.size() || line[number.End] == ' ');
    std::string_view text = line;
    // When the number is the whole line, End + 1 lies past its end and substr would throw; min
    // gives an empty text instead.
    if (numbered) text = line.substr(std::min(line.size(), number.End + 1));
    if (numbered && number.Value > 0) {
      lastVerse = number.Value;
      // The cell is created even for a number without text, so that verse counts as present. A
      // repeated number adds to the same cell.
      std::string& cell = chapter.Verses[lastVerse];
      if (!cell.empty() && !text.empty()) cell += ' ';
      cell += text;
      continue;
    }
    // Skips blank lines, but a lone "0" before the first verse goes on and gives a title that is
    // present and empty.
    if (text.empty() && !numbered) continue;
    // Verse 0, or a line before any verse without a number: the title. A line
    // without a number after a verse goes on with that verse.
    if (lastVerse > 0) {
      std::string& cell = chapter.Verses[lastVerse];
      if (!cell.empty()) cell += ' ';
      cell += text;
    } else {
      if (!chapter.Title) chapter.Title.emplace();
      if (!chapter.Title->empty() && !text.empty()) *chapter.Title += ' ';
      *chapter.Title += text;
    }
  }
  return chapter;
}

// The pointer leads into the source's own tables and lasts no longer than they do. Null covers
// both a source without tables and an index outside them.
const std::string* BookNameOf(const ParallelSource& source, int bookIndex) {
  if (source.Books == nullptr || bookIndex < 0 ||
      bookIndex >= static_cast<int>(source.Books->BookNames.size())) {
    return nullptr;
  }
  return &source.Books->BookNames[static_cast<std::size_t>(bookIndex)];
}

}  // namespace

PassageSpan ChapterSpan(int bookIndex, int chapter) {
  return {bookIndex, chapter, 0, chapter, 0};
}

// Verse 0 leaves that side open. "3.16" gives 16 to 16, "3.16-18" gives 16 to 18, and chapter 3
// verse 16 to chapter 5 verse 2 gives chapters 3 to 5 with verse 2 as the limit in the last. An
// end chapter not after the first is ignored.
PassageSpan SpanOfReference(const ReferenceParts& parts, int bookIndex) {
  PassageSpan span;
  span.BookIndex = bookIndex;
  span.FirstChapter = std::max(1, parts.FromChapter);
  span.FirstVerse = parts.FromVerse;
  span.LastChapter = span.FirstChapter;
  if (parts.ToChapter > span.FirstChapter) {
    span.LastChapter = parts.ToChapter;
    span.LastVerse = parts.ToChapterVerse;
  } else if (parts.ToVerse > 0) {
    span.LastVerse = parts.ToVerse;
  } else if (parts.FromVerse > 0) {
    span.LastVerse = parts.FromVerse;  // one verse
  }
  return span;
}

// Returns a view into text, valid as long as text is. A chapter that isn't found gives a view with
// null data, while one with an empty body points into text; AlignPassage relies on that
// difference.
std::string_view ChapterBody(std::string_view text, std::string_view bookName, int chapter) {
  std::string needle;
  needle.reserve(bookName.size() + 8);
  needle += kHeadingMarker;
  needle += bookName;
  needle += ' ';
  needle += std::to_string(chapter);
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(needle, from);
    if (at == std::string_view::npos) return {};
    // Moves past this hit, so that a rejected match doesn't turn up again in the next search.
    from = at + 1;
    const std::size_t after = at + needle.size();
    // A heading starts a line, and "Salmos 1" is not the start of "Salmos 10".
    if (at > 0 && text[at - 1] != '\n') continue;
    if (after < text.size() && IsDigit(text[after])) continue;
    const std::size_t lineEnd = text.find('\n', after);
    if (lineEnd == std::string_view::npos) return {};
    const std::size_t bodyStart = lineEnd + 1;
    std::size_t bodyEnd = bodyStart;
    while (bodyEnd < text.size()) {
      const char c = text[bodyEnd];
      // Tested at the first character of each line, so a marker further along a line doesn't end
      // the chapter.
      if (c == kHeadingMarker || c == kNewTestamentMarker) break;
      const std::size_t next = text.find('\n', bodyEnd);
      bodyEnd = next == std::string_view::npos ? text.size() : next + 1;
    }
    return text.substr(bodyStart, bodyEnd - bodyStart);
  }
}

std::vector<ParallelRow> AlignPassage(const std::vector<ParallelSource>& columns,
                                      const PassageSpan& span) {
  std::vector<ParallelRow> rows;
  const std::size_t width = columns.size();
  for (int chapter = span.FirstChapter; chapter <= span.LastChapter; ++chapter) {
    // The verse limits hold in the end chapters alone: from 3.16 to 5.2, chapter 3 starts at 16,
    // chapter 4 is whole and chapter 5 stops at 2.
    const int firstVerse = chapter == span.FirstChapter ? span.FirstVerse : 0;
    const int lastVerse = chapter == span.LastChapter ? span.LastVerse : 0;

    std::vector<ChapterLines> chapters;
    chapters.reserve(width);
    ParallelRow heading;
    heading.RowKind = ParallelRow::Kind::ChapterHeading;
    heading.Chapter = chapter;
    for (const ParallelSource& source : columns) {
      const std::string* name = BookNameOf(source, span.BookIndex);
      const std::string_view body =
          name != nullptr ? ChapterBody(source.Text, *name, chapter) : std::string_view();
      // Tests data() and not empty(), so a heading with no text under it still counts as a chapter
      // the edition has.
      const bool present = name != nullptr && body.data() != nullptr;
      chapters.push_back(ReadChapter(body, present));
      if (present) {
        heading.Cells.emplace_back(*name + " " + std::to_string(chapter));
      } else {
        heading.Cells.emplace_back();
      }
    }
    rows.push_back(std::move(heading));

    // A title belongs with the whole chapter or with a passage from its start.
    if (firstVerse <= 1) {
      ParallelRow title;
      title.RowKind = ParallelRow::Kind::Title;
      title.Chapter = chapter;
      bool any = false;
      for (ChapterLines& lines : chapters) {
        any = any || lines.Title.has_value();
        title.Cells.push_back(std::move(lines.Title));
      }
      // Left out when no column has a title, so no blank row appears.
      if (any) rows.push_back(std::move(title));
    }

    // Every verse number any column has, in rising order.
    std::vector<int> numbers;
    for (const ChapterLines& lines : chapters) {
      for (const auto& [number, text] : lines.Verses) numbers.push_back(number);
    }
    // The columns' numbers were appended one after another, and unique removes just adjacent
    // repeats, so sorting must come first. Columns with 1, 2, 3 and 1, 3, 4 give 1, 2, 3, 4. The
    // break below relies on this order too.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (const int number : numbers) {
      if (firstVerse > 0 && number < firstVerse) continue;
      if (lastVerse > 0 && number > lastVerse) break;
      ParallelRow row;
      row.Chapter = chapter;
      row.Verse = number;
      for (ChapterLines& lines : chapters) {
        const auto found = lines.Verses.find(number);
        if (found == lines.Verses.end()) {
          row.Cells.emplace_back();
        } else {
          // The text can be moved out because each number occurs once in the list, so no later row
          // asks for it again.
          row.Cells.emplace_back(std::move(found->second));
        }
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// Each cell is preceded by a tab, and just verse rows put a number before the first one, so
// headings and titles line up with the verses. A missing cell and an empty one look the same here.
std::string ParallelPlainText(const std::vector<ParallelRow>& rows) {
  std::string out;
  for (const ParallelRow& row : rows) {
    if (row.RowKind == ParallelRow::Kind::Verse) out += std::to_string(row.Verse);
    for (const auto& cell : row.Cells) {
      out += '\t';
      if (cell) out += *cell;
    }
    out += '\n';
  }
  return out;
}

}  // namespace lumeira
