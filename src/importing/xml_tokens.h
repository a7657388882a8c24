#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira::ingest {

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

  const std::string& SourceName() const { return sourceName_; }
  std::size_t Size() const { return xml_.size(); }

 private:
  [[noreturn]] void Fail(std::size_t offset, std::string_view what) const;

  std::string_view xml_;
  std::string sourceName_;
  std::size_t pos_ = 0;
};

// Follows which elements of a whole file are open, so that a file cut off
// short (its end inside an element, the root element never closed) is refused
// instead of being read as a Bible that merely ends early. An end tag closes
// the nearest open element of its name; one that matches none is passed over,
// since only completeness is at stake here. Nesting deeper than
// kDeepestNesting (no Bible source comes near it) is refused with an error
// naming the file.
class ElementNesting {
 public:
  static constexpr std::size_t kDeepestNesting = 10000;

  ElementNesting() = default;
  // Names the tokenizer's file in the error for too deep a nesting.
  explicit ElementNesting(const XmlTokenizer& tokenizer) : tokenizer_(&tokenizer) {}

  void Feed(const XmlToken& token);

  // Throws LumeiraError, naming the file and the element left open, unless
  // every element was closed.
  void CheckComplete(const XmlTokenizer& tokenizer) const;

 private:
  struct OpenElement {
    std::string Name;
    std::size_t Offset = 0;
  };
  const XmlTokenizer* tokenizer_ = nullptr;
  std::vector<OpenElement> open_;
  std::map<std::string, std::size_t, std::less<>> openByName_;  // how many of each name are open
  bool sawElement_ = false;
};

// A whole source file as UTF-8, following the encoding its XML declaration
// names: UTF-8 (the default) and ASCII as they are, ISO-8859-1 and
// Windows-1252 converted. Throws LumeiraError for any other encoding.
std::string SourceXmlAsUtf8(std::string xml, const std::string& sourceName);

// Decodes &amp; &lt; &gt; &quot; &apos; and numeric references (to UTF-8);
// anything else that looks like an entity is kept as written.
std::string DecodeEntities(std::string_view text);

// The text of a markup fragment with every tag removed; tags that break a line
// or a block in the source (lb, l, p, div, item ...) become a blank so that the
// words on either side stay apart. For dictionary entries and for modules whose
// markup has no reader of its own.
std::string FlattenMarkup(std::string_view fragment);

// Runs of white space (blanks, tabs, line ends) as one blank, trimmed: text
// taken out of markup as a file line holds it.
std::string SqueezedBlanks(std::string_view text);

// Whether an OSIS or TEI tag of this name separates words (see FlattenMarkup).
bool BreaksWords(std::string_view name);

}  // namespace lumeira::ingest
