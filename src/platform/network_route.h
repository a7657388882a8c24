#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lumeira {

// The connection check where the system offers no network information: the
// machine counts as on line when a network interface other than loopback is
// up and carries a default route. `routeTable` is the text of /proc/net/route;
// `interfaceUp` says whether an interface is up (by its name).
bool HasDefaultRoute(std::string_view routeTable,
                     const std::function<bool(const std::string&)>& interfaceUp);

}  // namespace lumeira
