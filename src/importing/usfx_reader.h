#pragma once

#include <string>
#include <string_view>

#include "importing/bible_builder.h"

namespace lumeira::ingest {

// Reads the verse texts of a USFX document into the builder: <book id="GEN">,
// chapter milestones <c id="1"/>, verse milestones <v id="1"/> ended by <ve/>
// (or by the next verse, chapter or book). Footnotes, cross-references,
// headings, titles and the book's identification lines are left out; the text
// of character styles (w, wj, add, nd ...) is kept. A bridged verse ("1-2")
// gives its text to the first number and an empty line to the others. Books
// outside the 66 are noted in the builder and skipped. Throws LumeiraError,
// naming sourceName and the line, for broken markup and for a document that
// ends before its elements are closed (a file cut off).
void ReadUsfx(std::string_view xml, const std::string& sourceName, BibleBuilder& builder);

}  // namespace lumeira::ingest
