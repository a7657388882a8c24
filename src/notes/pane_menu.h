#pragma once

#include <string>
#include <string_view>

#include "notes/note_document.h"

namespace lumeira {

// The pane the shared context menu was last opened on.
// memo1 is the reading pane, memo2 and memo3 the prophecy view's two panes, RichEdit1
// the notes editor.
enum class PopupTarget { ReadingPane, ProphecyPane, FulfilmentPane, NotesEditor };

// What the context menu looks at in its pane and on the clipboard.
struct PaneFacts {
  bool Modified = false;
  bool HasSelection = false;
  bool Empty = true;
  bool ClipboardHasText = false;
  bool ClipboardHasAnything = false;  // text, an image or any other format
};

struct PaneMenuState {
  bool Undo = false;
  bool CutCopy = false;
  bool Paste = false;
  bool SelectAll = false;
  bool FontAndBackground = false;
  bool OpenInWordProcessor = false;
  bool operator==(const PaneMenuState&) const = default;
};

// The notes editor pastes whatever the clipboard holds; the other panes only
// text. Font and background are stored for the three reading panes alone, and
// the prophecy panes have no word-processor export.
PaneMenuState MenuStateFor(PopupTarget target, const PaneFacts& facts);

// File names of the two exports, in the program directory.
std::string WordExportPath(const std::string& appDir);
std::string TextExportPath(const std::string& appDir);

// Writes the note as RTF to WORD.rtf and returns the path.
std::string WriteWordExport(const std::string& appDir, const NoteDocument& note);
// The bytes of the plain-text export of a text given in UTF-8 (CR LF line
// ends), followed by CR LF: Windows-1252 as the program's files are, or, when
// the text holds a character that code page lacks (Greek, Hebrew), UTF-8 with
// a byte-order mark, by which editors recognise it, so nothing turns into "?".
std::string TextExportBytes(std::string_view utf8Text);
// Writes TextExportBytes to BNOTAS.txt and returns the path.
std::string WriteTextExport(const std::string& appDir, std::string_view utf8Text);
// The text export of the prophecy view: both headings, each before its pane
// (in whatever encoding the four texts share).
std::string ProphecyExportText(const std::string& prophecyHeading, const std::string& prophecy,
                               const std::string& fulfilmentHeading, const std::string& fulfilment);

}  // namespace lumeira
