/*
 * Works out the captions of the chapter strip and what a chosen list entry opens. A caption such
 * as "Salmos 23/150" is parsed into a place, the place is moved one chapter back or forward, and
 * new captions are built around the result. A step inside a book needs just the numbers; crossing
 * into a neighbouring book first looks the name up in the given tables. PlanOpenEntry is the one
 * function here that changes the navigation state; the others return their result and leave it to
 * the caller to apply.
 */
#include "navigation/chapter_steps.h"

#include <algorithm>

#include "base/errors.h"
#include "base/folding.h"
#include "base/message_language.h"
#include "base/parsing.h"
#include "scripture/book_tables.h"

namespace lumeira {

namespace {

// A chapter the strip can show: the book part of its captions (the name and
// a space), the chapter, and the chapters of that book.
struct StripPlace {
  // Keeps its closing space, so Numbered can put the digits straight after it. It is empty when
  // the caption has no space before its chapter.
  std::string BookPart;
  int Chapter = 0;
  int ChapterCount = 0;
};

std::string Numbered(const std::string& bookPart, int chapter) {
  return bookPart + std::to_string(chapter);
}

// The book a caption names, or -1 when it names none of these tables.
int CaptionBook(const BookTables& books, const std::string& bookPart) {
  // back() needs a character to look at, so the empty test comes first. One closing space is
  // dropped, the one FirstOrLastChapter and ParseChapterCaption leave on the name.
  std::string_view name = bookPart;
  if (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return BookIndexByName(books, name);
}

// Indexes both tables without a check, so bookIndex must already name a book. ChapterBefore and
// ChapterAfter test theirs first; StripForChapter passes on what its caller gave.
StripPlace FirstOrLastChapter(const BookTables& books, int bookIndex, bool last) {
  const int count = kChapterCounts[static_cast<std::size_t>(bookIndex)];
  return {books.BookNames[static_cast<std::size_t>(bookIndex)] + " ", last ? count : 1, count};
}

// The book is looked up just at chapter 1, so a caption with an unknown name can still step back
// inside its own book. From chapter 1 of book index 1 the result is index 0 at its last chapter,
// Genesis 50.
std::optional<StripPlace> ChapterBefore(const BookTables& books, const StripPlace& place) {
  if (place.Chapter > 1) return StripPlace{place.BookPart, place.Chapter - 1, place.ChapterCount};
  const int book = CaptionBook(books, place.BookPart);
  if (book <= 0) return std::nullopt;  // Genesis, or no book of the edition
  return FirstOrLastChapter(books, book - 1, true);
}

std::optional<StripPlace> ChapterAfter(const BookTables& books, const StripPlace& place) {
  // ChapterCount is the caller's figure and decides alone where the book ends: at 23 of 150 the
  // result is 24, at 150 of 150 the next book's chapter 1.
  if (place.Chapter < place.ChapterCount) {
    return StripPlace{place.BookPart, place.Chapter + 1, place.ChapterCount};
  }
  const int book = CaptionBook(books, place.BookPart);
  if (book < 0 || book + 1 >= kBookCount) return std::nullopt;  // Revelation, or no book
  return FirstOrLastChapter(books, book + 1, false);
}

// At an end of the strip the button repeats the current chapter, so its caption alone doesn't show
// that it leads nowhere. The two flags carry that.
StepButtons ButtonsAt(const BookTables& books, const StripPlace& place) {
  const std::string here = Numbered(place.BookPart, place.Chapter);
  const std::optional<StripPlace> before = ChapterBefore(books, place);
  const std::optional<StripPlace> after = ChapterAfter(books, place);
  StepButtons buttons;
  buttons.Previous = before ? Numbered(before->BookPart, before->Chapter) : here;
  buttons.Next = after ? Numbered(after->BookPart, after->Chapter) : here;
  buttons.CanStepBack = before.has_value();
  buttons.CanStepForward = after.has_value();
  return buttons;
}

// The place given is the one already stepped to, so the neighbours are worked out around it, not
// around the chapter the reader left.
ChapterStep StepTo(const BookTables& books, const StripPlace& place) {
  ChapterStep step;
  step.Reference = Numbered(place.BookPart, place.Chapter);
  step.Current = step.Reference + "/" + std::to_string(place.ChapterCount);
  const StepButtons buttons = ButtonsAt(books, place);
  step.Previous = buttons.Previous;
  step.Next = buttons.Next;
  step.ChapterCount = place.ChapterCount;
  return step;
}

// The count comes from the caller; the figure after the "/" is not read. A caption that can't be
// parsed throws ConversionError through this function.
StripPlace PlaceOfCaption(std::string_view currentCaption, int chapterCount) {
  ChapterCaption caption = ParseChapterCaption(currentCaption);
  return {std::move(caption.BookPart), caption.Chapter, chapterCount};
}

}  // namespace

ChapterCaption ParseChapterCaption(std::string_view caption) {
  const std::size_t slash = caption.find('/');
  if (slash == std::string_view::npos) {
    throw ConversionError(Say("'{1}' não é um título de capítulo válido",
                              "'{1}' is not a valid chapter caption",
                              "'{1}' no es un título de capítulo válido", {caption}));
  }
  // The last space before the "/" divides name from chapter, because names may hold spaces
  // themselves: "I Samuel 3/31" gives "I Samuel " and "3".
  const std::size_t space = caption.substr(0, slash).rfind(' ');
  // With no space the digits start at 0, which leaves BookPart empty.
  const std::size_t digitsFrom = space == std::string_view::npos ? 0 : space + 1;
  const std::string_view digits = caption.substr(digitsFrom, slash - digitsFrom);
  const std::optional<int> chapter = ParseSmallInteger(digits);
  if (!chapter) {
    throw ConversionError(Say("'{1}' não é um número inteiro válido",
                              "'{1}' is not a valid integer value",
                              "'{1}' no es un número entero válido", {digits}));
  }
  ChapterCaption parsed;
  parsed.BookPart = std::string(caption.substr(0, digitsFrom));
  parsed.Chapter = *chapter;
  return parsed;
}

std::optional<ChapterStep> PreviousChapterStep(const BookTables& books,
                                               std::string_view currentCaption, int chapterCount) {
  // An empty result means there is no chapter to go to. A malformed caption throws instead, so
  // callers have two cases to handle.
  const auto before = ChapterBefore(books, PlaceOfCaption(currentCaption, chapterCount));
  if (!before) return std::nullopt;
  return StepTo(books, *before);
}

std::optional<ChapterStep> NextChapterStep(const BookTables& books, std::string_view currentCaption,
                                           int chapterCount) {
  const auto after = ChapterAfter(books, PlaceOfCaption(currentCaption, chapterCount));
  if (!after) return std::nullopt;
  return StepTo(books, *after);
}

ChapterStrip StripForChapter(const BookTables& books, int bookIndex, int chapter) {
  // Taken for the book's name and count; the chapter it brings is replaced on the next line. The
  // given chapter is not compared with the count.
  StripPlace place = FirstOrLastChapter(books, bookIndex, false);
  place.Chapter = chapter;
  ChapterStrip strip;
  strip.ChapterCount = place.ChapterCount;
  strip.BookListRow = BookListRow(bookIndex);
  strip.Captions = StepTo(books, place);
  // Worked out again because ChapterStep has no room for the two flags.
  const StepButtons buttons = ButtonsAt(books, place);
  strip.CanStepBack = buttons.CanStepBack;
  strip.CanStepForward = buttons.CanStepForward;
  return strip;
}

StepButtons StepButtonsFor(const BookTables& books, std::string_view currentCaption,
                           int chapterCount) {
  return ButtonsAt(books, PlaceOfCaption(currentCaption, chapterCount));
}

std::string CurrentChapterReference(std::string_view currentCaption) {
  // Without a "/" find gives npos and the whole caption comes back, where ParseChapterCaption
  // would throw.
  return std::string(currentCaption.substr(0, currentCaption.find('/')));
}

EntryOpening PlanOpenEntry(NavigationState& navigation, const BookTables& books, ViewId currentView,
                           int listPrefixWidth) {
  // Cleared before the tests, so it changes even when the entry turns out to open nothing.
  navigation.FreshReference = false;
  std::string entry = navigation.ReferenceText;
  if (entry.empty()) return {};
  // Comes before the header test, so in this view an entry starting with "-" or "[" is passed on
  // too.
  if (currentView == ViewId::Prophecy) return {EntryOpening::Kind::Prophecy, entry};
  if (currentView != ViewId::Reading) return {};
  if (entry[0] == '-' || entry[0] == '[') return {};

  // A search-result row carries its "-" at ListPrefixWidth (1-based); it opens
  // the whole chapter of its verse.
  const int dashAt = listPrefixWidth;
  // The range is tested before the character is read, as rows can be shorter than the prefix. With
  // a width of 4, "12 -João 3.16" has its "-" at index 3 and becomes "João 3.16", then "João 3".
  if (dashAt >= 1 && static_cast<std::size_t>(dashAt) <= entry.size() && entry[dashAt - 1] == '-') {
    entry = entry.substr(static_cast<std::size_t>(dashAt));
    entry = entry.substr(0, entry.find('.'));
    navigation.ReferenceText = entry;
  }

  // The number of spaces tells names from references: "Salmos" has none, "João 3" one, "I Samuel"
  // one with a leading I, "I Samuel 3" two.
  const auto spaces = std::count(entry.begin(), entry.end(), ' ');
  if (spaces == 0) return {EntryOpening::Kind::OpenBook, entry};
  if (spaces == 1 && (entry[0] == 'i' || entry[0] == 'I')) {
    // Compared folded: the reading lists write Isaiah in capitals ("ISAÍAS 11.1-9").
    const auto& names = books.BookNames;
    // An empty table name would match the empty start of every entry and make "I Samuel" pass for
    // Isaiah, so it is ruled out before comparing.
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
  opening.ChapterCount = navigation.ChapterCount;
  const int index = BookIndexByName(books, bookName);
  if (index >= 0) opening.ChapterCount = kChapterCounts[static_cast<std::size_t>(index)];
  opening.Current = bookName + " 1/" + std::to_string(opening.ChapterCount);
  // Reads back the caption built just above, so the count must be settled before it. For a name
  // outside the tables, Next can still be chapter 2, but Previous stays at chapter 1.
  const StepButtons buttons = StepButtonsFor(books, opening.Current, opening.ChapterCount);
  opening.Previous = buttons.Previous;
  opening.Next = buttons.Next;
  return opening;
}

}  // namespace lumeira
