/*
 * Turns the text of the reading pane back into numbered verses and joins a range of them into one
 * block headed by its reference. ReadPaneVerses walks the lines once from the top, carrying the
 * current book and chapter down from headings and result rows to the verse lines.
 * CopyVersesWithReference has it read every line and not just the chosen ones, because the heading
 * that names a verse's chapter may stand above the range.
 */
#include "navigation/verse_copy.h"

#include "base/cp1252.h"
#include "base/parsing.h"
#include "navigation/reference.h"

namespace lumeira {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The book whose name the text starts with, followed by `after`; the longest
// name wins, so a name that begins another never takes its place.
int BookAtStart(std::string_view text, const BookTables& books, char after, std::size_t* length) {
  int found = -1;
  std::size_t best = 0;
  for (int i = 0; i < static_cast<int>(books.BookNames.size()); ++i) {
    const std::string& name = books.BookNames[static_cast<std::size_t>(i)];
    // The text must be longer than the name, or reading the character after the name would run
    // past its end.
    if (name.size() <= best || text.size() <= name.size()) continue;
    if (text.compare(0, name.size(), name) == 0 && text[name.size()] == after) {
      found = i;
      best = name.size();
    }
  }
  if (length != nullptr) *length = best;
  return found;
}

std::string ChapterVerse(int chapter, int verse) {
  return std::to_string(chapter) + "." + std::to_string(verse);
}

// The index is not checked. Callers take it from entries with a Verse above 0, which are stored
// only once a book is known.
std::string NameOf(const BookTables& books, int index) {
  return books.BookNames[static_cast<std::size_t>(index)];
}

}  // namespace

std::vector<PaneVerse> ReadPaneVerses(const std::vector<std::string>& lines,
                                      const BookTables& books) {
  // One entry per line, so verses[i] belongs to lines[i]; headings, result rows and blank lines
  // keep Verse 0.
  std::vector<PaneVerse> verses(lines.size());
  int book = -1;
  int chapter = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    if (IsDigit(line[0])) {
      const LeadingInteger number = ReadLeadingInteger(line);
      const std::size_t end = number.End;
      if (end < line.size() && line[end] == '-') {
        // A result row: "07-João 3.16 [2]".
        std::size_t nameLength = 0;
        const std::string_view rest = std::string_view(line).substr(end + 1);
        const int rowBook = BookAtStart(rest, books, ' ', &nameLength);
        // The number before the dash is not used: in "07-João 3.16 [2]" the book comes from the
        // name and the chapter from the 3 after it. An unknown name leaves the book and chapter as
        // they were.
        if (rowBook >= 0) {
          book = rowBook;
          chapter = ReadLeadingInteger(rest.substr(nameLength + 1)).Value;
        }
      } else if (end < line.size() && line[end] == ' ' && book >= 0 && chapter > 0) {
        verses[i] = {book, chapter, number.Value, line.substr(end + 1)};
      }
      continue;
    }
    std::size_t nameLength = 0;
    if (const int heading = BookAtStart(line, books, ' ', &nameLength); heading >= 0) {
      const std::string_view rest = std::string_view(line).substr(nameLength + 1);
      if (rest.substr(0, 2) == "- ") {
        // A passage heading: its reference names the chapter it starts in.
        const ReferenceParts parts = SplitReference(rest.substr(2));
        book = heading;
        // A reference without a chapter counts as chapter 1, since verse lines are ignored while
        // the chapter is 0.
        chapter = parts.FromChapter > 0 ? parts.FromChapter : 1;
      } else if (!rest.empty() && IsDigit(rest[0])) {
        book = heading;
        chapter = ReadLeadingInteger(rest).Value;
      }
    }
  }
  return verses;
}

std::optional<std::string> CopyVersesWithReference(const std::vector<std::string>& lines,
                                                   std::size_t first, std::size_t last,
                                                   const BookTables& books,
                                                   std::string_view editionShortName) {
  const std::vector<PaneVerse> all = ReadPaneVerses(lines, books);
  // These point into `all`, which must stay alive and unchanged until the text is built.
  std::vector<const PaneVerse*> chosen;
  // A `last` beyond the end stops at the last line, and a `first` after `last` chooses nothing.
  for (std::size_t i = first; i <= last && i < all.size(); ++i) {
    if (all[i].Verse > 0) chosen.push_back(&all[i]);
  }
  if (chosen.empty()) return std::nullopt;
  const std::string dash =
      (editionShortName.empty() ? std::string() : " (" + std::string(editionShortName) + ")") +
      W(" — ");
  const PaneVerse& start = *chosen.front();
  const PaneVerse& end = *chosen.back();
  std::string reference =
      NameOf(books, start.BookIndex) + " " + ChapterVerse(start.Chapter, start.Verse);
  if (chosen.size() == 1) return reference + dash + start.Text;
  // The end of the range repeats only what differs from its start: João 21.25 to Atos 1.1 gives
  // "João 21.25-Atos 1.1".
  if (end.BookIndex != start.BookIndex) {
    reference += "-" + NameOf(books, end.BookIndex) + " " + ChapterVerse(end.Chapter, end.Verse);
  } else if (end.Chapter != start.Chapter) {
    reference += "-" + ChapterVerse(end.Chapter, end.Verse);
  } else {
    reference += "-" + std::to_string(end.Verse);
  }
  std::string text;
  const PaneVerse* before = nullptr;
  // Each verse is compared with the one before it, not with the first, so 3.36, 4.1 and 4.2 are
  // numbered "36", "4.1" and "2".
  for (const PaneVerse* verse : chosen) {
    if (before != nullptr) text += " ";
    if (before != nullptr && verse->BookIndex != before->BookIndex) {
      text += NameOf(books, verse->BookIndex) + " " + ChapterVerse(verse->Chapter, verse->Verse);
    } else if (before != nullptr && verse->Chapter != before->Chapter) {
      text += ChapterVerse(verse->Chapter, verse->Verse);
    } else {
      text += std::to_string(verse->Verse);
    }
    text += " " + verse->Text;
    before = verse;
  }
  return reference + dash + text;
}

}  // namespace lumeira
