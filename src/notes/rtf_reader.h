#pragma once

#include <string_view>

#include "notes/note_document.h"

namespace lumeira {

// Reads RTF as our notes and ordinary word processors write it: fonts, sizes,
// colours, bold, italic, underline, strike-out, bullet paragraphs, \'hh and \uN
// characters. Groups it has no use for (style sheets, pictures, document
// information, field instructions) are skipped; unknown control words are
// ignored and the text around them kept. Content that is not RTF at all is
// taken as plain Windows-1252 text.
NoteDocument ReadRtf(std::string_view rtf);

// Whether a note file is damaged: RTF that ends before its groups close (a
// file cut short), or control bytes where text belongs (a binary file, or
// bytes overwritten). ReadRtf still takes what it can read of it.
bool NoteLooksDamaged(std::string_view bytes);

}  // namespace lumeira
