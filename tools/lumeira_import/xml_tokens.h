#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumeira::import {

// A small pull tokenizer for the XML the Bible sources use (OSIS and USFX
// files, and the OSIS or TEI fragments inside SWORD modules). It knows tags,
// attributes, text and the predefined and numeric entities; comments,
// processing instructions and the DOCTYPE are passed over. It checks no
// nesting: the readers only follow the few elements they care about.

enum class TokenKind { Text, StartTag, EndTag, EmptyTag };

struct XmlToken {
  TokenKind Kind = TokenKind::Text;
  std::string_view Name;           // tags: the element name
  std::string_view RawAttributes;  // tags: everything after the name
  std::string Text;                // text: the entities already decoded
  std::size_t Offset = 0;          // where the token starts in the input

  bool IsTag(std::string_view name) const { return Kind != TokenKind::Text && Name == name; }
  bool Opens() const { return Kind == TokenKind::StartTag || Kind == TokenKind::EmptyTag; }

  // The decoded value of an attribute, or "" when the tag has none of that name.
  std::string Attribute(std::string_view name) const;
  bool HasAttribute(std::string_view name) const;
};

class XmlTokenizer {
 public:
  // The input must outlive the tokenizer and its tokens. sourceName names it
  // in error messages.
  XmlTokenizer(std::string_view xml, std::string sourceName);

  // The next token; false at the end of the input. Throws LumeiraError for a
  // tag, comment or CDATA section that is never closed. A "<" that cannot
  // start a tag is taken as text, as SWORD fragments sometimes have it.
  bool Next(XmlToken& token);

  // 1-based line of a byte offset, for messages.
  std::size_t LineOf(std::size_t offset) const;

 private:
  [[noreturn]] void Fail(std::size_t offset, std::string_view what) const;

  std::string_view xml_;
  std::string sourceName_;
  std::size_t pos_ = 0;
};

// Decodes &amp; &lt; &gt; &quot; &apos; and numeric references (to UTF-8);
// anything else that looks like an entity is kept as written.
std::string DecodeEntities(std::string_view text);

// The text of a markup fragment with every tag removed; tags that break a line
// or a block in the source (lb, l, p, div, item ...) become a blank so that the
// words on either side stay apart. For dictionary entries and for modules whose
// markup has no reader of its own.
std::string FlattenMarkup(std::string_view fragment);

// Whether an OSIS or TEI tag of this name separates words (see FlattenMarkup).
bool BreaksWords(std::string_view name);

}  // namespace lumeira::import
