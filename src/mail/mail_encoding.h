#pragma once

#include <cstddef>
#include <string>

namespace lumeira {

// The encodings a message travels in: texts and headers are 7-bit on the wire.

// Quoted-printable (RFC 2045) of a text with CR LF line ends, lines of at most
// 76 characters.
std::string QuotedPrintable(const std::string& text);
// Base64 in lines of 76 characters, each ending in CR LF.
std::string Base64Lines(const std::string& bytes);
// The longest line RFC 5322 allows, without its CR LF, and the length it
// recommends; headers are folded to the second wherever they have a blank.
inline constexpr std::size_t kMaxHeaderLine = 998;
inline constexpr std::size_t kFoldedHeaderLine = 78;

// True when a header text can go as it stands: printable ASCII with no "=?"
// and no run without a blank so long that folding could not keep its line
// under kMaxHeaderLine.
bool IsPlainHeaderText(const std::string& text);
// One header, "Name: value", folded before blanks so that its lines keep to
// kFoldedHeaderLine where they can; lines already folded (CR LF and a blank)
// are kept. Ends with CR LF.
std::string FoldHeader(const std::string& header);
// Encoded words (RFC 2047) when the text is not plain ASCII; a UTF-8 text is
// cut only between characters.
std::string EncodeHeaderText(const std::string& text, bool utf8 = false);

}  // namespace lumeira
