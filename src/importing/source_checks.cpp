/*
 * Compares a source's verse numbers with the usual numbering and changes nothing in it. Gaps are
 * found from the source alone, while short chapters are measured against libsword's KJV table. A
 * verse missing at a chapter's end shows up only in the second check.
 */
#include "importing/source_checks.h"

#include <versificationmgr.h>

#include "importing/book_ids.h"

namespace lumeira::ingest {

std::vector<VerseGap> FindVerseGaps(const SourceBible& bible) {
  std::vector<VerseGap> gaps;
  for (const auto& book : bible.Books) {
    for (const auto& chapter : book.Chapters) {
      int expected = 1;
      for (const auto& verse : chapter.Verses) {
        // Verses 1, 2, 5 give the gap 3..4: expected is 3 when 5 arrives.
        if (verse.Number > expected) {
          gaps.push_back({book.Number, chapter.Number, expected, verse.Number - 1});
        }
        expected = verse.Number + 1;
      }
    }
  }
  return gaps;
}

std::vector<ShortChapter> FindShortChapters(const SourceBible& bible) {
  std::vector<ShortChapter> shortChapters;
  for (const auto& book : bible.Books) {
    for (const auto& chapter : book.Chapters) {
      // The last number counts, not how many verses there are, so a gap inside a chapter does not
      // make it short.
      const int last = chapter.Verses.empty() ? 0 : chapter.Verses.back().Number;
      const int expected = KjvVerseCount(book.Number, chapter.Number);
      if (last < expected) shortChapters.push_back({book.Number, chapter.Number, last, expected});
    }
  }
  return shortChapters;
}

int KjvVerseCount(int book, int chapter) {
  static const sword::VersificationMgr::System* const kjv =
      sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem("KJV");
  // A count of 0 also keeps FindShortChapters from reporting a chapter the table lacks.
  if (kjv == nullptr || chapter < 1) return 0;
  const std::string id(OsisIdOf(book));
  // libsword numbers books from 1 here, but getBook counts from 0.
  const int number = kjv->getBookNumberByOSISName(id.c_str());
  const sword::VersificationMgr::Book* found = number < 1 ? nullptr : kjv->getBook(number - 1);
  if (found == nullptr || chapter > found->getChapterMax()) return 0;
  return found->getVerseMax(chapter);
}

}  // namespace lumeira::ingest
