#pragma once

#include <map>
#include <optional>

#include "platform/ui/printable_content.h"
#include "platform/ui/view_host.h"

class QAction;
class QMenu;

namespace lumeira {

// Printing what the reader is looking at: the menu Leitura with Imprimir
// (Ctrl+P: a preview, then the printer) and ExportarPDF (the same pages to a
// PDF file the reader names). What is printed is the view in front's own
// text, as it offers it (PrintableContent); a view that offers none gets a
// beep.
class PrintView : public View {
 public:
  // The views that can be printed, by the place they take in front.
  PrintView(ViewHost& host, std::map<ViewId, const PrintableContent*> printable, QWidget* parent);

  void ApplyLanguage() override;

 private:
  // Ctrl+P: the pages in the print preview, and from there to a printer.
  void ImprimirClick();
  // The pages written to a PDF file chosen in the save dialog.
  void ExportarPDFClick();

  std::optional<PrintPage> PageInFront();

  std::map<ViewId, const PrintableContent*> printable_;
  QMenu* Leitura = nullptr;
  QAction* Imprimir = nullptr;
  QAction* ExportarPDF = nullptr;
};

}  // namespace lumeira
