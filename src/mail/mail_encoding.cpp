/*
 * Turns header texts, bodies and attachment bytes into ASCII lines a mail server accepts. A header
 * text goes through EncodeHeaderText first, which leaves it alone when IsPlainHeaderText allows;
 * the finished "Name: value" then goes to FoldHeader, which keeps the breaks already made. Bodies
 * are split by BreakLines and encoded line by line, while attachments become base64. The functions
 * keep no state between calls.
 */
#include "mail/mail_encoding.h"

#include <cctype>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lumeira {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr std::size_t kMaxEncodedLine = 76;

void AppendHexByte(std::string& out, unsigned char c) {
  out += '=';
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

// Splits at CR LF, a lone LF or a lone CR.
std::vector<std::string> BreakLines(const std::string& text) {
  // Starts with one empty line, so the result is never empty: "" gives one line, and "a\n" gives
  // "a" and "".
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

}  // namespace

bool IsPlainHeaderText(const std::string& text) {
  // Room for the longest header name in front of an unbreakable run.
  constexpr std::size_t kMaxRun = kMaxHeaderLine - 100;
  // Length of the current stretch without a blank. With 998 - 100 the limit is 898: a run of 899
  // sends the text to encoded words, which can be folded.
  std::size_t run = 0;
  for (unsigned char c : text) {
    if (c < 0x20 || c > 0x7E) return false;
    run = c == ' ' ? 0 : run + 1;
    if (run > kMaxRun) return false;
  }
  return text.find("=?") == std::string::npos;
}

std::string FoldHeader(const std::string& header) {
  std::string out;
  std::size_t start = 0;
  // The header must come without its final CR LF: with one, start equals the size after the first
  // round, and an empty line is added that would end the header block.
  while (start <= header.size()) {
    std::size_t end = header.find("\r\n", start);
    if (end == std::string::npos) end = header.size();
    // One physical line: break it before a blank, never at its first character
    // (a continuation line must hold more than its blank).
    std::string_view line(header.data() + start, end - start);
    while (line.size() > kFoldedHeaderLine) {
      // The search includes index 78, so the part before the blank holds at most 78 characters.
      // "Subject: " with a 75-character word is 84 long and breaks at index 8, leaving a second
      // line of 76.
      std::size_t at = line.find_last_of(" \t", kFoldedHeaderLine);
      if (at == std::string_view::npos || at == 0) {
        at = line.find_first_of(" \t", 1);
        if (at == std::string_view::npos) break;
      }
      out.append(line.substr(0, at));
      out += "\r\n";
      line.remove_prefix(at);
    }
    out.append(line);
    out += "\r\n";
    start = end + 2;
  }
  return out;
}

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
        // A blank goes as it is except at the end of a line, where it becomes =20, because mail
        // systems may strip trailing blanks.
        piece = static_cast<char>(c);
      } else if (c >= 33 && c <= 126 && c != '=' && !(c == '.' && width == 0)) {
        piece = static_cast<char>(c);
      } else {
        AppendHexByte(piece, c);
      }
      // One column stays free for the "=" of a soft break: at width 72 a three-character piece
      // still fits (75), at 73 it moves to the next line.
      if (width + piece.size() > kMaxEncodedLine - 1) {
        encodedLine += "=\r\n";
        width = 0;
        // This dot was taken as it is in mid-line, but the soft break has just put it first, where
        // SMTP gives a dot a special meaning.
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
    // Missing bytes of the last group are padded: "M" gives "TQ==" and "Ma" gives "TWE=".
    out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    out += left > 2 ? kAlphabet[group & 63] : '=';
    width += 4;
    // The equality test works because 76 is a multiple of 4: a line is 19 groups, or 57 bytes.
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
      // Continuation bytes (10xxxxxx) join the byte before them: C3 A9 is one character and
      // becomes the single piece =C3=A9.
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
    // The markers take 12 characters in UTF-8 and 19 in Windows-1252, which leaves 63 or 56 for
    // the word.
    if (open.size() + word.size() + piece.size() + close.size() > 75) {
      out += (out.empty() ? "" : "\r\n ") + open + word + close;
      word.clear();
    }
    word += piece;
  }
  out += (out.empty() ? "" : "\r\n ") + open + word + close;
  return out;
}

}  // namespace lumeira
