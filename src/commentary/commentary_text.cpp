/*
 * Turns a stored paragraph line into pieces a view can show, and builds titles and plain text.
 * ParseCommentaryParagraph takes off a heading mark, then eats the line from the front, one
 * bracketed reference at a time; ParseTarget reads the passage and AddText collects what stays
 * plain. A reference with a bad passage loses only its link, not its label. No state is kept
 * between calls.
 */
#include "commentary/commentary_text.h"

#include "scripture/book_table.h"

namespace lumeira {

namespace {

constexpr std::string_view kOpen = "[[";
constexpr std::string_view kClose = "]]";

// A number of at most five digits at the start of text, taken off it.
std::optional<int> TakeNumber(std::string_view& text) {
  std::size_t digits = 0;
  int value = 0;
  // The limit of five digits keeps the value at 99999 or less, so the int cannot overflow. A sixth
  // digit stays in text and fails the caller's next check.
  while (digits < text.size() && digits < 5 && text[digits] >= '0' && text[digits] <= '9') {
    value = value * 10 + (text[digits] - '0');
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  text.remove_prefix(digits);
  return value;
}

bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// "<book> <chapter>:<verse>[-<last>]".
std::optional<CommentaryVerses> ParseTarget(std::string_view text) {
  CommentaryVerses verses;
  const auto book = TakeNumber(text);
  if (!book || !TakeChar(text, ' ')) return std::nullopt;
  const auto chapter = TakeNumber(text);
  if (!chapter || !TakeChar(text, ':')) return std::nullopt;
  const auto verse = TakeNumber(text);
  if (!verse) return std::nullopt;
  int last = *verse;
  if (TakeChar(text, '-')) {
    const auto to = TakeNumber(text);
    if (!to) return std::nullopt;
    last = *to;
  }
  // Text left over refuses the target: "43 3:16-17" gives book 43, chapter 3, verses 16 to 17,
  // while "43 3:16-17a" gives none. Whether the book has that chapter or verse is not checked.
  if (!text.empty() || *book < 1 || *book > kBookCount || *chapter < 1 || *verse < 1 ||
      last < *verse) {
    return std::nullopt;
  }
  verses = {*book, *chapter, *verse, last};
  return verses;
}

void AddText(CommentaryParagraph& paragraph, std::string_view text) {
  if (text.empty()) return;
  if (!paragraph.Pieces.empty() && !paragraph.Pieces.back().Reference) {
    paragraph.Pieces.back().Text += text;
  } else {
    paragraph.Pieces.push_back({std::string(text), std::nullopt});
  }
}

}  // namespace

CommentaryParagraph ParseCommentaryParagraph(std::string_view line) {
  CommentaryParagraph paragraph;
  if (line.starts_with("# ")) {
    paragraph.Heading = true;
    line.remove_prefix(2);
  }
  while (!line.empty()) {
    const std::size_t open = line.find(kOpen);
    // With no opening mark, close takes npos as well, so the one test below covers both a line
    // without references and an unclosed one.
    const std::size_t close =
        open == std::string_view::npos ? open : line.find(kClose, open + kOpen.size());
    if (close == std::string_view::npos) {
      AddText(paragraph, line);
      break;
    }
    AddText(paragraph, line.substr(0, open));
    const std::string_view inside = line.substr(open + kOpen.size(), close - open - kOpen.size());
    const std::size_t bar = inside.find('|');
    // Without a bar the brackets are kept as text, since nothing says which part is a label.
    if (bar == std::string_view::npos) {
      AddText(paragraph, line.substr(open, close + kClose.size() - open));
    } else if (const auto target = ParseTarget(inside.substr(0, bar))) {
      paragraph.Pieces.push_back({std::string(inside.substr(bar + 1)), target});
    } else {
      AddText(paragraph, inside.substr(bar + 1));
    }
    line.remove_prefix(close + kClose.size());
  }
  return paragraph;
}

std::string CommentaryPlainText(const CommentaryParagraph& paragraph) {
  std::string text;
  for (const CommentaryPiece& piece : paragraph.Pieces) text += piece.Text;
  return text;
}

std::string EntryTitle(const CommentaryVerses& verses, std::string_view bookName) {
  std::string title(bookName);
  if (verses.Chapter == 0) return title;
  title += ' ';
  title += std::to_string(verses.Chapter);
  if (verses.FirstVerse == 0) return title;
  title += '.';
  title += std::to_string(verses.FirstVerse);
  if (verses.LastVerse != verses.FirstVerse) {
    title += '-';
    title += std::to_string(verses.LastVerse);
  }
  return title;
}

}  // namespace lumeira
