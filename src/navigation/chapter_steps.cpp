#include "navigation/chapter_steps.h"

#include <algorithm>

#include "base/errors.h"
#include "base/folding.h"
#include "base/parsing.h"
#include "scripture/book_tables.h"

namespace lumeira {

namespace {

std::string Numbered(const std::string& bookPart, int chapter) {
  return bookPart + std::to_string(chapter);
}

ChapterStep StepTo(const ChapterCaption& caption, int chapter, int chapterCount) {
  ChapterStep step;
  step.Reference = Numbered(caption.BookPart, chapter);
  step.Current = step.Reference + "/" + std::to_string(chapterCount);
  step.Previous = Numbered(caption.BookPart, chapter > 1 ? chapter - 1 : chapter);
  step.Next = Numbered(caption.BookPart, chapter < chapterCount ? chapter + 1 : chapter);
  return step;
}

}  // namespace

ChapterCaption ParseChapterCaption(std::string_view caption) {
  const std::size_t slash = caption.find('/');
  if (slash == std::string_view::npos) {
    throw ConversionError("'" + std::string(caption) + "' is not a valid chapter caption");
  }
  const std::size_t space = caption.substr(0, slash).rfind(' ');
  const std::size_t digitsFrom = space == std::string_view::npos ? 0 : space + 1;
  const std::string_view digits = caption.substr(digitsFrom, slash - digitsFrom);
  const std::optional<int> chapter = ParseSmallInteger(digits);
  if (!chapter) {
    throw ConversionError("'" + std::string(digits) + "' is not a valid integer value");
  }
  ChapterCaption parsed;
  parsed.BookPart = std::string(caption.substr(0, digitsFrom));
  parsed.Chapter = *chapter;
  return parsed;
}

std::optional<ChapterStep> PreviousChapterStep(std::string_view currentCaption, int chapterCount) {
  const ChapterCaption caption = ParseChapterCaption(currentCaption);
  const int chapter = caption.Chapter - 1;
  if (chapter <= 0) return std::nullopt;
  return StepTo(caption, chapter, chapterCount);
}

std::optional<ChapterStep> NextChapterStep(std::string_view currentCaption, int chapterCount) {
  const ChapterCaption caption = ParseChapterCaption(currentCaption);
  const int chapter = caption.Chapter + 1;
  if (chapter > chapterCount) return std::nullopt;
  return StepTo(caption, chapter, chapterCount);
}

ChapterStrip StripForChapter(const BookTables& books, int bookIndex, int chapter) {
  const auto index = static_cast<std::size_t>(bookIndex);
  ChapterStrip strip;
  strip.ChapterCount = kChapterCounts[index];
  strip.BookListRow = BookListRow(bookIndex);
  ChapterCaption caption;
  caption.BookPart = books.BookNames[index] + " ";
  caption.Chapter = chapter;
  strip.Captions = StepTo(caption, chapter, strip.ChapterCount);
  strip.CanStepBack = chapter > 1;
  strip.CanStepForward = chapter < strip.ChapterCount;
  return strip;
}

StepButtons StepButtonsFor(std::string_view currentCaption, int chapterCount) {
  const ChapterCaption caption = ParseChapterCaption(currentCaption);
  return {caption.Chapter > 1, caption.Chapter < chapterCount};
}

std::string CurrentChapterReference(std::string_view currentCaption) {
  return std::string(currentCaption.substr(0, currentCaption.find('/')));
}

EntryOpening PlanOpenEntry(NavigationState& navigation, const BookTables& books, ViewId currentView,
                           int listPrefixWidth) {
  navigation.FreshReference = false;
  std::string entry = navigation.ReferenceText;
  if (entry.empty()) return {};
  if (currentView == ViewId::Prophecy) return {EntryOpening::Kind::Prophecy, entry};
  if (currentView != ViewId::Reading) return {};
  if (entry[0] == '-' || entry[0] == '[') return {};

  // A search-result row carries its "-" at ListPrefixWidth (1-based); it opens
  // the whole chapter of its verse.
  const int dashAt = listPrefixWidth;
  if (dashAt >= 1 && static_cast<std::size_t>(dashAt) <= entry.size() && entry[dashAt - 1] == '-') {
    entry = entry.substr(static_cast<std::size_t>(dashAt));
    entry = entry.substr(0, entry.find('.'));
    navigation.ReferenceText = entry;
  }

  const auto spaces = std::count(entry.begin(), entry.end(), ' ');
  if (spaces == 0) return {EntryOpening::Kind::OpenBook, entry};
  if (spaces == 1 && (entry[0] == 'i' || entry[0] == 'I')) {
    // Compared folded: the reading lists write Isaiah in capitals ("ISAÍAS 11.1-9").
    const auto& names = books.BookNames;
    const bool isaiah = names.size() > kIsaiahIndex && !names[kIsaiahIndex].empty() &&
                        FoldText(std::string_view(entry).substr(0, names[kIsaiahIndex].size())) ==
                            FoldText(names[kIsaiahIndex]);
    if (!isaiah) return {EntryOpening::Kind::OpenBook, entry};
  }
  return {EntryOpening::Kind::Lookup, entry};
}

BookOpening PlanOpenBook(const NavigationState& navigation, const BookTables& books,
                         const std::string& bookName) {
  BookOpening opening;
  opening.Reference = bookName + " 1";
  opening.Previous = bookName + " 1";
  opening.Next = bookName + " 2";
  opening.ChapterCount = navigation.ChapterCount;
  const int index = BookIndexByName(books, bookName);
  if (index >= 0) opening.ChapterCount = kChapterCounts[static_cast<std::size_t>(index)];
  opening.Current = bookName + " 1/" + std::to_string(opening.ChapterCount);
  return opening;
}

}  // namespace lumeira
