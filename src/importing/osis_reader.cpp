#include "importing/osis_reader.h"

#include <array>
#include <vector>

#include "importing/book_ids.h"
#include "importing/strong_tags.h"
#include "importing/xml_tokens.h"

namespace lumeira::ingest {

namespace {

// Elements whose whole content is not verse text. A canonical psalm title is
// a title too, and so is the speaker's name over a part of the Song of Songs:
// the verse lines of the layout hold verses only.
bool IsSkipped(std::string_view name) {
  static constexpr std::array<std::string_view, 5> kSkipped = {"note", "title", "figure", "header",
                                                               "speaker"};
  for (const auto& skipped : kSkipped) {
    if (name == skipped) return true;
  }
  return false;
}

// Follows the elements whose content is dropped and the tags that separate
// words; what remains is appended to the verse text.
class OsisTextFilter {
 public:
  explicit OsisTextFilter(bool strongTags) : strongTags_(strongTags) {}

  // Whether the token was consumed as part of skipped content. Skipped content
  // ends at the end tag of the element that began it; the tags inside are not
  // counted, since modules have notes with a start tag never closed. A verse
  // or chapter tag ends it too: no note spans verses, so one that seems to has
  // lost its end tag.
  bool Skipping(const XmlToken& token) {
    // What a SWORD module stores before a verse (its headings, between the
    // two marks of a "pre-verse" division) is not the verse's text, whatever
    // element holds it, or none.
    if (token.IsTag("div") && token.Opens() && token.Attribute("subType") == "x-preverse") {
      if (token.HasAttribute("sID")) preverse_ = true;
      if (token.HasAttribute("eID")) preverse_ = false;
      return true;
    }
    if (token.IsTag("verse") || token.IsTag("chapter")) preverse_ = false;
    if (preverse_) return true;
    if (skipName_.empty()) {
      if (token.Kind == TokenKind::StartTag && IsSkipped(token.Name)) {
        skipName_ = token.Name;
        skipDepth_ = 1;
        return true;
      }
      return false;
    }
    if (token.IsTag("verse") || token.IsTag("chapter")) {
      skipName_.clear();
      return false;
    }
    if (token.Kind != TokenKind::Text && token.Name == skipName_) {
      if (token.Kind == TokenKind::StartTag) ++skipDepth_;
      if (token.Kind == TokenKind::EndTag && --skipDepth_ == 0) skipName_.clear();
    }
    return true;
  }

  void Append(const XmlToken& token, std::string& text) {
    if (token.Kind == TokenKind::Text) {
      if (token.Text.find(kStrongOpenMark.substr(0, 2)) != std::string::npos) {
        std::string own = token.Text;
        RemoveStrongMarks(own);
        text += divineNameDepth_ > 0 ? UpperName(own) : own;
        return;
      }
      // The name of God is printed in capitals (small capitals in print): the
      // KJV writes "LORD" so, and a few places mark "Lord" to be shown so.
      text += divineNameDepth_ > 0 ? UpperName(token.Text) : token.Text;
      return;
    }
    if (strongTags_ && token.Name == "w") MarkStrongNumbers(token, text);
    if (token.Name == "divineName") {
      if (token.Kind == TokenKind::StartTag) ++divineNameDepth_;
      if (token.Kind == TokenKind::EndTag && divineNameDepth_ > 0) --divineNameDepth_;
    }
    if (BreaksWords(token.Name)) text += ' ';
  }

 private:
  // A word element with Strong's numbers in its lemma is marked in the text
  // for the builder (strong_tags.h); one without is not, and its end tag
  // closes nothing.
  void MarkStrongNumbers(const XmlToken& token, std::string& text) {
    if (token.Kind == TokenKind::StartTag) {
      const std::string numbers = StrongNumbersOfLemma(token.Attribute("lemma"));
      strongOpen_.push_back(!numbers.empty());
      if (!numbers.empty()) {
        text.append(kStrongOpenMark).append(numbers).append(kStrongNumbersEndMark);
      }
    } else if (token.Kind == TokenKind::EndTag && !strongOpen_.empty()) {
      if (strongOpen_.back()) text.append(kStrongCloseMark);
      strongOpen_.pop_back();
    }
  }

