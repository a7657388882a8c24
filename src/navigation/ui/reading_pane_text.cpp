#include "navigation/ui/reading_pane_text.h"

#include <QFont>
#include <QTextDocument>

#include "base/cp1252.h"
#include "typography/ui/reading_pane_layout.h"

namespace lumeira {

namespace {

// Below this size every line stays a paragraph of its own.
constexpr std::size_t kLongText = 64 * 1024;
// A paragraph of a long text ends at the first line end after this many
// characters.
constexpr qsizetype kParagraphLength = 512;

// The bytes of one line, widened: Windows-1252 is Latin-1 but for 0x80..0x9F,
// so every byte is copied as it is (a loop the compiler vectorises) and those
// few are then looked up.
QChar* WidenLine(const unsigned char* bytes, std::size_t count, QChar* out) {
  auto* wide = reinterpret_cast<char16_t*>(out);
  for (std::size_t k = 0; k < count; ++k) wide[k] = bytes[k];
  for (std::size_t k = 0; k < count; ++k) {
    if ((bytes[k] & 0xE0) == 0x80) wide[k] = static_cast<char16_t>(kCp1252ToUnicode[bytes[k]]);
  }
  return out + count;
}

// Whether a text of `size` bytes groups its lines into paragraphs.
bool Grouped(std::size_t size) {
  return size >= kLongText;
}

// Calls `lineEnd(end, paragraphEnds)` at every line end of `cp1252` (the
// offset of its CR or LF) with whether a paragraph ends there, as
// ToReadingPaneText lays the lines out; a true return stops the walk.
template <typename LineEnd>
void WalkLines(std::string_view cp1252, bool group, LineEnd lineEnd) {
  const std::size_t size = cp1252.size();
  std::size_t i = 0;
  qsizetype paragraph = 0;  // characters of the paragraph so far
  while (i < size) {
    std::size_t end = i;
    while (end < size && cp1252[end] != '\r' && cp1252[end] != '\n') ++end;
    if (end == size) break;
    paragraph += static_cast<qsizetype>(end - i);
    const bool paragraphEnds = !group || paragraph >= kParagraphLength;
    paragraph = paragraphEnds ? 0 : paragraph + 1;
    if (lineEnd(end, paragraphEnds)) return;
    i = end + (cp1252[end] == '\r' && end + 1 < size && cp1252[end + 1] == '\n' ? 2 : 1);
  }
}

QString PaneText(std::string_view cp1252, bool group) {
  QString text(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
  QChar* out = text.data();
  QChar* paragraphStart = out;
  const auto* bytes = reinterpret_cast<const unsigned char*>(cp1252.data());
  const std::size_t size = cp1252.size();
  std::size_t i = 0;
  while (i < size) {
    // The line up to its CR or LF.
    std::size_t end = i;
    while (end < size && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    out = WidenLine(bytes + i, end - i, out);
    if (end == size) break;
    i = end + (bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n' ? 2 : 1);
    if (group && out - paragraphStart < kParagraphLength) {
      *out++ = QChar::LineSeparator;
    } else {
      *out++ = QChar('\n');
      paragraphStart = out;
    }
  }
  text.truncate(out - text.data());
  return text;
}

std::unique_ptr<QTextDocument> MakeDocument(QString text, const QFont& font) {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(font);
  document->setDocumentLayout(new ReadingPaneLayout(document.get()));
  // A fresh document takes the wide text as it is, without a second copy.
  document->setPlainText(text);
  document->setModified(false);
  return document;
}

}  // namespace

QString ToReadingPaneText(std::string_view cp1252) {
  return PaneText(cp1252, Grouped(cp1252.size()));
}

std::size_t LeadingPartEnd(std::string_view cp1252, std::size_t lines) {
  std::size_t seen = 0;
  std::size_t found = std::string_view::npos;
  WalkLines(cp1252, Grouped(cp1252.size()), [&](std::size_t end, bool paragraphEnds) {
    ++seen;
    if (seen < lines || !paragraphEnds) return false;
    found = end;
    return true;
  });
  // A part that reaches the last line end is the whole text.
  if (found != std::string_view::npos &&
      cp1252.find_first_not_of("\r\n", found) == std::string_view::npos) {
    return std::string_view::npos;
  }
  return found;
}

std::unique_ptr<QTextDocument> MakeReadingPaneDocument(std::string_view cp1252, const QFont& font) {
  return MakeDocument(ToReadingPaneText(cp1252), font);
}

std::unique_ptr<QTextDocument> MakeLeadingPaneDocument(std::string_view cp1252, std::size_t end,
                                                       const QFont& font) {
  return MakeDocument(PaneText(cp1252.substr(0, end), Grouped(cp1252.size())), font);
}

}  // namespace lumeira
