#include "importing/usfx_reader.h"

#include <array>

#include "importing/book_ids.h"
#include "importing/verse_collector.h"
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
  SkippedContent skipped([](std::string_view a, std::string_view b) { return a == b; });
  VerseCollector verse(builder);
  int nameDepth = 0;  // inside <nd>, the name of God
  int book = 0;
  int chapter = 0;

  ElementNesting nesting(tokenizer);
  while (tokenizer.Next(token)) {
    nesting.Feed(token);
    // Skipped content ends at the end tag of the element that began it, or,
    // should that be missing, at the next verse, chapter or book.
    if (skipped.Active() && skipped.Skips(token, token.Kind != TokenKind::Text &&
                                                     (token.Name == "v" || token.Name == "ve" ||
                                                      token.Name == "c" || token.Name == "book"))) {
      continue;
    }
    if (token.Kind == TokenKind::Text) {
      if (verse.IsOpen()) verse.Append(nameDepth > 0 ? UpperName(token.Text) : token.Text);
      continue;
    }
    if (token.Name == "nd") {
      if (token.Kind == TokenKind::StartTag) ++nameDepth;
      if (token.Kind == TokenKind::EndTag && nameDepth > 0) --nameDepth;
      continue;
    }
    if (token.Name == "book") {
      verse.Close();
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
      verse.Close();
      if (token.Opens()) chapter = LeadingNumber(token.Attribute("id"));
      continue;
    }
    if (token.Name == "v") {
      if (!token.Opens()) continue;
      verse.Close();
      if (book == 0) continue;  // a book outside the 66, noted above
      // A verse number 0 or beyond any chapter, or a verse before the first
      // chapter, reaches the builder, which keeps it as a problem.
      verse.Open(book, chapter, VerseSpanOf(token.Attribute("id")));
      continue;
    }
    if (token.Name == "ve") {
      verse.Close();
      continue;
    }
    if (token.Kind == TokenKind::StartTag && IsSkipped(token.Name)) {
      skipped.Begin(token.Name);
      continue;
    }
    if (verse.IsOpen() && BreaksUsfxWords(token.Name)) verse.Append(" ");
  }
  verse.Close();
  nesting.CheckComplete(tokenizer);
}

}  // namespace lumeira::ingest
