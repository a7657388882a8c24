#pragma once

#include <string>

#include "notes/note_document.h"

namespace lumeira {

// The note as RTF: Windows-1252 text with \'hh for its upper half and \uN for
// everything beyond it, a font and a colour table, and bullet paragraphs in the
// form that word processors and the simplest RTF readers both understand.
std::string WriteRtf(const NoteDocument& note);

}  // namespace lumeira
