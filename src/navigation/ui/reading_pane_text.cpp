#include "navigation/ui/reading_pane_text.h"

#include <QFont>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>

#include "base/cp1252.h"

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

}  // namespace

QString ToReadingPaneText(std::string_view cp1252) {
  const bool group = cp1252.size() >= kLongText;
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

std::unique_ptr<QTextDocument> MakeReadingPaneDocument(std::string_view cp1252, const QFont& font) {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(font);
  document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
  // A fresh document takes the wide text as it is, without a second copy.
  document->setPlainText(ToReadingPaneText(cp1252));
  document->setModified(false);
  return document;
}

}  // namespace lumeira
