#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "importing/strong_tags.h"
#include "scripture/edition_writer.h"

namespace lumeira::ingest {

// No chapter of any Bible has more verses (Psalm 119); a larger number is a
// damaged source, not a verse.
inline constexpr int kLongestChapter = 176;
// Nor has any book more chapters than the Psalms.
inline constexpr int kLongestBook = 150;

// Something in a source that would make a wrong edition: a verse numbered 0 or
// beyond kLongestChapter, a verse given twice, text that is not UTF-8. The
// importer refuses a source that has any.
struct SourceProblem {
  int Book = 0;  // 1..66
  int Chapter = 0;
  int Verse = 0;
  std::string What;  // UTF-8
};

// Gathers verse texts in whatever order a source yields them and hands them to
// the writer as a SourceBible in canonical order. Each verse is given once;
// anything that cannot be a verse of the 66 books is kept as a problem.
class BibleBuilder {
 public:
  // Starts the verse with its text. Books outside 1..66 are ignored (the
  // readers note them as skipped books). A chapter or verse number below 1 or
  // a verse number beyond kLongestChapter, a verse given a second time and text
  // that is not UTF-8 become problems. Stray USFM markers are removed.
  void Add(int book, int chapter, int verse, std::string_view text);

  // Gives the verse its (empty) line: a verse that a source joins to the one
  // before it.
  void Touch(int book, int chapter, int verse) { Add(book, chapter, verse, {}); }

  // A problem a reader found itself (a verse number that is no number).
  void NoteProblem(SourceProblem problem);
  const std::vector<SourceProblem>& Problems() const { return problems_; }
  std::size_t ProblemCount() const { return problemCount_; }

  // Book ids the source used that are none of the 66, for the report.
  void NoteSkippedBook(std::string id) { skippedBooks_.insert(std::move(id)); }
  const std::set<std::string>& SkippedBooks() const { return skippedBooks_; }

  // The Strong's spans of every verse whose words a source tagged, keyed by
  // book, chapter and verse, as TakeStrongTags gives them; the verse texts
  // themselves hold no trace of the tags.
  using VersePlace = std::tuple<int, int, int>;
  const std::map<VersePlace, std::string>& StrongSpans() const { return strongSpans_; }
  const StrongTagCounts& StrongCounts() const { return strongCounts_; }

  std::size_t VerseCount() const;
  std::size_t StrayMarkersRemoved() const { return strayMarkers_; }
  SourceBible Build() const;

 private:
  std::map<int, std::map<int, std::map<int, std::string>>> verses_;
  std::set<std::string> skippedBooks_;
  std::size_t strayMarkers_ = 0;
  std::map<VersePlace, std::string> strongSpans_;
  StrongTagCounts strongCounts_;
  std::vector<SourceProblem> problems_;  // the first ones; a broken file can have millions
  std::size_t problemCount_ = 0;
};

// Removes USFM character markers ("\nd ", "\nd*", "\+w ") that a conversion to
// OSIS left in the text (the KJV module has "\nd JEHOVAH" for the marked-up
// name); no verse holds a backslash of its own. Returns how many it removed.
std::size_t RemoveStrayUsfmMarkers(std::string& text);

// The name of God as print shows it, in capitals (small capitals in print):
// OSIS <divineName> and USFX <nd> mark it, and sources write it "LORD" or
// "Lord" inside. ASCII and Latin-1 letters are raised, enough for the languages
// the program reads; a possessive ending stays as it is ("LORD's").
std::string UpperName(std::string_view utf8);

// Leading decimal digits of a text as a number ("12" -> 12, "3a" -> 3, "5-6" ->
// 5); 0 when it does not start with a digit. A longer number is held at
// kSmallIntegerLimit (base/parsing.h), so a damaged number is never read as a
// smaller, plausible one, and a following number can be counted to without
// overflow.
int LeadingNumber(std::string_view text);

// The verses a verse element's number stands for: "3" is 3..3, "3-5" 3..5; a
// last verse before the first counts as the first.
struct VerseSpan {
  int First = 0;
  int Last = 0;
};
VerseSpan VerseSpanOf(std::string_view id);

}  // namespace lumeira::ingest
