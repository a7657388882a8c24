/*
 * Decides which context menu commands a pane offers, and builds and writes the two export files.
 * MenuStateFor works from the facts alone, while the Write functions join path and bytes, hand
 * them to WriteFileAtomic and return the path.
 */
#include "notes/pane_menu.h"

#include "base/cp1252.h"
#include "base/file_io.h"
#include "notes/rtf_writer.h"

namespace lumeira {

PaneMenuState MenuStateFor(PopupTarget target, const PaneFacts& facts) {
  const bool notes = target == PopupTarget::NotesEditor;
  const bool prophecy =
      target == PopupTarget::ProphecyPane || target == PopupTarget::FulfilmentPane;
  PaneMenuState state;
  state.Undo = facts.Modified;
  state.CutCopy = facts.HasSelection;
  state.Paste = notes ? facts.ClipboardHasAnything : facts.ClipboardHasText;
  state.SelectAll = !facts.Empty;
  state.FontAndBackground = !notes;
  state.OpenInWordProcessor = !prophecy;
  return state;
}

// The name is joined on directly, so appDir must end with its own path separator.
std::string WordExportPath(const std::string& appDir) {
  return appDir + "WORD.rtf";
}

std::string TextExportPath(const std::string& appDir) {
  return appDir + "BNOTAS.txt";
}

std::string WriteWordExport(const std::string& appDir, const NoteDocument& note) {
  const std::string path = WordExportPath(appDir);
  WriteFileAtomic(path, WriteRtf(note));
  return path;
}

std::string TextExportBytes(std::string_view utf8Text) {
  MappingReport changed;
  std::string cp1252 = Utf8ToCp1252(utf8Text, &changed);
  // A count of zero means that no character was changed on the way to Windows-1252, so the short
  // form loses nothing.
  if (changed.Total() == 0) return cp1252 + "\r\n";
  return "\xEF\xBB\xBF" + std::string(utf8Text) + "\r\n";
}

std::string WriteTextExport(const std::string& appDir, std::string_view utf8Text) {
  const std::string path = TextExportPath(appDir);
  WriteFileAtomic(path, TextExportBytes(utf8Text));
  return path;
}

std::string ProphecyExportText(const std::string& prophecyHeading, const std::string& prophecy,
                               const std::string& fulfilmentHeading,
                               const std::string& fulfilment) {
  // CR LF twice ends the line and leaves one blank line between the blocks.
  const std::string gap = "\r\n\r\n";
  return prophecyHeading + gap + prophecy + gap + fulfilmentHeading + gap + fulfilment;
}

}  // namespace lumeira
