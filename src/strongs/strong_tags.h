#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/book_tables.h"
#include "scripture/text_buffer.h"
#include "search/tag_index.h"
#include "strongs/strong_number.h"

namespace lumeira {

// The Strong's numbers of an edition's words, read from the edition's side
// file (biblia_ing.dat has biblia_ing_strong.dat). The file, ASCII with CR LF
// line ends:
//
//   LUMEIRA STRONG 1
//   1 1 1 3:H7225 4:H430 5:H1254 7:H8064 8:H853 10:H776
//   ...
//
// after the first line, one line per verse that has tagged words, in the
// order of the edition: book (1..66 of the book table), chapter, verse, then
// each tagged element of the verse as "first[-last]:number[,number…]": the
// 1-based numbers of its first and last word (VerseWords counts them in the
// verse's text after its number and space) and its Strong's numbers.

// A verse by its book (1..66), chapter and verse.
struct VerseKey {
  int Book = 0;
  int Chapter = 0;
  int Verse = 0;
  bool operator==(const VerseKey&) const = default;
};

// One tagged element of a verse: its words (1-based, first..last) and a number
// it carries; an element with two numbers is two of these.
struct TaggedWords {
  int FirstWord = 0;
  int LastWord = 0;
  StrongNumber Number;
  bool operator==(const TaggedWords&) const = default;
};

inline constexpr std::string_view kStrongSideFirstLine = "LUMEIRA STRONG 1";

class StrongTags final : public TagIndex {
 public:
  // The side file's name for an edition file ("biblia_ing.dat" ->
  // "biblia_ing_strong.dat").
  static std::string SideFileName(std::string_view editionFileName);

  // Reads a side file's bytes for the edition text it belongs to (its verses
  // are found in text by the headings' book names of books). Throws FileError
  // naming the file and the line when the file is damaged: a wrong first line,
  // a line that does not read, verses out of order. Verses the text lacks are
  // kept, and simply never found by a search.
  static std::shared_ptr<const StrongTags> Read(std::string_view fileBytes, const std::string& path,
                                                TextBuffer text, const BookTables& books);

  // The tagged elements of a verse, in word order; empty when it has none.
  std::vector<TaggedWords> TagsOf(VerseKey verse) const;
  // The numbers the word-th word (1-based) of a verse carries.
  std::vector<StrongNumber> NumbersAt(VerseKey verse, int word) const;
  std::size_t TaggedVerseCount() const { return verses_.size(); }

  // TagIndex: a query is a tag when it reads as a Strong's number.
  std::string_view TaggedText() const override { return text_.View(); }
  bool NamesTag(std::string_view query) const override;
  std::vector<TagHit> FindTag(std::string_view query, Scope scope) const override;
  std::vector<TextSpan> TagSpansInLine(std::string_view query,
                                       std::string_view line) const override;

  // The bytes held, for the memory figures.
  std::size_t HeldBytes() const;

 private:
  struct Verse {
    std::uint32_t Key = 0;         // book << 16 | chapter << 8 | verse
    std::uint32_t FirstTag = 0;    // into tags_
    std::uint32_t TextOffset = 0;  // 0-based start of the verse's text; kAbsent when not found
  };
  struct Tag {
    std::uint32_t Number = 0;  // PackNumber
    std::uint8_t FirstWord = 0;
    std::uint8_t LastWord = 0;
  };
  static constexpr std::uint32_t kAbsent = 0xFFFFFFFF;

  static std::uint32_t PackNumber(StrongNumber number);
  static StrongNumber UnpackNumber(std::uint32_t packed);
  static std::uint32_t PackKey(VerseKey key);
  void SortByNumber();
  void FindVerseTexts(const BookTables& books);
  const Verse* FindVerse(VerseKey key) const;
  std::size_t TagEnd(std::size_t verseIndex) const;

  TextBuffer text_;
  std::vector<Verse> verses_;
  std::vector<Tag> tags_;
  std::vector<std::uint32_t> byNumber_;  // tag indexes ordered by number, then text order
};

}  // namespace lumeira
