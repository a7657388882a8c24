#include "mail/mail_message.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <random>

#include "base/cp1252.h"
#include "base/errors.h"

namespace lumeira {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr std::size_t kMaxEncodedLine = 76;

void AppendHexByte(std::string& out, unsigned char c) {
  out += '=';
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

bool IsPlainHeaderText(const std::string& text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return text.find("=?") == std::string::npos;
}

// Splits at CR LF, a lone LF or a lone CR.
std::vector<std::string> BreakLines(const std::string& text) {
  std::vector<std::string> lines{{}};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

std::string RandomHex(int digits) {
  static std::mt19937_64 engine{std::random_device{}()};
  std::string out;
  std::uint64_t bits = 0;
  for (int i = 0; i < digits; ++i) {
    if (i % 16 == 0) bits = engine();
    out += "0123456789abcdef"[bits & 15];
    bits >>= 4;
  }
  return out;
}

void CheckAddress(const std::string& address) {
  bool plain = !address.empty();
  for (unsigned char c : address) {
    if (c <= 0x20 || c == 0x7F || c == '<' || c == '>' || c == '"' || c == ',') plain = false;
  }
  if (!plain) {
    throw LumeiraError(W("Endereço do remetente inválido - Invalid sender address: ") + address);
  }
}

// A file name parameter: quoted when it is plain ASCII, else in the form of
// RFC 2231 (UTF-8, percent-encoded).
std::string FileNameParameter(const std::string& key, const std::string& fileName) {
  bool plain = true;
  for (unsigned char c : fileName) {
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') plain = false;
  }
  if (plain) return key + "=\"" + fileName + "\"";
  std::string out = key + "*=UTF-8''";
  for (unsigned char c : fileName) {
    if (std::isalnum(c) || c == '.' || c == '-' || c == '_') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string QuotedPrintable(const std::string& text) {
  std::string out;
  const std::vector<std::string> lines = BreakLines(text);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    std::string encodedLine;
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const auto c = static_cast<unsigned char>(line[i]);
      const bool last = i + 1 == line.size();
      std::string piece;
      if ((c == ' ' || c == '\t') && !last) {
        piece = static_cast<char>(c);
      } else if (c >= 33 && c <= 126 && c != '=' && !(c == '.' && width == 0)) {
        piece = static_cast<char>(c);
      } else {
        AppendHexByte(piece, c);
      }
      if (width + piece.size() > kMaxEncodedLine - 1) {
        encodedLine += "=\r\n";
        width = 0;
        if (piece == ".") piece = "=2E";
      }
      encodedLine += piece;
      width += piece.size();
    }
    out += encodedLine;
    if (n + 1 < lines.size()) out += "\r\n";
  }
  return out;
}

std::string Base64Lines(const std::string& bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t width = 0;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    out += left > 2 ? kAlphabet[group & 63] : '=';
    width += 4;
    if (width == kMaxEncodedLine) {
      out += "\r\n";
      width = 0;
    }
  }
  if (width != 0) out += "\r\n";
  return out;
}

std::string EncodeHeaderText(const std::string& text, bool utf8) {
  if (IsPlainHeaderText(text)) return text;
  // Encoded words of at most 75 characters, folded onto continuation lines.
  const std::string open = utf8 ? "=?utf-8?Q?" : "=?windows-1252?Q?";
  const std::string close = "?=";
  std::string out;
  std::string word;
  for (std::size_t i = 0; i < text.size();) {
    // One character: a byte, or a whole UTF-8 sequence, which an encoded word
    // may not split.
    std::size_t length = 1;
    if (utf8) {
      while (i + length < text.size() &&
             (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) {
        ++length;
      }
    }
    std::string piece;
    for (std::size_t k = i; k < i + length; ++k) {
      const auto c = static_cast<unsigned char>(text[k]);
      if (c == ' ') {
        piece += '_';
      } else if (std::isalnum(c) || c == '!' || c == '*' || c == '+' || c == '-' || c == '/') {
        piece += static_cast<char>(c);
      } else {
        AppendHexByte(piece, c);
      }
    }
    i += length;
    if (open.size() + word.size() + piece.size() + close.size() > 75) {
      out += (out.empty() ? "" : "\r\n ") + open + word + close;
      word.clear();
    }
    word += piece;
  }
  out += (out.empty() ? "" : "\r\n ") + open + word + close;
  return out;
}

std::string MailDateText(std::time_t when) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm local{};
  localtime_r(&when, &local);
  const long offset = local.tm_gmtoff / 60;
  const long absOffset = offset < 0 ? -offset : offset;
  char text[64];
  std::snprintf(text, sizeof text, "%s, %d %s %d %02d:%02d:%02d %c%02ld%02ld", kDays[local.tm_wday],
                local.tm_mday, kMonths[local.tm_mon], local.tm_year + 1900, local.tm_hour,
                local.tm_min, local.tm_sec, offset < 0 ? '-' : '+', absOffset / 60, absOffset % 60);
  return text;
}

std::string NewMessageId(const std::string& senderAddress) {
  std::string domain;
  const auto at = senderAddress.rfind('@');
  if (at != std::string::npos) {
    for (unsigned char c : senderAddress.substr(at + 1)) {
      if (std::isalnum(c) || c == '.' || c == '-') domain += static_cast<char>(c);
    }
  }
  if (domain.empty()) domain = "localhost";
  std::string id = "<";
  id += RandomHex(24);
  id += '.';
  id += std::to_string(std::time(nullptr));
  id += '@';
  id += domain;
  id += '>';
  return id;
}

std::string BuildMailMessage(const MailMessageParts& parts) {
  CheckAddress(parts.SenderAddress);
  std::string from;
  if (parts.SenderName.empty()) {
    from = "<" + parts.SenderAddress + ">";
  } else if (IsPlainHeaderText(parts.SenderName)) {
    std::string quoted;
    for (char c : parts.SenderName) {
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c;
    }
    from = "\"" + quoted + "\" <" + parts.SenderAddress + ">";
  } else {
    from = EncodeHeaderText(parts.SenderName, parts.Utf8) + " <" + parts.SenderAddress + ">";
  }

  std::string body;
  for (std::size_t i = 0; i < parts.BodyLines.size(); ++i) {
    if (i > 0) body += "\r\n";
    body += parts.BodyLines[i];
  }
  const std::string textHeaders = std::string("Content-Type: text/plain; charset=") +
                                  (parts.Utf8 ? "utf-8" : "windows-1252") +
                                  "\r\n"
                                  "Content-Transfer-Encoding: quoted-printable\r\n";
  const std::string textBody = QuotedPrintable(body) + "\r\n";

  std::string message = "From: " + from + "\r\n";
  message += "To: <" + parts.SenderAddress + ">\r\n";
  message += "Subject: " + EncodeHeaderText(parts.Subject, parts.Utf8) + "\r\n";
  message += "Date: " + MailDateText(parts.Date) + "\r\n";
  message += "Message-ID: " +
             (parts.MessageId.empty() ? NewMessageId(parts.SenderAddress) : parts.MessageId) +
             "\r\n";
  message += "MIME-Version: 1.0\r\n";
  if (parts.Attachments.empty()) {
    return message + textHeaders + "\r\n" + textBody;
  }

  const std::string boundary = "=_lumeira_" + RandomHex(24);
  message += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
  message += "This is a multi-part message in MIME format.\r\n";
  message += "--" + boundary + "\r\n" + textHeaders + "\r\n" + textBody;
  for (const MailAttachment& file : parts.Attachments) {
    const std::string name = BaseName(file.FileName);
    message += "--" + boundary + "\r\n";
    message +=
        "Content-Type: application/octet-stream; " + FileNameParameter("name", name) + "\r\n";
    message += "Content-Transfer-Encoding: base64\r\n";
    message += "Content-Disposition: attachment; " + FileNameParameter("filename", name) + "\r\n";
    message += "\r\n" + Base64Lines(file.Bytes);
  }
  message += "--" + boundary + "--\r\n";
  return message;
}

}  // namespace lumeira
