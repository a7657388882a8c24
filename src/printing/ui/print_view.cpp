/*
 * Adds the reading menu with a print item and a PDF item, and prints or exports the page that the
 * view in front supplies. Both handlers begin with PageInFront, which looks up the host's current
 * view among the printable ones and either returns a page or beeps; an empty result ends the
 * handler there. Printing then paints the document through a modal preview, while exporting turns
 * it into bytes and writes them to the path from the save dialog. The page is a local of each
 * handler, so nothing printed is kept between clicks.
 */
#include "printing/ui/print_view.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "base/file_io.h"
#include "i18n/language_lines.h"
#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "printing/ui/paged_document.h"

namespace lumeira {

namespace {

constexpr LanguageRow kLanguageRows[] = {
    {lang_line::kReadingMenu, "Leitura", TextTarget::Caption, "Leitura"},
    {lang_line::kPrintMenuItem, "Imprimir", TextTarget::Caption, "Imprimir…"},
    {lang_line::kExportPdfMenuItem, "ExportarPDF", TextTarget::Caption, "Exportar como PDF…"},
};

}  // namespace

PrintView::PrintView(ViewHost& host, std::map<ViewId, const PrintableContent*> printable,
                     QWidget* parent)
    : View(host, parent), printable_(std::move(printable)) {
  setObjectName("PrintView");
  hide();
  Leitura = host.AddMenu(MenuPlace::Reading, "Leitura");
  Imprimir = Named(Leitura->addAction(QString()), "Imprimir");
  Imprimir->setShortcut(QKeySequence::Print);
  ExportarPDF = Named(Leitura->addAction(QString()), "ExportarPDF");
  // Their keys work also while the menu bar is hidden (full screen).
  for (QAction* item : {Imprimir, ExportarPDF}) parent->window()->addAction(item);
  // The actions are made with empty text, so the rows must be applied after both exist to give
  // them captions.
  ApplyLanguageRows(Leitura, kLanguageRows);

  GuardedConnect(Imprimir, &QAction::triggered, this, &PrintView::ImprimirClick);
  GuardedConnect(ExportarPDF, &QAction::triggered, this, &PrintView::ExportarPDFClick);
}

void PrintView::ApplyLanguage() {
  const auto line = [this](int n) -> const std::string& { return Host().UiText(n); };
  ApplyLanguageRows(Leitura, kLanguageRows, line);
}

std::optional<PrintPage> PrintView::PageInFront() {
  const auto view = printable_.find(Host().CurrentView());
  std::optional<PrintPage> page;
  if (view != printable_.end()) page = view->second->ContentToPrint();
  // One beep covers both cases: the view in front is not in the map, or it is there but has
  // nothing to print.
  if (!page) Host().HostPlatform().Beep();
  return page;
}

void PrintView::ImprimirClick() {
  std::optional<PrintPage> page = PageInFront();
  if (!page) return;
  const QString title = ToQString(page->Title);
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  printer.setPageMargins(
      QMarginsF(kPageSideMargin, kPageTopMargin, kPageSideMargin, kPageBottomMargin),
      QPageLayout::Millimeter);
  QPrintPreviewDialog preview(&printer, window());
  preview.setObjectName("PrintPreview");
  preview.setWindowTitle(title);
  // The preview asks again whenever the reader changes the paper or its
  // orientation; the pages are laid out anew each time.
  QTextDocument& document = *page->Document;
  // The slot captures the handler's locals by reference. That holds because exec() returns only
  // once the dialog is closed, and the locals live until then.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
    RunGuarded([&] {
      // The painter is destroyed at the end of this block, which ends the print job before the
      // preview goes on.
      QPainter painter(target);
      PaintPages(document, title, *target, painter);
    });
  });
  preview.exec();
}

void PrintView::ExportarPDFClick() {
  std::optional<PrintPage> page = PageInFront();
  if (!page) return;
  const std::optional<std::string> path = Host().HostPlatform().SaveFileDialog(
      QFile::encodeName(ToQString(page->FileName)).toStdString());
  if (!path) return;
  // Written whole or not at all: a failed write names the file and leaves an
  // older one as it was.
  WriteFileAtomic(*path, PdfFileBytes(*page->Document, ToQString(page->Title)));
}

}  // namespace lumeira
