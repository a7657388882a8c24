// A mail group file (Email/NAME.txt) and the group list, any bytes: the panel
// loads the groups and the addresses of the first one.
#include <cstddef>
#include <cstdint>

#include "base/errors.h"
#include "fuzz_support.h"
#include "mail/address_book.h"
#include "mail/group_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumeira;
  const std::string& dir = fuzz::ScratchDir();
  fuzz::WriteScratch("Email/amigos.txt", fuzz::AsText(data, size));
  std::vector<std::string> notices;
  (void)ReadGroupLines(dir, "amigos", notices);
  MailPanel panel;
  try {
    LoadGroups(panel, dir);
    LoadGroup(panel, dir);
  } catch (const LumeiraError&) {
  }
  return 0;
}
