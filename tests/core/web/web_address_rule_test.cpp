// Which addresses the web panel opens: web addresses and the program's own
// pages, nothing else, whatever the case, blanks or escapes around them.

#include <gtest/gtest.h>

#include "web/address_rule.h"

namespace lumeira {
namespace {

// The folder ends in its slash, and lying under it is not enough: notes.rtf in the same folder is
// refused.
constexpr std::string_view kPages = "/opt/lumeira/";

TEST(AddressRule, OnlyWebAddressesAndTheProgramsPagesOpen) {
  struct Case {
    std::string address;
    AddressKind kind;
    std::string opened;  // Address for web addresses, Path for program pages
  };
  const Case cases[] = {
      // Web addresses, with the scheme written out when it is missing.
      {"https://example.org/a?b#c", AddressKind::Web, "https://example.org/a?b#c"},
      {"HTTP://Example.org", AddressKind::Web, "HTTP://Example.org"},
      {"www.example.org", AddressKind::Web, "http://www.example.org"},
      {"  www.example.org/ \t", AddressKind::Web, "http://www.example.org/"},
      {"localhost:8080/x", AddressKind::Web, "http://localhost:8080/x"},
      {"example.org:81", AddressKind::Web, "http://example.org:81"},
      {"example.org/a:b", AddressKind::Web, "http://example.org/a:b"},
      // The program's pages, as paths or file: addresses.
      {"/opt/lumeira/ajuda_p.html", AddressKind::ProgramPage, "/opt/lumeira/ajuda_p.html"},
      {"file:///opt/lumeira/sol.htm", AddressKind::ProgramPage, "/opt/lumeira/sol.htm"},
      {"FILE://localhost/opt/lumeira/aguarde.htm", AddressKind::ProgramPage,
       "/opt/lumeira/aguarde.htm"},
      {"file:///opt/lumeira/ajuda_%69.html#web", AddressKind::ProgramPage,
       "/opt/lumeira/ajuda_i.html"},
      {"file:/opt/lumeira/ajuda_e.html", AddressKind::ProgramPage, "/opt/lumeira/ajuda_e.html"},
      // Everything else.
      {"javascript:fetch('http://x.org/'+document.body.innerHTML)", AddressKind::Refused, ""},
      {" JavaScript:alert(1)", AddressKind::Refused, ""},
      {"java\tscript:alert(1)", AddressKind::Refused, ""},
      {"javascript\n:alert(1)", AddressKind::Refused, ""},
      {"vbscript:x", AddressKind::Refused, ""},
      {"data:text/html,<script>alert(1)</script>", AddressKind::Refused, ""},
      {"blob:https://example.org/1", AddressKind::Refused, ""},
      {"about:blank", AddressKind::Refused, ""},
      {"ftp://example.org/", AddressKind::Refused, ""},
      {"view-source:https://example.org/", AddressKind::Refused, ""},
      {"file:///etc/passwd", AddressKind::Refused, ""},
      {"/etc/passwd", AddressKind::Refused, ""},
      {"file://evil.example/opt/lumeira/sol.htm", AddressKind::Refused, ""},
      {"file:///opt/lumeira/../../etc/passwd", AddressKind::Refused, ""},
      {"file:///opt/lumeira/%2e%2e/%2e%2e/etc/passwd", AddressKind::Refused, ""},
      {"/opt/lumeira/notes.rtf", AddressKind::Refused, ""},
      {"/opt/lumeira/sol.htm/../../etc/passwd", AddressKind::Refused, ""},
      {"file:///opt/lumeira/sol.htm?x=1", AddressKind::Refused, ""},
      {"file:///opt/lumeira/sol.htm%00", AddressKind::Refused, ""},
      {"file:///opt/lumeira/sol.htm%2", AddressKind::Refused, ""},
      {"C:\\Windows\\win.ini", AddressKind::Refused, ""},
      {"", AddressKind::Refused, ""},
      {"   ", AddressKind::Refused, ""},
      {"bin\x01"
       "ary.org",
       AddressKind::Refused, ""},
      // Length.
      {"http://x.org/" + std::string(kAddressLengthLimit - 13, 'a'), AddressKind::Web,
       "http://x.org/" + std::string(kAddressLengthLimit - 13, 'a')},
      {"http://x.org/" + std::string(kAddressLengthLimit - 12, 'a'), AddressKind::TooLong, ""},
      {std::string(100000, 'x'), AddressKind::TooLong, ""},
  };
  for (const Case& c : cases) {
    // Cut to 80 characters, since one address is 100000 long.
    SCOPED_TRACE(c.address.substr(0, 80));
    const CheckedAddress checked = CheckAddress(c.address, kPages);
    EXPECT_EQ(checked.Kind, c.kind);
    // Refused and overlong addresses are read from Address too, which must then be empty.
    const std::string& opened =
        checked.Kind == AddressKind::ProgramPage ? checked.Path : checked.Address;
    EXPECT_EQ(opened, c.opened);
    // The yes-or-no form has to agree with the full check on the same input.
    EXPECT_EQ(AddressAccepted(c.address, kPages),
              c.kind == AddressKind::Web || c.kind == AddressKind::ProgramPage);
  }
}

// The fragment is kept apart from Path and loses its "#"; the table above shows the path of such
// an address without it.
TEST(AddressRule, AProgramPageKeepsItsFragment) {
  const CheckedAddress checked = CheckAddress("file:///opt/lumeira/ajuda_p.html#web", kPages);
  EXPECT_EQ(checked.Kind, AddressKind::ProgramPage);
  EXPECT_EQ(checked.Fragment, "web");
}

// Takes the bare scheme, without colon or address, so its answers are broader than those of
// CheckAddress: "file" is a local file whatever its path, and "about" has a rule of its own
// although "about:blank" is refused as an address.
TEST(AddressRule, SchemesForTheEngine) {
  EXPECT_EQ(RuleForScheme("https"), SchemeRule::Web);
  EXPECT_EQ(RuleForScheme("HTTP"), SchemeRule::Web);
  EXPECT_EQ(RuleForScheme("file"), SchemeRule::LocalFile);
  EXPECT_EQ(RuleForScheme("about"), SchemeRule::Blank);
  // Schemes without a rule are refused, and so is an empty one.
  for (const char* scheme : {"javascript", "data", "blob", "ftp", "qrc", "chrome", ""}) {
    SCOPED_TRACE(scheme);
    EXPECT_EQ(RuleForScheme(scheme), SchemeRule::Refused);
  }
}

}  // namespace
}  // namespace lumeira
