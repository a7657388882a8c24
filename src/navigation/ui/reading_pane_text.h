#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <string_view>

class QFont;
class QTextDocument;

namespace lumeira {

// The engine's text (Windows-1252, CR LF line ends) as the reading pane takes
// it, in one pass. A long text (a search for a common word gives 3.5 MB in some
// 90,000 lines) groups its lines into paragraphs of about half a kilobyte, the
// lines inside one broken by line separators: the pane shows and selects them
// exactly as separate paragraphs, its plain text gives them back as "\n", and it
// is built many times faster than with one paragraph per line.
QString ToReadingPaneText(std::string_view cp1252);

// The reading pane's whole document for a text, made apart from the pane so
// that the pane only takes it in (QPlainTextEdit::setDocument): the text as
// ToReadingPaneText gives it, in `font`, laid out for a plain text pane, with
// no undo history. It touches nothing of the window, so a search's worker
// makes it beside the scan. The document lives in the calling thread.
std::unique_ptr<QTextDocument> MakeReadingPaneDocument(std::string_view cp1252, const QFont& font);

// Where the leading part of a long text ends that holds at least `lines`
// lines and ends where one of the pane's paragraphs ends: the offset of that
// line's CR, or npos when the part would be the whole text.
std::size_t LeadingPartEnd(std::string_view cp1252, std::size_t lines);

// The document of the text's part before `end` (LeadingPartEnd), laid out as
// in the whole text's document: its text and positions are exactly the start
// of the whole one's, paragraph for paragraph.
std::unique_ptr<QTextDocument> MakeLeadingPaneDocument(std::string_view cp1252, std::size_t end,
                                                       const QFont& font);

}  // namespace lumeira
