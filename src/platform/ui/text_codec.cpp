#include "platform/ui/text_codec.h"

#include <unordered_map>

#include "base/cp1252.h"

namespace lumeira {

namespace {

const std::unordered_map<char16_t, char>& UnicodeToCp1252() {
  static const auto* table = [] {
    auto* map = new std::unordered_map<char16_t, char>;
    for (int byte = 0; byte < 256; ++byte) {
      (*map)[static_cast<char16_t>(kCp1252ToUnicode[byte])] = static_cast<char>(byte);
    }
    return map;
  }();
  return *table;
}

}  // namespace

QString ToQString(const std::string& cp1252) {
  QString text;
  text.reserve(static_cast<qsizetype>(cp1252.size()));
  for (unsigned char byte : cp1252)
    text.append(QChar(static_cast<char16_t>(kCp1252ToUnicode[byte])));
  return text;
}

std::string FromQString(const QString& text) {
  const auto& table = UnicodeToCp1252();
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    const auto found = table.find(c.unicode());
    if (found != table.end()) {
      bytes += found->second;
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
