/*
 * Gathers four text panes as plain widgets.
 */
#include "platform/ui/view_host.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace lumeira {

// Upcasting needs both complete Qt types; unset panes come back null.
std::array<QWidget*, 4> TextPanes::All() const {
  return {Reading, Prophecy, Fulfilment, Notes};
}

}  // namespace lumeira
