/*
 * Decides whether the web panel may open an address, and in what form. CheckAddress trims the text
 * and sorts it by its start: a bare path must be one of the program's pages, an address without a
 * scheme becomes an http one, and the others follow RuleForScheme. File addresses go on to
 * CheckFileAddress, which reduces them to a decoded path and a fragment. AddressAccepted runs the
 * same check and keeps only its verdict.
 */
#include "web/address_rule.h"

#include <algorithm>
#include <optional>

#include "base/folding.h"

namespace lumeira {

namespace {

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because this form of std::equal reads as many characters from b
  // as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

bool IsControl(char c) {
  // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
  // without this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

bool IsAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The scheme of an address: letters, digits, "+", "-", "." before the first
// colon, starting with a letter. A colon followed by a port number
// ("localhost:8080", "example.org:81/x") ends a host name, not a scheme.
std::optional<std::string_view> SchemeOf(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const std::string_view scheme = address.substr(0, colon);
  if (!IsAlpha(scheme.front())) return std::nullopt;
  for (char c : scheme) {
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  const std::string_view rest = address.substr(colon + 1);
  const std::size_t portEnd = rest.find_first_not_of("0123456789");
  // portEnd is 0 when something other than a digit follows the colon. In "example.org:81/x" it is
  // 2 and points at the slash, so the colon belongs to a port; in "about:blank" it is 0 and
  // "about" is a scheme.
  const bool port = portEnd != 0 && (portEnd == std::string_view::npos || rest[portEnd] == '/' ||
                                     rest[portEnd] == '?' || rest[portEnd] == '#');
  if (port) return std::nullopt;
  return scheme;
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  c = LowerAscii(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// %XX escapes decoded; nothing when one is malformed or decodes to a control
// character.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Two characters must follow the percent sign, so a text ending in "%4" is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // "%41" gives 4 * 16 + 1 = 65, the letter A. Decoding is done once: "%2541" becomes "%41" and
    // stays so.
    const char c = static_cast<char>(high * 16 + low);
    if (IsControl(c)) return std::nullopt;
    out += c;
    i += 2;
  }
  return out;
}

bool IsProgramPage(std::string_view path, std::string_view pagesFolder) {
  // An empty folder is a prefix of every path, so it has to be ruled out first. What follows the
  // folder must equal a listed name exactly, case included.
  if (pagesFolder.empty() || !path.starts_with(pagesFolder)) return false;
  const std::string_view name = path.substr(pagesFolder.size());
  return std::find(kProgramPageNames.begin(), kProgramPageNames.end(), name) !=
         kProgramPageNames.end();
}

CheckedAddress Refused() {
  return {};
}

// "file://[localhost]/path[#fragment]" or "file:/path[#fragment]".
CheckedAddress CheckFileAddress(std::string_view rest, std::string_view pagesFolder) {
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return Refused();
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !EqualIgnoringAsciiCase(host, "localhost")) return Refused();
    rest.remove_prefix(slash);
  }
  std::string_view fragment;
  // The fragment is cut off before decoding, so an escaped "%23" remains part of the path. The
  // fragment itself is returned undecoded.
  if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
    fragment = rest.substr(hash + 1);
    rest = rest.substr(0, hash);
  }
  if (rest.find('?') != std::string_view::npos) return Refused();
  const std::optional<std::string> path = PercentDecoded(rest);
  // The decoded path is both what is compared and what is returned, so the two cannot differ.
  if (!path || !IsProgramPage(*path, pagesFolder)) return Refused();
  return {AddressKind::ProgramPage, "", *path, std::string(fragment)};
}

}  // namespace

SchemeRule RuleForScheme(std::string_view scheme) {
  if (EqualIgnoringAsciiCase(scheme, "http") || EqualIgnoringAsciiCase(scheme, "https")) {
    return SchemeRule::Web;
  }
  if (EqualIgnoringAsciiCase(scheme, "file")) return SchemeRule::LocalFile;
  if (EqualIgnoringAsciiCase(scheme, "about")) return SchemeRule::Blank;
  // Whatever is not named above is refused, so a new scheme has to be added here to be opened.
  return SchemeRule::Refused;
}

CheckedAddress CheckAddress(std::string_view address, std::string_view pagesFolder) {
  // The length is measured before trimming, so surrounding blanks count towards the limit.
  if (address.size() > kAddressLengthLimit) return {AddressKind::TooLong, "", "", ""};
  const auto blank = [](char c) { return c == ' ' || IsControl(c); };
  while (!address.empty() && blank(address.front())) address.remove_prefix(1);
  while (!address.empty() && blank(address.back())) address.remove_suffix(1);
  // Control characters at either end were trimmed above; one left in the middle refuses the whole
  // address.
  if (address.empty() || std::any_of(address.begin(), address.end(), IsControl)) return Refused();
  if (address.front() == '/') {
    // A bare path is taken literally, with no decoding and no fragment split off, so a "#" in it
    // counts as part of the name.
    if (!IsProgramPage(address, pagesFolder)) return Refused();
    return {AddressKind::ProgramPage, "", std::string(address), ""};
  }
  const std::optional<std::string_view> scheme = SchemeOf(address);
  if (!scheme) return {AddressKind::Web, "http://" + std::string(address), "", ""};
  switch (RuleForScheme(*scheme)) {
    case SchemeRule::Web:
      return {AddressKind::Web, std::string(address), "", ""};
    case SchemeRule::LocalFile:
      // The extra 1 skips the colon after the scheme.
      return CheckFileAddress(address.substr(scheme->size() + 1), pagesFolder);
    case SchemeRule::Blank:  // the engine's own page, never one to type or list
    case SchemeRule::Refused:
      break;
  }
  return Refused();
}

bool AddressAccepted(std::string_view address, std::string_view pagesFolder) {
  const AddressKind kind = CheckAddress(address, pagesFolder).Kind;
  return kind == AddressKind::Web || kind == AddressKind::ProgramPage;
}

}  // namespace lumeira
