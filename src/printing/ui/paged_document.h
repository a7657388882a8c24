#pragma once

#include <QString>
#include <string>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace lumeira {

// The margins of a printed page, in millimetres.
inline constexpr double kPageSideMargin = 20;
inline constexpr double kPageTopMargin = 15;
inline constexpr double kPageBottomMargin = 15;

// Lays the document out on the pages of the device the painter draws on, each
// page under a header of the title (left) and "page / pages" (right) and a
// thin rule. The document is laid out as it is on the screen, fonts and
// formats as the pane has them, and drawn scaled to the device's resolution;
// its text with no colour of its own comes out black. Returns the number of
// pages.
int PaintPages(QTextDocument& document, const QString& title, QPagedPaintDevice& device,
               QPainter& painter);

// The document as a PDF file's bytes: pages of the reader's paper size (Letter
// where the locale measures in inches, else A4) with the margins above, laid
// out by PaintPages. The file's title is the pages' title.
std::string PdfFileBytes(QTextDocument& document, const QString& title);

}  // namespace lumeira
