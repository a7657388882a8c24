#pragma once

#include <QTextDocument>
#include <memory>
#include <optional>
#include <string>

namespace lumeira {

// What a view hands over to be printed or written to a PDF file: a copy of
// what its pane shows, with the pane's own fonts and formats, and what to
// call it.
struct PrintPage {
  std::unique_ptr<QTextDocument> Document;  // the printer's own copy
  std::string Title;                        // over every page (Windows-1252)
  std::string FileName;                     // offered for a PDF file ("João_3.pdf", Windows-1252)
};

// The copy of a pane's document to print: its text and formats, and the
// formats laid over the text without being part of it (a highlighter's).
std::unique_ptr<QTextDocument> PrintCopy(const QTextDocument& shown);

// A view whose text can be printed.
class PrintableContent {
 public:
  virtual ~PrintableContent() = default;
  // What the view shows now; empty when it shows nothing to print.
  virtual std::optional<PrintPage> ContentToPrint() const = 0;
};

}  // namespace lumeira
