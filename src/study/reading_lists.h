#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language_lines.h"
#include "scripture/edition.h"

namespace lumeira {

// The ten topical reading lists. Each list is a run of topics; a topic is a
// title (a line of the interface language file) and the references it leads to.
// A built list is one text of items, each followed by "\": the title text as it
// stands (its own "\" comes from the language file), the references, "/" before
// every topic but the first (an empty row) and "." at the end.

inline constexpr int kReadingListCount = 10;
inline constexpr int kTopicCount = lang_line::kLastTopicTitle - lang_line::kFirstTopicTitle + 1;
inline constexpr int kMaxTopicReferences = 11;

// One list: the menu item that shows it and its title lines. List n (1-based,
// menu order) is ReadingListShown(n) while it is shown.
struct ReadingListInfo {
  std::string_view MenuItem;
  int FirstTitleLine = 0;
  int LastTitleLine = 0;
};
extern const std::array<ReadingListInfo, kReadingListCount> kReadingLists;

// One topic: its title line and its references as edition 1 labels them
// (UTF-8, unused places empty). Topics are in title-line order.
struct ReadingTopic {
  int TitleLine = 0;
  std::array<std::string_view, kMaxTopicReferences> References{};
};
extern const std::array<ReadingTopic, kTopicCount> kReadingTopics;

// The label a list gives a book in each edition (book numbers count from 1).
struct ListBookLabel {
  int Book = 0;
  std::array<std::string_view, 3> Labels;  // editions 1, 2, 3 (UTF-8)
};
extern const std::array<ListBookLabel, 49> kListBookLabels;

// A reference of the table (edition 1 label, a blank, chapter and verses) as
// edition 1, 2 or 3 writes it, in Windows-1252. The chapter-and-verse part is
// kept exactly, irregular forms included.
std::string ListReference(std::string_view editionOneReference, Edition edition);

using ReadingListTexts = std::array<std::string, kReadingListCount>;

// The ten list texts of an edition with the titles of the language file given
// (lines 1..198 at index 0..197; a missing line is an empty title).
ReadingListTexts BuildReadingLists(Edition edition, const std::vector<std::string>& languageFile);

// The rows a list text shows: "/" becomes an empty row, "." is not shown, every
// other item is a row as it stands; anything after the last "\" is ignored.
std::vector<std::string> ReadingListRows(std::string_view listText);

}  // namespace lumeira
