#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "scripture/edition_writer.h"

namespace lumeira::import {

// Gathers verse texts in whatever order a source yields them and hands them to
// the writer as a SourceBible in canonical order. Text given twice for one
// verse (a verse split around a milestone, a repeated id) is joined with a
// blank, so nothing the source holds is lost.
class BibleBuilder {
 public:
  // Appends text to the verse (creating it). Book 1..66, chapter and verse >= 1;
  // anything else is ignored. Stray USFM markers are removed from the text.
  void Add(int book, int chapter, int verse, std::string_view text);

  // Makes sure the verse exists, even without text (a verse that a source
  // joins to the one before it still gets its line).
  void Touch(int book, int chapter, int verse) { Add(book, chapter, verse, {}); }

  // Book ids the source used that are none of the 66, for the report.
  void NoteSkippedBook(std::string id) { skippedBooks_.insert(std::move(id)); }
  const std::set<std::string>& SkippedBooks() const { return skippedBooks_; }

  std::size_t VerseCount() const;
  std::size_t StrayMarkersRemoved() const { return strayMarkers_; }
  SourceBible Build() const;

 private:
  std::map<int, std::map<int, std::map<int, std::string>>> verses_;
  std::set<std::string> skippedBooks_;
  std::size_t strayMarkers_ = 0;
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
// 5); 0 when it does not start with a digit.
int LeadingNumber(std::string_view text);

}  // namespace lumeira::import
