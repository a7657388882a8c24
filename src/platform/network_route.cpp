/*
 * Looks through a route table's text for an active default route on an interface that is up, and
 * stops at the first one.
 */
#include "platform/network_route.h"

#include <sstream>

namespace lumeira {

namespace {

constexpr unsigned long kRouteUp = 0x1;  // RTF_UP

}  // namespace

bool HasDefaultRoute(std::string_view routeTable,
                     const std::function<bool(const std::string&)>& interfaceUp) {
  std::istringstream lines{std::string(routeTable)};
  std::string line;
  std::getline(lines, line);  // column titles
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string name, destination, gateway, flags;
    if (!(fields >> name >> destination >> gateway >> flags)) continue;
    // An all-zero destination marks the default route.
    if (name == "lo" || destination != "00000000") continue;
    unsigned long flagBits = 0;
    try {
      // Flags are hexadecimal: "0003" has bit 0x1 set. Text that stoul cannot convert throws, and
      // only that line is skipped.
      flagBits = std::stoul(flags, nullptr, 16);
    } catch (...) {
      continue;
    }
    if ((flagBits & kRouteUp) != 0 && interfaceUp(name)) return true;
  }
  return false;
}

}  // namespace lumeira
