/*
 * Assembles the complete text of a mail from its parts. BuildMailMessage checks the sender
 * address, encodes the name, subject and body, and passes the variable headers through FoldHeader.
 * Without attachments the text is the whole body; with them the same text headers and body become
 * the first part of a multipart message, and the files follow in their given order. RandomHex
 * supplies the varying part of both the message id and the part boundary.
 */
#include "mail/mail_message.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <random>

#include "base/cp1252.h"
#include "base/errors.h"
#include "mail/mail_address.h"
#include "mail/mail_encoding.h"

namespace lumeira {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

std::string RandomHex(int digits) {
  // The engine is seeded once and kept for the whole run, so later calls continue its sequence.
  static std::mt19937_64 engine{std::random_device{}()};
  std::string out;
  std::uint64_t bits = 0;
  for (int i = 0; i < digits; ++i) {
    // One 64-bit draw yields 16 digits, so 24 digits take two draws and use half of the second.
    if (i % 16 == 0) bits = engine();
    out += "0123456789abcdef"[bits & 15];
    bits >>= 4;
  }
  return out;
}

void CheckAddress(const std::string& address) {
  if (!IsPlainAddress(address)) throw LumeiraError(AddressFaultMessage(address));
}

// A file name parameter: quoted when it is plain ASCII, else in the form of
// RFC 2231 (UTF-8, percent-encoded).
std::string FileNameParameter(const std::string& key, const std::string& fileName) {
  bool plain = true;
  for (unsigned char c : fileName) {
    // The quoted form has no escapes, so a quote or backslash also forces the other form.
    // "ação.txt" gives a%C3%A7%C3%A3o.txt.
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

// Keeps the sender's folder names out of the message; a path without a slash is returned whole.
std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string MailDateText(std::time_t when) {
  // Day and month names are fixed here because mail dates need English ones, whatever the locale.
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm local{};
  localtime_r(&when, &local);
  const long offset = local.tm_gmtoff / 60;
  // The sign is split off first so that both remainders stay positive: an offset of -12600 seconds
  // is -210 minutes and prints as -0330.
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
  // Covers an address without "@" and one whose domain has no usable character, so the id has a
  // right-hand side in both cases.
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
  // The address is placed between < and > without escaping, so this check must come before a
  // header is built.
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
    // Encoded words stay outside quotes, since mail readers do not decode them inside a quoted
    // string.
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
  // The added CR LF ends the last text line, so a boundary after it starts on a line of its own.
  const std::string textBody = QuotedPrintable(body) + "\r\n";

  std::string message = FoldHeader("From: " + from);
  message += FoldHeader("To: <" + parts.SenderAddress + ">");
  // A line break in the subject makes it not plain, so it travels as =0D=0A inside an encoded word
  // and cannot start another header.
  message += FoldHeader("Subject: " + EncodeHeaderText(parts.Subject, parts.Utf8));
  message += FoldHeader("Date: " + MailDateText(parts.Date));
  message +=
      FoldHeader("Message-ID: " +
                 (parts.MessageId.empty() ? NewMessageId(parts.SenderAddress) : parts.MessageId));
  message += "MIME-Version: 1.0\r\n";
  if (parts.Attachments.empty()) {
    return message + textHeaders + "\r\n" + textBody;
  }

  // "=_" cannot occur in the encoded parts: quoted-printable follows "=" with hex digits or a line
  // end, and base64 with another "=" or a line end.
  const std::string boundary = "=_lumeira_" + RandomHex(24);
  message += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
  message += "This is a multi-part message in MIME format.\r\n";
  message += "--" + boundary + "\r\n" + textHeaders + "\r\n" + textBody;
  for (const MailAttachment& file : parts.Attachments) {
    const std::string name = BaseName(file.FileName);
    message += "--" + boundary + "\r\n";
    message +=
        FoldHeader("Content-Type: application/octet-stream; " + FileNameParameter("name", name));
    message += "Content-Transfer-Encoding: base64\r\n";
    message +=
        FoldHeader("Content-Disposition: attachment; " + FileNameParameter("filename", name));
    // Base64Lines ends its own last line; an empty file adds nothing, and the next boundary still
    // starts a line.
    message += "\r\n" + Base64Lines(file.Bytes);
  }
  message += "--" + boundary + "--\r\n";
  return message;
}

}  // namespace lumeira
