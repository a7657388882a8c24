#include "importing/verse_collector.h"

#include <algorithm>

namespace lumeira::ingest {

void VerseCollector::Open(int book, int chapter, VerseSpan span) {
  Close();
  open_ = true;
  book_ = book;
  chapter_ = chapter;
  span_ = span;
}

void VerseCollector::Close() {
  if (!open_) return;
  builder_.Add(book_, chapter_, span_.First, text_);
  // A damaged bridge ("1-1234567") is named once, not once per number; a
  // first number as large as an int can be is no bridge at all.
  const int last = std::min(span_.Last, kLongestChapter + 1);
  for (long long v = static_cast<long long>(span_.First) + 1; v <= last; ++v) {
    builder_.Touch(book_, chapter_, static_cast<int>(v));
  }
  open_ = false;
  text_.clear();
}

bool SkippedContent::Skips(const XmlToken& token, bool boundary) {
  if (boundary) {
    name_.clear();
    return false;
  }
  if (token.Kind != TokenKind::Text && sameName_(token.Name, name_)) {
    if (token.Kind == TokenKind::StartTag) ++depth_;
    if (token.Kind == TokenKind::EndTag && --depth_ == 0) name_.clear();
  }
  return true;
}

}  // namespace lumeira::ingest
