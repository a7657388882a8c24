#pragma once

#include <QListWidget>
#include <QString>
#include <string>
#include <vector>

#include "platform/ui/text_codec.h"

class QLineEdit;

namespace lumeira {

// What the mail panel's controls need beyond Qt: texts that keep what the
// reader typed, one-line fields, and check lists kept in step with the panel.

// Sets a text only when it differs, so a cursor stays where the reader left
// it, and a character the engine's code page lacks stays as it was typed.
void SetText(QLineEdit* edit, const std::string& text);

// Whether the text survives the engine's Windows-1252 as it is.
bool FitsCodePage(const QString& text);

// A one-line field takes one line: a line break pasted into it becomes a blank
// (CR LF one blank), before anything can store it.
void KeepOneLine(QLineEdit* edit);

// The lines of a multi-line box, and back (Windows-1252, or UTF-8 as typed).
QString JoinLines(const std::vector<std::string>& lines);
std::vector<std::string> SplitText(const QString& text);
std::vector<std::string> SplitTextUtf8(const QString& text);

// Brings a check list in line with the given items without recreating the rows
// that stay, so a row that is being clicked is never deleted under the click.
template <typename Entry, typename TextOf>
void SyncList(QListWidget* list, const std::vector<Entry>& entries, int current, TextOf textOf) {
  while (list->count() > static_cast<int>(entries.size())) delete list->takeItem(list->count() - 1);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    QListWidgetItem* item = nullptr;
    if (static_cast<int>(i) < list->count()) {
      item = list->item(static_cast<int>(i));
    } else {
      item = new QListWidgetItem(list);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
    const QString text = ToQString(textOf(entries[i]));
    if (item->text() != text) item->setText(text);
    // A new row has no check state yet (it reads as unchecked, but shows no
    // box and cannot be checked): every row is given its state.
    const Qt::CheckState state = entries[i].Checked ? Qt::Checked : Qt::Unchecked;
    if (!item->data(Qt::CheckStateRole).isValid() || item->checkState() != state) {
      item->setCheckState(state);
    }
  }
  if (list->currentRow() != current) list->setCurrentRow(current);
}

}  // namespace lumeira
