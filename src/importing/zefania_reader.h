#pragma once

#include <string>
#include <string_view>

#include "importing/bible_builder.h"

namespace lumeira::ingest {

// Reads the verse texts of a Zefania XML Bible into the builder: <XMLBIBLE>,
// <BIBLEBOOK bnumber="1">, <CHAPTER cnumber="1">, <VERS vnumber="1">. Notes,
// cross-references, headings and the file's own description (NOTE, XREF,
// CAPTION, PROLOG, REMARK, INFORMATION) are left out; the text of styles and
// Strong's marks (STYLE, gr, sup ...) is kept, a line break (BR) is a blank. A
// bridged verse ("1-2") gives its text to the first number and an empty line
// to the others. Books beyond the 66 (the apocrypha are numbered from 67) are
// noted in the builder and skipped. Throws LumeiraError, naming sourceName and
// the line, for broken markup and for a document that ends before its elements
// are closed (a file cut off).
void ReadZefania(std::string_view xml, const std::string& sourceName, BibleBuilder& builder);

}  // namespace lumeira::ingest
