#pragma once

#include <QPlainTextEdit>
#include <QTextEdit>
#include <type_traits>

#include "platform/ui/text_codec.h"
#include "search/find_text.h"

namespace lumeira {

// The find command's view of a text pane: the reading pane (a QPlainTextEdit)
// or a rich-text pane such as the notes editor (a QTextEdit). The pane's plain
// text counts every line break as one character, as its cursor positions do.
template <typename Editor>
class EditorFindPane : public FindPane {
  static_assert(std::is_base_of_v<QPlainTextEdit, Editor> || std::is_base_of_v<QTextEdit, Editor>);

 public:
  explicit EditorFindPane(Editor* editor) : editor_(editor) {}

  std::string PaneText() const override {
    // Lines break as "\n" here; the engine's text would end them with CR LF,
    // which would shift every position after the first line.
    return FromQString(editor_->toPlainText());
  }
  std::size_t SelectionStart() const override {
    return static_cast<std::size_t>(editor_->textCursor().selectionStart());
  }
  void SelectRange(std::size_t start, std::size_t length) override {
    editor_->setFocus();
    QTextCursor cursor = editor_->textCursor();
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(start + length), QTextCursor::KeepAnchor);
    editor_->setTextCursor(cursor);
    editor_->ensureCursorVisible();
  }

 private:
  Editor* editor_;
};

}  // namespace lumeira
