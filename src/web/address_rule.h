#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace lumeira {

// Which addresses the web panel opens. Addresses reach the panel from places
// the reader does not control (the downloaded links.txt, a history file that
// may be damaged) as well as from the reader, and a script run in a local page
// could read the reader's files. So only web addresses (http, https) open,
// besides the program's own pages; every other scheme (javascript:, data:,
// file: elsewhere, ...) is refused.

// Longer addresses are neither opened, stored nor offered (browsers stop
// about here too).
inline constexpr std::size_t kAddressLengthLimit = 2048;

// The program's own pages, in its data folder.
inline constexpr std::array<std::string_view, 5> kProgramPageNames = {
    "aguarde.htm", "sol.htm", "ajuda_p.html", "ajuda_i.html", "ajuda_e.html"};

// What a scheme allows the browser to go to.
enum class SchemeRule {
  Web,        // http, https
  LocalFile,  // file: only the program's own pages
  Blank,      // about: only the blank page the engine starts with
  Refused,
};

// Without regard to case.
SchemeRule RuleForScheme(std::string_view scheme);

enum class AddressKind {
  Web,          // Address: the web address to open, its scheme written out
  ProgramPage,  // Path (and Fragment): one of the program's pages
  Refused,      // a scheme other than these, or a local file elsewhere
  TooLong,      // over kAddressLengthLimit
};

struct CheckedAddress {
  AddressKind Kind = AddressKind::Refused;
  std::string Address;
  std::string Path;
  std::string Fragment;
};

// Checks an address as the reader typed it or a list gave it. Blanks around it
// are dropped; control characters inside it refuse it (a browser would drop
// them, so "java\tscript:" is javascript:). An address without a scheme
// ("www.example.org", "localhost:8080/x") is a web address and gets "http://".
// A local file is a program page when its path is pagesFolder (ending in '/')
// followed by one of kProgramPageNames, given as that path or as a file: URL.
CheckedAddress CheckAddress(std::string_view address, std::string_view pagesFolder);

// Whether the address may be opened, stored in the history or offered again.
bool AddressAccepted(std::string_view address, std::string_view pagesFolder);

}  // namespace lumeira
