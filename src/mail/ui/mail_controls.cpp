/*
 * Carries text between Qt controls and the program's byte strings, through the code page or, in
 * SplitTextUtf8, as UTF-8. KeepOneLine stands apart: it installs a handler that lives as long as
 * its field.
 */
#include "mail/ui/mail_controls.h"

#include <QLineEdit>
#include <algorithm>

namespace lumeira {

namespace {

bool IsLineBreak(QChar c) {
  return c == '\r' || c == '\n' || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85);
}

}  // namespace

void SetText(QLineEdit* edit, const std::string& text) {
  if (FromQString(edit->text()) != text) edit->setText(ToQString(text));
}

bool FitsCodePage(const QString& text) {
  return ToQString(FromQString(text)) == text;
}

void KeepOneLine(QLineEdit* edit) {
  // textEdited is emitted for the reader's edits but not for setText, so the handler's own setText
  // does not call it again.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    if (std::none_of(text.begin(), text.end(), IsLineBreak)) return;
    int cursor = edit->cursorPosition();
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        // Each CR dropped before the cursor moves it back by one: in "a\r\nb" a cursor at 4 ends
        // at 3, after the "b" of "a b".
        if (i < cursor) --cursor;
        continue;  // the LF after it becomes the blank
      }
      line += IsLineBreak(text[i]) ? QChar(' ') : text[i];
    }
    edit->setText(line);
    edit->setCursorPosition(cursor);
  });
}

QString JoinLines(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined << ToQString(line);
  return joined.join('\n');
}

std::vector<std::string> SplitText(const QString& text) {
  std::vector<std::string> lines;
  for (const QString& line : text.split('\n')) lines.push_back(FromQString(line));
  return lines;
}

std::vector<std::string> SplitTextUtf8(const QString& text) {
  std::vector<std::string> lines;
  for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
  return lines;
}

}  // namespace lumeira
