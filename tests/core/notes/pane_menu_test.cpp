#include <gtest/gtest.h>

#include "base/file_io.h"
#include "notes/pane_menu.h"

#include "base/cp1252.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

TEST(PaneMenu, EnablingPerPaneAndClipboard) {
  PaneFacts text;  // an unmodified pane with text, nothing selected, text on the clipboard
  text.Empty = false;
  text.ClipboardHasText = text.ClipboardHasAnything = true;
  PaneFacts image = text;  // a picture on the clipboard, no text
  image.ClipboardHasText = false;
  PaneFacts edited = text;
  edited.Modified = edited.HasSelection = true;
  PaneFacts empty;

  const struct {
    PopupTarget Target;
    PaneFacts Facts;
    PaneMenuState Expected;  // undo, cut/copy, paste, select all, font+background, word
  } cases[] = {
      {PopupTarget::ReadingPane, text, {false, false, true, true, true, true}},
      {PopupTarget::ReadingPane, image, {false, false, false, true, true, true}},
      {PopupTarget::ProphecyPane, text, {false, false, true, true, true, false}},
      {PopupTarget::FulfilmentPane, image, {false, false, false, true, true, false}},
      {PopupTarget::FulfilmentPane, edited, {true, true, true, true, true, false}},
      {PopupTarget::NotesEditor, text, {false, false, true, true, false, true}},
      {PopupTarget::NotesEditor, image, {false, false, true, true, false, true}},
      {PopupTarget::NotesEditor, edited, {true, true, true, true, false, true}},
      {PopupTarget::NotesEditor, empty, {false, false, false, false, false, true}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MenuStateFor(c.Target, c.Facts), c.Expected) << static_cast<int>(c.Target);
  }
}

// Windows-1252 as the program's files are while the text fits it; otherwise
// UTF-8 with a byte-order mark, so Greek and Hebrew are not lost to "?".
TEST(PaneExports, TextExportKeepsEveryCharacter) {
  struct Case {
    std::string Utf8;
    std::string Bytes;
  };
  const std::string bom = "\xEF\xBB\xBF";
  const Case cases[] = {
      {"Oração\r\nfim", W("Oração\r\nfim\r\n")},
      {"“aspas” – €", W("“aspas” – €\r\n")},  // in the code page's upper half
      {"Jo 1.1 λόγος", bom + "Jo 1.1 λόγος\r\n"},
      {"בְּרֵאשִׁית\r\nGênesis", bom + "בְּרֵאשִׁית\r\nGênesis\r\n"},
      {"Şalom", bom + "Şalom\r\n"},  // not turned into "Salom"
      {"", "\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextExportBytes(c.Utf8), c.Bytes) << c.Utf8;
}

TEST(PaneExports, FilesInTheProgramDirectory) {
  testing::TempDir dir;
  EXPECT_EQ(WriteTextExport(dir.Dir(), "a\r\nb"), dir.Dir() + "BNOTAS.txt");
  EXPECT_EQ(ReadFileBytes(dir.Dir() + "BNOTAS.txt"), "a\r\nb\r\n");
  WriteTextExport(dir.Dir(), "λόγος");
  EXPECT_EQ(ReadFileBytes(dir.Dir() + "BNOTAS.txt"), "\xEF\xBB\xBFλόγος\r\n");
  EXPECT_EQ(ProphecyExportText("Profecia", "p1\r\np2", "Cumprimento", "c1"),
            "Profecia\r\n\r\np1\r\np2\r\n\r\nCumprimento\r\n\r\nc1");
}

}  // namespace
}  // namespace lumeira
