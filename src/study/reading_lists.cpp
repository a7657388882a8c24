/*
 * Turns the topic tables into the text of the ten reading lists, and such a text into the rows to
 * display. BuildReadingLists joins titles and references and has ListReference put each reference
 * into the edition's book names; ReadingListRows takes the result apart again at the same
 * separator. No state is kept between calls, so a change of edition or language shows only after a
 * new build.
 */
#include "study/reading_lists.h"

#include "base/cp1252.h"

namespace lumeira {

namespace {

constexpr char kSeparator = '\\';

}  // namespace

// Cuts at the last blank, because a label may hold blanks itself: "X Y 3.1" gives "X Y" and "
// 3.1". The tail keeps its blank, so none is added when the parts are joined.
std::string ListReference(std::string_view editionOneReference, Edition edition) {
  const std::size_t blank = editionOneReference.rfind(' ');
  const std::string_view label = editionOneReference.substr(0, blank);
  const auto column = static_cast<std::size_t>(EditionNumber(edition) - 1);
  for (const ListBookLabel& row : kListBookLabels) {
    if (row.Labels[0] == label) {
      return W(row.Labels[column]) + W(editionOneReference.substr(label.size()));
    }
  }
  return W(editionOneReference);  // not a label of the table: kept as written
}

ReadingListTexts BuildReadingLists(Edition edition, const std::vector<std::string>& languageFile) {
  ReadingListTexts lists;
  for (std::size_t n = 0; n < kReadingLists.size(); ++n) {
    const ReadingListInfo& info = kReadingLists[n];
    std::string& text = lists[n];
    for (const ReadingTopic& topic : kReadingTopics) {
      if (topic.TitleLine < info.FirstTitleLine || topic.TitleLine > info.LastTitleLine) continue;
      if (topic.TitleLine != info.FirstTitleLine) text += "/\\";
      const std::size_t line = static_cast<std::size_t>(topic.TitleLine);
      if (line <= languageFile.size()) text += languageFile[line - 1];
      for (std::string_view reference : topic.References) {
        if (reference.empty()) break;
        text += ListReference(reference, edition);
        text += kSeparator;
      }
    }
    text += ".\\";
  }
  return lists;
}

// An item ends only at its separator: "T\A 1\/\U\.\" gives the rows T, A 1, an empty one and U.
std::vector<std::string> ReadingListRows(std::string_view listText) {
  std::vector<std::string> rows;
  std::size_t itemStart = 0;
  for (std::size_t i = 0; i < listText.size(); ++i) {
    if (listText[i] != kSeparator) continue;
    const std::string_view item = listText.substr(itemStart, i - itemStart);
    if (item == "/") {
      rows.emplace_back();
    } else if (item != ".") {
      rows.emplace_back(item);
    }
    itemStart = i + 1;
  }
  return rows;
}

}  // namespace lumeira
