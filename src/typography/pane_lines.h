#pragma once

#include <cstddef>
#include <string_view>

namespace lumeira {

// What a line of the reading pane is, for the way it is set: the pane shows
// the engine's text as it is (a passage, search results, a list of passages),
// and the kind of each line is read from its shape alone.
enum class PaneLineKind {
  Text,             // anything else: a message, a blank, a note typed in
  Title,            // the first line of a passage: "Psalms - ps 1"
  ChapterHeading,   // "Psalms 1 ", "1 John 3 ": after an empty line
  Verse,            // "16 For God so loved…": its number set apart
  ResultReference,  // "001-Genesis 22.2", "01-Psalms 1.1": above each verse found
  ResultSummary,    // "Busca : love - Tempo 1 segundos", the first line of results
};

struct PaneLineStyle {
  PaneLineKind Kind = PaneLineKind::Text;
  // Verse: the bytes of the verse number (digits) at the start of the line.
  std::size_t NumberLength = 0;
};

// Where a line stands: the first of the pane's text (a passage's title, or a
// search's summary), or after an empty line (where the data's chapter
// headings always stand).
enum class LinePlace { First, AfterBlank, Other };

// The kind of one line (no line end).
PaneLineStyle ClassifyPaneLine(std::u16string_view line, LinePlace place);

}  // namespace lumeira
