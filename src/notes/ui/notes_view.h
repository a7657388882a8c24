#pragma once

#include "platform/ui/view_host.h"

class QComboBox;
class QListWidget;
class QMenu;
class QTextEdit;

namespace lumeira {

// The notes editor Panel2: the tool bar ToolBar1 (font and size boxes, style
// buttons, colour boxes, dl18, dl14, dl21, dl15, dl26), the editor RichEdit1
// and the list of notes ListBox2; also the context menu PopupMenu1 of the text
// panes. Opened by the menu item "editor".
class NotesView : public View {
 public:
  NotesView(ViewHost& host, QWidget* parent);

  void ApplyLanguage() override;

 private:
  void editorClick();

  QComboBox* ComboBox2 = nullptr;
  QComboBox* ComboBox3 = nullptr;
  QTextEdit* RichEdit1 = nullptr;
  QListWidget* ListBox2 = nullptr;
  QMenu* PopupMenu1 = nullptr;
};

}  // namespace lumeira
