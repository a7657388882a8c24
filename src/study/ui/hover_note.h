#pragma once

#include <QString>
#include <QTextBlock>
#include <optional>

namespace lumeira {

// What the hover says of the word under the pointer beyond the dictionary
// (its Strong's numbers), from a view that knows it. The dictionary hover asks
// it first on every move and shows its card by the pointer.
class HoverNote {
 public:
  virtual ~HoverNote() = default;

  // The card (rich text) of the word at offset (0-based, in characters) of a
  // pane's block; empty when the word has no note. The lines above are
  // block.previous()'s.
  virtual std::optional<QString> NoteAt(const QTextBlock& block, int offset) = 0;
  // Opens the whole entry of the word at offset; false when it has none.
  virtual bool OpenAt(const QTextBlock& block, int offset) = 0;
  // Opens the whole entry of the last word NoteAt described.
  virtual void OpenLast() = 0;
};

}  // namespace lumeira
