#include "importing/usfx_reader.h"

#include <algorithm>
#include <array>

#include "importing/book_ids.h"
#include "importing/xml_tokens.h"

namespace lumeira::ingest {

namespace {

bool IsOneOf(std::string_view name, const auto& names) {
  for (const auto& candidate : names) {
    if (name == candidate) return true;
  }
  return false;
}

// Content that is not verse text: notes and cross-references (f, fe, x),
// headings and titles (s, ms, mr, sr, r, d, sp, qa, mt ...), the running
// header, table-of-contents and identification lines, remarks, and the
// alternate or published verse and chapter numbers (ca, va, vp, cp, cl).
bool IsSkipped(std::string_view name) {
  static constexpr std::array<std::string_view, 28> kSkipped = {
      "f",  "fe", "x",   "ef", "ex",  "h",   "toc", "s",  "ms", "mr", "sr", "r",   "d",  "sp",
      "qa", "mt", "mte", "id", "ide", "rem", "ca",  "va", "vp", "cp", "cl", "fig", "rq", "periph"};
  return IsOneOf(name, kSkipped);
}

// Paragraph and poetry elements, which end a line in print.
bool BreaksUsfxWords(std::string_view name) {
  static constexpr std::array<std::string_view, 16> kBreaking = {
      "p",     "q",  "qc", "qr", "qm",  "b",   "li",
      "table", "tr", "tc", "th", "tcr", "thr", "optionalLineBreak",
      "nb",    "pi"};
  return IsOneOf(name, kBreaking);
}

}  // namespace

void ReadUsfx(std::string_view xml, const std::string& sourceName, BibleBuilder& builder) {
  XmlTokenizer tokenizer(xml, sourceName);
  XmlToken token;
  std::string skipName;
  int skipDepth = 0;
  int nameDepth = 0;  // inside <nd>, the name of God
  int book = 0;
  int chapter = 0;
  bool verseOpen = false;
  int firstVerse = 0;
  int lastVerse = 0;
  std::string text;

  const auto endVerse = [&] {
    if (!verseOpen) return;
    builder.Add(book, chapter, firstVerse, text);
    // A damaged bridge ("1-1234567") is named once, not once per number.
    const int last = std::min(lastVerse, kLongestChapter + 1);
    for (int v = firstVerse + 1; v <= last; ++v) builder.Touch(book, chapter, v);
    verseOpen = false;
    text.clear();
  };

  ElementNesting nesting(tokenizer);
  while (tokenizer.Next(token)) {
    nesting.Feed(token);
    // Skipped content ends at the end tag of the element that began it, or,
    // should that be missing, at the next verse, chapter or book.
    if (!skipName.empty()) {
      const bool boundary =
          token.Kind != TokenKind::Text &&
          (token.Name == "v" || token.Name == "ve" || token.Name == "c" || token.Name == "book");
      if (!boundary) {
        if (token.Kind != TokenKind::Text && token.Name == skipName) {
          if (token.Kind == TokenKind::StartTag) ++skipDepth;
          if (token.Kind == TokenKind::EndTag && --skipDepth == 0) skipName.clear();
        }
        continue;
      }
      skipName.clear();
    }
    if (token.Kind == TokenKind::Text) {
      if (verseOpen) text += nameDepth > 0 ? UpperName(token.Text) : token.Text;
      continue;
    }
    if (token.Name == "nd") {
      if (token.Kind == TokenKind::StartTag) ++nameDepth;
      if (token.Kind == TokenKind::EndTag && nameDepth > 0) --nameDepth;
      continue;
    }
    if (token.Name == "book") {
      endVerse();
      chapter = 0;
      book = 0;
      if (token.Opens()) {
        const std::string id = token.Attribute("id");
        book = BookNumberFromUsfmCode(id);
        if (book == 0) builder.NoteSkippedBook(id);
      }
      continue;
    }
    if (token.Name == "c") {
      endVerse();
      if (token.Opens()) chapter = LeadingNumber(token.Attribute("id"));
      continue;
    }
    if (token.Name == "v") {
      if (!token.Opens()) continue;
      endVerse();
      if (book == 0) continue;  // a book outside the 66, noted above
      // A verse number 0 or beyond any chapter, or a verse before the first
      // chapter, reaches the builder, which keeps it as a problem.
      verseOpen = true;
      const VerseSpan span = VerseSpanOf(token.Attribute("id"));
      firstVerse = span.First;
      lastVerse = span.Last;
      continue;
    }
    if (token.Name == "ve") {
      endVerse();
      continue;
    }
    if (token.Kind == TokenKind::StartTag && IsSkipped(token.Name)) {
      skipName = std::string(token.Name);
      skipDepth = 1;
      continue;
    }
    if (verseOpen && BreaksUsfxWords(token.Name)) text += ' ';
  }
  endVerse();
  nesting.CheckComplete(tokenizer);
}

}  // namespace lumeira::ingest
