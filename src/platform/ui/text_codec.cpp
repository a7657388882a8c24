#include "platform/ui/text_codec.h"

#include "base/cp1252.h"

namespace lumeira {

QString ToQString(const std::string& cp1252) {
  QString text;
  text.reserve(static_cast<qsizetype>(cp1252.size()));
  for (unsigned char byte : cp1252)
    text.append(QChar(static_cast<char16_t>(kCp1252ToUnicode[byte])));
  return text;
}

std::string FromQString(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    if (const int byte = Cp1252ByteOf(c.unicode()); byte >= 0) {
      bytes += static_cast<char>(byte);
    } else {
      // Letters the code page lacks lose their diacritics, as core's own
      // conversion does for every text coming from outside.
      bytes += Utf8ToCp1252(QString(c).toStdString());
    }
  }
  return bytes;
}

QString ToPaneText(const std::string& cp1252) {
  QString text = ToQString(cp1252);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));
  return text;
}

namespace {

QString WithCrLf(const QString& text) {
  QString copy = text;
  copy.replace(QChar(0x2029), QChar('\n'));  // paragraph ends in a selection
  copy.replace(QChar(0x2028), QChar('\n'));  // line breaks inside a long text's paragraphs
  copy.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return copy;
}

}  // namespace

std::string FromPaneText(const QString& text) {
  return FromQString(WithCrLf(text));
}

std::string PaneTextToUtf8(const QString& text) {
  return WithCrLf(text).toStdString();
}

}  // namespace lumeira
