/*
 * Splits XML text into tags and pieces of text in one forward pass, tolerating stray characters
 * but throwing on markup left unclosed. A source goes through SourceXmlAsUtf8 first, because the
 * tokenizer skips the XML declaration and does not look at the encoding. Next then gives one token
 * per call, whose attributes are searched when a caller asks for them. ElementNesting is fed the
 * same tokens and reports at the end what was left open. FlattenMarkup runs the tokenizer over a
 * fragment to get its plain text, and SqueezedBlanks tidies the blanks.
 */
#include "importing/xml_tokens.h"

#include <array>

#include "base/cp1252.h"
#include "base/errors.h"
#include "importing/report_text.h"

namespace lumeira::ingest {

namespace {

// Bytes from 0x80 up count as letters, so names with UTF-8 characters pass byte by byte. The cast
// is needed because char may be signed, which would make those bytes negative.
bool IsNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool IsNameChar(char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The code point of "#123" or "#x7B", or 0 when it is not a valid one.
unsigned long NumericReference(std::string_view body) {
  if (body.size() < 2 || body[0] != '#') return 0;
  const bool hex = body[1] == 'x' || body[1] == 'X';
  const std::string_view digits = body.substr(hex ? 2 : 1);
  // Eight hex digits reach at most 0xFFFFFFFF, which fits even a 32-bit unsigned long, so the sum
  // cannot overflow before the range test below.
  if (digits.empty() || digits.size() > 8) return 0;
  unsigned long cp = 0;
  for (const char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return 0;
    // For "#x7B" this gives 7, then 7 * 16 + 11 = 123, the code of "{".
    cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
  }
  // 0xD800 to 0xDFFF are surrogate halves, which stand for no character of their own and have no
  // valid UTF-8 form.
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return cp;
}

// Start of the value of attribute `name` in raw attribute text, with its quote.
bool FindAttribute(std::string_view raw, std::string_view name, std::string_view& value) {
  std::size_t i = 0;
  while (i < raw.size()) {
    while (i < raw.size() && (IsSpace(raw[i]) || raw[i] == '/')) ++i;
    const std::size_t nameStart = i;
    while (i < raw.size() && IsNameChar(raw[i])) ++i;
    const std::string_view attrName = raw.substr(nameStart, i - nameStart);
    while (i < raw.size() && IsSpace(raw[i])) ++i;
    if (attrName.empty() || i >= raw.size() || raw[i] != '=') {
      // Not name="value": step over one byte so a stray character cannot stall us.
      if (i == nameStart) ++i;
      continue;
    }
    ++i;
    while (i < raw.size() && IsSpace(raw[i])) ++i;
    if (i >= raw.size()) return false;
    const char quote = raw[i];
    std::size_t valueStart = i;
    std::size_t valueEnd;
    if (quote == '"' || quote == '\'') {
      valueStart = i + 1;
      valueEnd = raw.find(quote, valueStart);
      // Without its closing quote the value runs to the end of the raw text; i then lies past the
      // end, so the loop stops if the name is not the one wanted.
      if (valueEnd == std::string_view::npos) valueEnd = raw.size();
      i = valueEnd + 1;
    } else {
      while (i < raw.size() && !IsSpace(raw[i])) ++i;
      valueEnd = i;
    }
    if (attrName == name) {
      value = raw.substr(valueStart, valueEnd - valueStart);
      return true;
    }
  }
  return false;
}

}  // namespace

// A missing attribute and an empty one both give an empty string; HasAttribute tells them apart.
std::string XmlToken::Attribute(std::string_view name) const {
  std::string_view value;
  if (!FindAttribute(RawAttributes, name, value)) return {};
  return DecodeEntities(value);
}

bool XmlToken::HasAttribute(std::string_view name) const {
  std::string_view value;
  return FindAttribute(RawAttributes, name, value);
}

// A leading byte-order mark is stepped over, not trimmed off, so offsets still count from the
// first byte of the text as given.
XmlTokenizer::XmlTokenizer(std::string_view xml, std::string sourceName)
    : xml_(xml), sourceName_(std::move(sourceName)) {
  // A byte-order mark is not text.
  if (xml_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

// Counts from the start of the text at each call, so it is meant for building messages and would
// be slow if called for each token.
std::size_t XmlTokenizer::LineOf(std::size_t offset) const {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < xml_.size(); ++i) {
    if (xml_[i] == '\n') ++line;
  }
  return line;
}

void XmlTokenizer::Fail(std::size_t offset, std::string_view what) const {
  throw LumeiraError(sourceName_ + ", line " + std::to_string(LineOf(offset)) + ": " +
                     std::string(what));
}

bool XmlTokenizer::Next(XmlToken& token) {
  while (pos_ < xml_.size()) {
    const std::size_t start = pos_;
    // Callers pass the same token again for each call; the reset keeps a name or text of the last
    // one from lingering.
    token = XmlToken{};
    token.Offset = start;

    // A "<" that cannot begin markup, such as one before a blank or at the very end, is ordinary
    // text and not an error.
    if (xml_[start] != '<' || start + 1 >= xml_.size() ||
        !(IsNameStart(xml_[start + 1]) || xml_[start + 1] == '/' || xml_[start + 1] == '!' ||
          xml_[start + 1] == '?')) {
      // Text up to the next "<" that can start markup.
      std::size_t end = start + 1;
      // For "a < b<v/>" the "<" at 2 is followed by a blank and passed over, the one at 5 by a
      // letter, so the text is "a < b". The search begins after start, which may itself be a stray
      // "<".
      for (;; ++end) {
        end = xml_.find('<', end);
        if (end == std::string_view::npos) {
          end = xml_.size();
          break;
        }
        if (end + 1 < xml_.size() && (IsNameStart(xml_[end + 1]) || xml_[end + 1] == '/' ||
                                      xml_[end + 1] == '!' || xml_[end + 1] == '?')) {
          break;
        }
      }
      token.Kind = TokenKind::Text;
      token.Text = DecodeEntities(xml_.substr(start, end - start));
      pos_ = end;
      return true;
    }

    const std::string_view rest = xml_.substr(start);
    // Comments and CDATA must be tested before the general "<!" branch, which would end at the
    // first ">" inside them. Text on both sides of a comment comes out as two tokens.
    if (rest.starts_with("<!--")) {
      const std::size_t end = xml_.find("-->", start + 4);
      if (end == std::string_view::npos) Fail(start, "comment never closed (\"-->\" missing)");
      pos_ = end + 3;
      continue;
    }
    if (rest.starts_with("<![CDATA[")) {
      const std::size_t end = xml_.find("]]>", start + 9);
      if (end == std::string_view::npos) Fail(start, "CDATA section never closed");
      token.Kind = TokenKind::Text;
      // CDATA is literal, so its text is not decoded: "&amp;" stays as those five characters.
      token.Text = std::string(xml_.substr(start + 9, end - start - 9));
      pos_ = end + 3;
      return true;
    }
    if (rest.starts_with("<?")) {
      const std::size_t end = xml_.find("?>", start + 2);
      if (end == std::string_view::npos) Fail(start, "processing instruction never closed");
      pos_ = end + 2;
      continue;
    }
    if (rest.starts_with("<!")) {
      // A DOCTYPE may hold an internal subset in square brackets.
      std::size_t i = start + 2;
      // In "<!DOCTYPE a [<!ENTITY b 'c'>]>" the first ">" is met with brackets at 1 and passed
      // over; the last one, back at 0, ends the declaration. Entities declared there are not
      // recorded.
      int brackets = 0;
      while (i < xml_.size() && !(xml_[i] == '>' && brackets == 0)) {
        if (xml_[i] == '[') ++brackets;
        if (xml_[i] == ']') --brackets;
        ++i;
      }
      if (i >= xml_.size()) Fail(start, "declaration never closed");
      pos_ = i + 1;
      continue;
    }

    // A tag; quoted attribute values may hold ">".
    std::size_t i = start + 1;
    // Holds the quote character that opened the current value, or 0 outside one, so an apostrophe
    // within double quotes does not end the value.
    char quote = 0;
    while (i < xml_.size()) {
      const char c = xml_[i];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        break;
      } else if (c == '<') {
        Fail(start, "tag never closed (\">\" missing before the next \"<\")");
      }
      ++i;
    }
    if (i >= xml_.size()) Fail(start, "tag never closed (\">\" missing)");
    const std::size_t close = i;
    pos_ = close + 1;

    std::size_t nameStart = start + 1;
    if (xml_[nameStart] == '/') {
      token.Kind = TokenKind::EndTag;
      ++nameStart;
    } else {
      token.Kind = xml_[close - 1] == '/' ? TokenKind::EmptyTag : TokenKind::StartTag;
    }
    std::size_t nameEnd = nameStart;
    while (nameEnd < close && IsNameChar(xml_[nameEnd])) ++nameEnd;
    if (nameEnd == nameStart) Fail(start, "tag without a name");
    token.Name = xml_.substr(nameStart, nameEnd - nameStart);
    // In "<v id="1"/>" the ">" is at 10 and the slash at 9, so the raw attributes are bytes 2 to
    // 8, without the slash.
    std::size_t attrEnd = close;
    if (token.Kind == TokenKind::EmptyTag) --attrEnd;
    token.RawAttributes = xml_.substr(nameEnd, attrEnd - nameEnd);
    return true;
  }
  return false;
}

std::string SourceXmlAsUtf8(std::string xml, const std::string& sourceName) {
  std::string_view head(xml);
  if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
  if (!head.starts_with("<?xml")) return xml;
  const std::string_view declaration = head.substr(0, head.find("?>"));
  XmlToken token;
  // Past the five bytes of "<?xml" the declaration is written like attributes, so the tag's own
  // lookup can read it.
  token.RawAttributes = declaration.substr(5);
  std::string encoding = token.Attribute("encoding");
  // Encoding names are compared without regard to case, so "UTF-8" and "utf-8" are the same.
  for (char& c : encoding) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (encoding.empty() || encoding == "utf-8" || encoding == "utf8" || encoding == "us-ascii" ||
      encoding == "ascii") {
    return xml;
  }
  // Windows-1252 is what ISO-8859-1 files hold in practice: the two differ only
  // in 0x80..0x9F, control codes that no Bible text uses.
  if (encoding == "iso-8859-1" || encoding == "latin1" || encoding == "latin-1" ||
      encoding == "iso_8859-1" || encoding == "windows-1252" || encoding == "cp1252") {
    return Cp1252ToUtf8(xml);
  }
  throw LumeiraError(sourceName + ": the encoding " + encoding +
                     " is not read; save the file as UTF-8 and run again");
}

void ElementNesting::Feed(const XmlToken& token) {
  if (token.Kind == TokenKind::StartTag) {
    if (open_.size() >= kDeepestNesting) {
      const std::string where = tokenizer_ == nullptr
                                    ? std::string("XML")
                                    : tokenizer_->SourceName() + ", line " +
                                          std::to_string(tokenizer_->LineOf(token.Offset));
      throw LumeiraError(where + ": elements nested more than " + Grouped(kDeepestNesting) +
                         " deep: the file is damaged or no Bible source");
    }
    open_.push_back({std::string(token.Name), token.Offset});
    // Keeps, for each name, how many entries of open_ bear it; every push and pop must change both
    // together, or the end-tag test below goes wrong.
    ++openByName_[open_.back().Name];
    sawElement_ = true;
  } else if (token.Kind == TokenKind::EmptyTag) {
    sawElement_ = true;
  } else if (token.Kind == TokenKind::EndTag) {
    // An end tag that matches no open element is passed over without a look
    // down the stack, so a run of them costs nothing however deep the nesting;
    // one that matches pops what it walks past.
    const auto count = openByName_.find(token.Name);
    if (count == openByName_.end() || count->second == 0) return;
    // With a, b and c open, "</a>" removes c, b and a: an inner element that lacks its end tag is
    // closed by its parent. The count above guarantees that a match is found.
    while (!open_.empty()) {
      const bool match = open_.back().Name == token.Name;
      --openByName_[open_.back().Name];
      open_.pop_back();
      if (match) break;
    }
  }
}

// Call it after Next has returned false; earlier, elements that are merely still being read would
// be reported as cut off.
void ElementNesting::CheckComplete(const XmlTokenizer& tokenizer) const {
  const std::string where = tokenizer.SourceName() + ", line " +
                            std::to_string(tokenizer.LineOf(tokenizer.Size())) + ": ";
  if (!sawElement_) throw LumeiraError(where + "the file holds no XML elements");
  if (open_.empty()) return;
  const OpenElement& inner = open_.back();
  const OpenElement& root = open_.front();
  std::string what = "the file ends inside <" + inner.Name + "> (opened at line " +
                     std::to_string(tokenizer.LineOf(inner.Offset)) + ")";
  if (open_.size() > 1) what += " and its root element <" + root.Name + "> is never closed";
  throw LumeiraError(where + what + ": it is incomplete, perhaps cut off in a download or copy");
}

// Decodes in a single pass, so "&amp;lt;" becomes "&lt;" and not "<".
std::string DecodeEntities(std::string_view text) {
  if (text.find('&') == std::string_view::npos) return std::string(text);
  static constexpr std::array<std::pair<std::string_view, char>, 5> kNamed = {{
      {"amp", '&'},
      {"lt", '<'},
      {"gt", '>'},
      {"quot", '"'},
      {"apos", '\''},
  }};
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '&') {
      out += text[i++];
      continue;
    }
    // Only a few bytes ahead: no entity is longer, and a bare "&" must not
    // send a search to the end of a long text.
    const std::size_t semicolon = text.substr(0, i + 11).find(';', i + 1);
    if (semicolon != std::string_view::npos) {
      const std::string_view body = text.substr(i + 1, semicolon - i - 1);
      bool done = false;
      for (const auto& [name, c] : kNamed) {
        if (body == name) {
          out += c;
          done = true;
          break;
        }
      }
      if (!done) {
        if (const unsigned long cp = NumericReference(body); cp != 0) {
          AppendUtf8(out, cp);
          done = true;
        }
      }
      if (done) {
        i = semicolon + 1;
        continue;
      }
    }
    // An unknown or invalid reference is kept as written: the "&" is copied here and the rest
    // follows as plain text.
    out += text[i++];
  }
  return out;
}

bool BreaksWords(std::string_view name) {
  // OSIS and TEI elements that end a line or a block.
  static constexpr std::array<std::string_view, 15> kBreaking = {
      "lb",   "l",     "lg",   "p",         "div",     "item",      "list", "row",
      "cell", "table", "head", "milestone", "chapter", "entryFree", "def"};
  for (const auto& breaking : kBreaking) {
    if (name == breaking) return true;
  }
  return false;
}

// Start, end and empty tags of a breaking element each leave a blank, so "<l>a</l><l>b</l>"
// becomes " a  b ", while other tags vanish and leave a word whole. Broken markup throws, as in
// Next.
std::string FlattenMarkup(std::string_view fragment) {
  XmlTokenizer tokenizer(fragment, "markup");
  XmlToken token;
  std::string out;
  out.reserve(fragment.size());
  while (tokenizer.Next(token)) {
    if (token.Kind == TokenKind::Text) {
      out += token.Text;
    } else if (BreaksWords(token.Name)) {
      out += ' ';
    }
  }
  return out;
}

std::string SqueezedBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
      // A blank is only remembered here and written before the next visible character, so leading
      // and trailing blanks drop out: " a  b " becomes "a b".
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

}  // namespace lumeira::ingest
