#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "scripture/book_tables.h"
#include "strongs/strong_tags.h"

namespace lumeira {

// A word of a verse line in a text pane: the verse and the word's number in it
// (1-based, as the side file counts).
struct PaneWord {
  VerseKey Verse;
  int Word = 0;
  bool operator==(const PaneWord&) const = default;
};

// The word under offset (0-based, in line) when line is a verse line ("16 For
// God so loved…") of a pane laid out as the reading pane lays passages and
// results out: the verse's book and chapter come from the nearest line above
// it that names them, a passage heading ("John - jo 3.16"), a chapter
// heading inside a passage ("John 4 ") or a result row ("12-John 3.16").
// lineAbove(k) gives the k-th line above (1 the one right above), empty past
// the top. Book names are the edition's (books). Empty off a word, on a line
// that is no verse, or when nothing above names a book.
std::optional<PaneWord> WordInPaneLine(
    std::string_view line, std::size_t offset,
    const std::function<std::optional<std::string>(int)>& lineAbove, const BookTables& books);

}  // namespace lumeira
