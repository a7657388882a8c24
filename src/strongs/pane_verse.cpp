#include "strongs/pane_verse.h"

#include <charconv>

#include "strongs/verse_words.h"

namespace lumeira {

namespace {

// How far above a verse its heading may lie: a long psalm, or a result row's
// verse, is far less.
constexpr int kLinesAboveAtMost = 400;

// Digits at the start of text, their value and count.
std::size_t LeadingNumber(std::string_view text, int& value) {
  value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? static_cast<std::size_t>(end - text.data()) : 0;
}

// The book (1..66) of a name of the edition, 0 when it names none.
int BookOf(std::string_view name, const BookTables& books) {
  return BookIndexByName(books, name) + 1;
}

// A line that names a book and chapter, as a pane lays them out.
std::optional<VerseKey> HeadingOf(std::string_view line, const BookTables& books) {
  // A passage heading: "Name - reference", the chapter the reference's first
  // number after its book's abbreviation (none: the first chapter).
  if (const std::size_t dash = line.find(" - "); dash != std::string_view::npos) {
    const int book = BookOf(line.substr(0, dash), books);
    if (book > 0) {
      const std::string_view reference = line.substr(dash + 3);
      const std::size_t space = reference.find(' ');
      int chapter = 1;
      if (space != std::string_view::npos) {
        int number = 0;
        if (LeadingNumber(reference.substr(space + 1), number) > 0 && number > 0) chapter = number;
      }
      return VerseKey{book, chapter, 0};
    }
  }
  // A chapter heading inside a passage, "Name 4 ", or a result row,
  // "12-Name 3.16": a name, a space, the chapter.
  std::string_view rest = line;
  int rowNumber = 0;
  const std::size_t digits = LeadingNumber(rest, rowNumber);
  const bool row = digits > 0 && digits < rest.size() && rest[digits] == '-';
  if (row) rest.remove_prefix(digits + 1);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  const std::size_t space = rest.rfind(' ');
  if (space == std::string_view::npos) return std::nullopt;
  std::string_view numbers = rest.substr(space + 1);
  int chapter = 0;
  const std::size_t chapterDigits = LeadingNumber(numbers, chapter);
  if (chapterDigits == 0 || chapter <= 0) return std::nullopt;
  numbers.remove_prefix(chapterDigits);
  int verse = 0;
  if (row) {
    // ".16" follows the chapter of a row.
    if (numbers.size() < 2 || numbers[0] != '.' ||
        LeadingNumber(numbers.substr(1), verse) != numbers.size() - 1) {
      return std::nullopt;
    }
  } else if (!numbers.empty() || line.back() != ' ') {
    return std::nullopt;
  }
  const int book = BookOf(rest.substr(0, space), books);
  if (book == 0) return std::nullopt;
  return VerseKey{book, chapter, verse};
}

}  // namespace

std::optional<PaneWord> WordInPaneLine(
    std::string_view line, std::size_t offset,
    const std::function<std::optional<std::string>(int)>& lineAbove, const BookTables& books) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (HeadingOf(line, books)) return std::nullopt;
  int verse = 0;
  const std::size_t digits = LeadingNumber(line, verse);
  if (digits == 0 || verse <= 0 || digits >= line.size() || line[digits] != ' ') {
    return std::nullopt;
  }
  const std::size_t textStart = digits + 1;
  if (offset < textStart) return std::nullopt;
  int word = 0;
  const auto words = VerseWords(line.substr(textStart));
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (offset - textStart >= words[k].Start &&
        offset - textStart < words[k].Start + words[k].Length) {
      word = static_cast<int>(k) + 1;
      break;
    }
  }
  if (word == 0) return std::nullopt;
  for (int k = 1; k <= kLinesAboveAtMost; ++k) {
    const auto above = lineAbove(k);
    if (!above) return std::nullopt;
    std::string_view text = *above;
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    if (const auto heading = HeadingOf(text, books)) {
      return PaneWord{{heading->Book, heading->Chapter, verse}, word};
    }
    // A verse line, a blank or a title line of results: keep looking up.
  }
  return std::nullopt;
}

}  // namespace lumeira
