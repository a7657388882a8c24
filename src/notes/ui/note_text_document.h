#pragma once

#include "notes/note_document.h"

class QTextDocument;
class QTextEdit;

namespace lumeira {

// The notes editor's document and the engine's note, both ways. A list block of
// any style counts as a bullet paragraph; pictures pasted into the editor have
// no place in a note file and are left out.
NoteDocument ToNoteDocument(const QTextDocument& document);
// Replaces the document's content; the undo history starts afresh.
void LoadNoteDocument(const NoteDocument& note, QTextDocument& document);
// Shows the note in the editor: the document is built apart from the editor and
// then handed to it, which spares laying out a long note while it grows. The
// editor's document is unmodified afterwards.
void ShowNoteInEditor(const NoteDocument& note, QTextEdit& editor);

}  // namespace lumeira
