/*
 * Clones a document for printing, then adds the formats kept in block layouts.
 */
#include "platform/ui/printable_content.h"

#include <QTextBlock>
#include <QTextLayout>

namespace lumeira {

std::unique_ptr<QTextDocument> PrintCopy(const QTextDocument& shown) {
  std::unique_ptr<QTextDocument> copy(shown.clone());
  // Walks both documents in step, relying on the clone having the same blocks.
  for (QTextBlock from = shown.firstBlock(), to = copy->firstBlock();
       from.isValid() && to.isValid(); from = from.next(), to = to.next()) {
    const QList<QTextLayout::FormatRange> over = from.layout()->formats();
    if (!over.isEmpty()) to.layout()->setFormats(over);
  }
  return copy;
}

}  // namespace lumeira