  bool strongTags_;
  std::vector<bool> strongOpen_;
  std::string skipName_;
  int skipDepth_ = 0;
  bool preverse_ = false;
  int divineNameDepth_ = 0;
};

struct VerseRef {
  int Book = 0;
  int Chapter = 0;
  int Verse = 0;
  std::string BookId;
};

// "Gen.1.1", "KJV:Gen.1.1" or "Gen.1.1!a"; Book stays 0 when the id is not a
// verse of the 66 books. A chapter or verse number 0 is kept for the builder to
// name: the book is fine, the number is not.
VerseRef ParseVerseId(std::string_view id) {
  VerseRef ref;
  if (const auto colon = id.find(':'); colon != std::string_view::npos) id.remove_prefix(colon + 1);
  const auto dot1 = id.find('.');
  if (dot1 == std::string_view::npos) return ref;
  const auto dot2 = id.find('.', dot1 + 1);
  if (dot2 == std::string_view::npos) return ref;
  ref.BookId = std::string(id.substr(0, dot1));
  ref.Chapter = LeadingNumber(id.substr(dot1 + 1));
  ref.Verse = LeadingNumber(id.substr(dot2 + 1));
  ref.Book = BookNumberFromOsisId(ref.BookId);
  return ref;
}

std::vector<std::string_view> SplitIds(std::string_view ids) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i < ids.size()) {
    while (i < ids.size() && ids[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < ids.size() && ids[i] != ' ') ++i;
    if (i > start) parts.push_back(ids.substr(start, i - start));
  }
  return parts;
}

class OsisVerseCollector {
 public:
  explicit OsisVerseCollector(BibleBuilder& builder) : builder_(builder) {}

  void Start(const std::string& ids) {
    End();
    open_ = true;
    refs_.clear();
    for (const auto id : SplitIds(ids)) {
      VerseRef ref = ParseVerseId(id);
      if (ref.Book == 0 && !ref.BookId.empty()) builder_.NoteSkippedBook(ref.BookId);
      if (ref.Book != 0) refs_.push_back(std::move(ref));
    }
  }

  void End() {
    if (!open_) return;
    // A verse that names several ids holds the text of all of them; it goes
    // to the first, and the others keep their (empty) lines.
    for (std::size_t i = 0; i < refs_.size(); ++i) {
      const VerseRef& ref = refs_[i];
      builder_.Add(ref.Book, ref.Chapter, ref.Verse, i == 0 ? std::string_view(text_) : "");
    }
    open_ = false;
    text_.clear();
  }

  bool Open() const { return open_; }
  std::string& Text() { return text_; }

 private:
  BibleBuilder& builder_;
  bool open_ = false;
  std::vector<VerseRef> refs_;
  std::string text_;
};

}  // namespace

void ReadOsis(std::string_view xml, const std::string& sourceName, BibleBuilder& builder) {
  XmlTokenizer tokenizer(xml, sourceName);
  OsisTextFilter filter(true);
  OsisVerseCollector verse(builder);
  XmlToken token;
  ElementNesting nesting(tokenizer);
  while (tokenizer.Next(token)) {
    nesting.Feed(token);
    if (filter.Skipping(token)) continue;
    if (token.IsTag("verse")) {
      if (token.Kind == TokenKind::EndTag || token.HasAttribute("eID")) {
        verse.End();
      } else {
        std::string ids = token.Attribute("osisID");
        if (ids.empty()) ids = token.Attribute("sID");
        verse.Start(ids);
      }
      continue;
    }
    // A file without verse end milestones still ends each verse with its
    // chapter or book.
    if (token.IsTag("chapter") || (token.IsTag("div") && token.Attribute("type") == "book")) {
      verse.End();
      continue;
    }
    if (verse.Open()) filter.Append(token, verse.Text());
  }
  verse.End();
  nesting.CheckComplete(tokenizer);
}

std::string OsisVerseText(std::string_view fragment, bool strongTags) {
  XmlTokenizer tokenizer(fragment, "SWORD entry");
  OsisTextFilter filter(strongTags);
  XmlToken token;
  std::string text;
  while (tokenizer.Next(token)) {
    if (filter.Skipping(token)) continue;
    filter.Append(token, text);
  }
  return text;
}

}  // namespace lumeira::ingest
