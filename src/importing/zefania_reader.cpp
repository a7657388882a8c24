#include "importing/zefania_reader.h"

#include <strings.h>
#include <algorithm>
#include <array>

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
  std::string skipName;
  int skipDepth = 0;
  int book = 0;
  int chapter = 0;
  bool verseOpen = false;
  int firstVerse = 0;
  int lastVerse = 0;
  std::string text;

  const auto endVerse = [&] {
    if (!verseOpen) return;
    builder.Add(book, chapter, firstVerse, text);
    // A damaged bridge ("1-1234567") is named once, not once per number; a
    // first number as large as an int can be is no bridge at all.
    const int last = std::min(lastVerse, kLongestChapter + 1);
    for (long long v = static_cast<long long>(firstVerse) + 1; v <= last; ++v) {
      builder.Touch(book, chapter, static_cast<int>(v));
    }
    verseOpen = false;
    text.clear();
  };

  while (tokenizer.Next(token)) {
    nesting.Feed(token);
    // Skipped content ends at the end tag of the element that began it, or,
    // should that be missing, at the next verse, chapter or book.
    if (!skipName.empty()) {
      const bool boundary =
          token.Kind != TokenKind::Text &&
          (Is(token.Name, "VERS") || Is(token.Name, "CHAPTER") || Is(token.Name, "BIBLEBOOK"));
      if (!boundary) {
        if (token.Kind != TokenKind::Text && Is(token.Name, skipName)) {
          if (token.Kind == TokenKind::StartTag) ++skipDepth;
          if (token.Kind == TokenKind::EndTag && --skipDepth == 0) skipName.clear();
        }
        continue;
      }
      skipName.clear();
    }
    if (token.Kind == TokenKind::Text) {
      if (verseOpen) text += token.Text;
      continue;
    }
    if (Is(token.Name, "BIBLEBOOK")) {
      endVerse();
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
      endVerse();
      if (token.Opens()) chapter = LeadingNumber(token.Attribute("cnumber"));
      continue;
    }
    if (Is(token.Name, "VERS")) {
      endVerse();
      if (!token.Opens() || book == 0) continue;
      // A verse number 0 or beyond any chapter, or a verse before the first
      // chapter, reaches the builder, which keeps it as a problem.
      const VerseSpan span = VerseSpanOf(token.Attribute("vnumber"));
      firstVerse = span.First;
      lastVerse = span.Last;
      verseOpen = true;
      // <VERS vnumber="3"/> holds no text but is still the verse's line.
      if (token.Kind == TokenKind::EmptyTag) endVerse();
      continue;
    }
    if (token.Kind == TokenKind::StartTag && IsSkipped(token.Name)) {
      skipName = std::string(token.Name);
      skipDepth = 1;
      continue;
    }
    if (verseOpen && BreaksZefaniaWords(token.Name)) text += ' ';
  }
  endVerse();
  nesting.CheckComplete(tokenizer);
}

}  // namespace lumeira::ingest
