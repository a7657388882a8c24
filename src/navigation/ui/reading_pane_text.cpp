#include "navigation/ui/reading_pane_text.h"

#include "base/cp1252.h"

namespace lumeira {

namespace {

// Below this size every line stays a paragraph of its own.
constexpr std::size_t kLongText = 64 * 1024;
// A paragraph of a long text ends at the first line end after this many
// characters.
constexpr qsizetype kParagraphLength = 512;

}  // namespace

QString ToReadingPaneText(std::string_view cp1252) {
  const bool group = cp1252.size() >= kLongText;
  QString text(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
  QChar* out = text.data();
  QChar* paragraphStart = out;
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    const auto byte = static_cast<unsigned char>(cp1252[i]);
    if (byte == '\r' || byte == '\n') {
      if (byte == '\r' && i + 1 < cp1252.size() && cp1252[i + 1] == '\n') ++i;
      if (group && out - paragraphStart < kParagraphLength) {
        *out++ = QChar::LineSeparator;
      } else {
        *out++ = QChar('\n');
        paragraphStart = out;
      }
      continue;
    }
    *out++ = QChar(static_cast<char16_t>(kCp1252ToUnicode[byte]));
  }
  text.truncate(out - text.data());
  return text;
}

}  // namespace lumeira
