#include "navigation/chapter_steps.h"

#include <algorithm>

#include "app/errors.h"
#include "app/views.h"
#include "scripture/book_tables.h"
#include "search/folding.h"

namespace lumeira {

namespace {

constexpr int kIsaiahIndex = 22;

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
  const bool numeric =
      !digits.empty() && digits.size() <= 6 &&
      std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!numeric) {
    throw ConversionError("'" + std::string(digits) + "' is not a valid integer value");
  }
  ChapterCaption parsed;
  parsed.BookPart = std::string(caption.substr(0, digitsFrom));
  parsed.Chapter = std::stoi(std::string(digits));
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

std::string CurrentChapterReference(std::string_view currentCaption) {
  return std::string(currentCaption.substr(0, currentCaption.find('/')));
}

EntryOpening PlanOpenEntry(AppState& state) {
  state.FreshReference = false;
  std::string entry = state.ReferenceText;
  if (entry.empty()) return {};
  if (state.CurrentView == kProphecyView) return {EntryOpening::Kind::Prophecy, entry};
  if (state.CurrentView != kReadingView) return {};
  if (entry[0] == '-' || entry[0] == '[') return {};

  // A search-result row carries its "-" at ListPrefixWidth (1-based); it opens
  // the whole chapter of its verse.
  const int dashAt = state.ListPrefixWidth;
  if (dashAt >= 1 && static_cast<std::size_t>(dashAt) <= entry.size() && entry[dashAt - 1] == '-') {
    entry = entry.substr(static_cast<std::size_t>(dashAt));
    entry = entry.substr(0, entry.find('.'));
    state.ReferenceText = entry;
  }

  const auto spaces = std::count(entry.begin(), entry.end(), ' ');
  if (spaces == 0) return {EntryOpening::Kind::OpenBook, entry};
  if (spaces == 1 && (entry[0] == 'i' || entry[0] == 'I')) {
    // Compared folded: the reading lists write Isaiah in capitals ("ISAÍAS 11.1-9").
    const auto& names = state.Books.BookNames;
    const bool isaiah = names.size() > kIsaiahIndex && !names[kIsaiahIndex].empty() &&
                        FoldText(std::string_view(entry).substr(0, names[kIsaiahIndex].size())) ==
                            FoldText(names[kIsaiahIndex]);
    if (!isaiah) return {EntryOpening::Kind::OpenBook, entry};
  }
  return {EntryOpening::Kind::Lookup, entry};
}

BookOpening PlanOpenBook(const AppState& state, const std::string& bookName) {
  BookOpening opening;
  opening.Reference = bookName + " 1";
  opening.Previous = bookName + " 1";
  opening.Next = bookName + " 2";
  opening.ChapterCount = state.ChapterCount;
  const int index = BookIndexByName(state.Books, bookName);
  if (index >= 0) opening.ChapterCount = kChapterCounts[static_cast<std::size_t>(index)];
  opening.Current = bookName + " 1/" + std::to_string(opening.ChapterCount);
  return opening;
}

}  // namespace lumeira
