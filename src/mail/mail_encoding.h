#pragma once

#include <string>

namespace lumeira {

// The encodings a message travels in: texts and headers are 7-bit on the wire.

// Quoted-printable (RFC 2045) of a text with CR LF line ends, lines of at most
// 76 characters.
std::string QuotedPrintable(const std::string& text);
// Base64 in lines of 76 characters, each ending in CR LF.
std::string Base64Lines(const std::string& bytes);
// True when a header text can go as it stands: printable ASCII with no "=?".
bool IsPlainHeaderText(const std::string& text);
// Encoded words (RFC 2047) when the text is not plain ASCII; a UTF-8 text is
// cut only between characters.
std::string EncodeHeaderText(const std::string& text, bool utf8 = false);

}  // namespace lumeira
