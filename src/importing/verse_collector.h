#pragma once

#include <string>
#include <string_view>

#include "importing/bible_builder.h"
#include "importing/xml_tokens.h"

namespace lumeira::ingest {

// What the readers of formats that mark where a verse begins (USFX, Zefania)
// share: the verse being collected and the content being passed over.

// The verse a reader is collecting: opened at its verse element, its text
// gathered, and handed to the builder when the next verse, chapter or book
// begins. A bridge ("3-5") is written as its first verse, the others touched.
class VerseCollector {
 public:
  explicit VerseCollector(BibleBuilder& builder) : builder_(builder) {}

  void Open(int book, int chapter, VerseSpan span);
  bool IsOpen() const { return open_; }
  void Append(std::string_view text) { text_ += text; }
  // Hands the open verse, if any, to the builder.
  void Close();

 private:
  BibleBuilder& builder_;
  bool open_ = false;
  int book_ = 0;
  int chapter_ = 0;
  VerseSpan span_;
  std::string text_;
};

// Content that is not verse text (notes, headings ...): from the start tag of
// such an element to its end tag, or, should that be missing, to the next
// verse, chapter or book. Names compare by the format's rule.
class SkippedContent {
 public:
  using NameRule = bool (*)(std::string_view, std::string_view);
  explicit SkippedContent(NameRule sameName) : sameName_(sameName) {}

  void Begin(std::string_view name) {
    name_ = std::string(name);
    depth_ = 1;
  }
  // Whether some content is being passed over.
  bool Active() const { return !name_.empty(); }
  // While Active: whether the token is passed over; `boundary` says it
  // begins or ends a verse, chapter or book, which ends the skipped content.
  bool Skips(const XmlToken& token, bool boundary);

 private:
  NameRule sameName_;
  std::string name_;
  int depth_ = 0;
};

}  // namespace lumeira::ingest
