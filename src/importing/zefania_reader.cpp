#include "importing/zefania_reader.h"

#include <strings.h>
#include <algorithm>
#include <array>

#include "importing/verse_collector.h"
#include "importing/xml_tokens.h"

namespace lumeira::ingest {

namespace {

// Zefania writes its own elements in capitals and its marks (gr, sup) in small
// letters, but files made by other tools vary.
bool Is(std::string_view name, std::string_view wanted) {
  return name.size() == wanted.size() && strncasecmp(name.data(), wanted.data(), name.size()) == 0;
}

bool IsOneOf(std::string_view name, const auto& names) {
  return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return Is(name, n); });
}

// Content that is not verse text.
bool IsSkipped(std::string_view name) {
  static constexpr std::array<std::string_view, 6> kSkipped = {"NOTE",   "XREF",   "CAPTION",
                                                               "PROLOG", "REMARK", "INFORMATION"};
  return IsOneOf(name, kSkipped);
}

bool BreaksZefaniaWords(std::string_view name) {
  static constexpr std::array<std::string_view, 2> kBreaking = {"BR", "DIV"};
  return IsOneOf(name, kBreaking);
}

}  // namespace

void ReadZefania(std::string_view xml, const std::string& sourceName, BibleBuilder& builder) {
  XmlTokenizer tokenizer(xml, sourceName);
  XmlToken token;
  ElementNesting nesting;
  SkippedContent skipped(Is);
  VerseCollector verse(builder);
  int book = 0;
  int chapter = 0;

  while (tokenizer.Next(token)) {
    nesting.Feed(token);
    // Skipped content ends at the end tag of the element that began it, or,
    // should that be missing, at the next verse, chapter or book.
    if (skipped.Active() &&
        skipped.Skips(token, token.Kind != TokenKind::Text &&
                                 (Is(token.Name, "VERS") || Is(token.Name, "CHAPTER") ||
                                  Is(token.Name, "BIBLEBOOK")))) {
      continue;
    }
    if (token.Kind == TokenKind::Text) {
      if (verse.IsOpen()) verse.Append(token.Text);
      continue;
    }
    if (Is(token.Name, "BIBLEBOOK")) {
      verse.Close();
      book = 0;
      chapter = 0;
      if (token.Opens()) {
        const std::string number = token.Attribute("bnumber");
        const int n = LeadingNumber(number);
        if (n >= 1 && n <= 66) {
          book = n;
        } else {
          std::string name = token.Attribute("bname");
          builder.NoteSkippedBook(name.empty() ? "book " + number
                                               : name + " (book " + number + ")");
        }
      }
      continue;
    }
    if (Is(token.Name, "CHAPTER")) {
      verse.Close();
      if (token.Opens()) chapter = LeadingNumber(token.Attribute("cnumber"));
      continue;
    }
    if (Is(token.Name, "VERS")) {
      verse.Close();
      if (!token.Opens() || book == 0) continue;
      // A verse number 0 or beyond any chapter, or a verse before the first
      // chapter, reaches the builder, which keeps it as a problem.
      verse.Open(book, chapter, VerseSpanOf(token.Attribute("vnumber")));
      // <VERS vnumber="3"/> holds no text but is still the verse's line.
      if (token.Kind == TokenKind::EmptyTag) verse.Close();
      continue;
    }
    if (token.Kind == TokenKind::StartTag && IsSkipped(token.Name)) {
      skipped.Begin(token.Name);
      continue;
    }
    if (verse.IsOpen() && BreaksZefaniaWords(token.Name)) verse.Append(" ");
  }
  verse.Close();
  nesting.CheckComplete(tokenizer);
}

}  // namespace lumeira::ingest
