// The fallback connection check: a default route through an interface that is
// up, read from the kernel's route table.

#include <gtest/gtest.h>

#include "platform/network_route.h"

namespace lumeira {
namespace {

// This title row goes in front of each case's rows, so the reader has to get past it first; for
// "no routes at all" it is the whole input.
constexpr const char* kTitles =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(DefaultRoute, OnLineOnlyThroughAnInterfaceThatIsUp) {
  struct Case {
    const char* name;
    std::string rows;
    bool connected;
  };
  // A destination of 00000000 marks a default route. The flags are hexadecimal bits: 0001 is up
  // and 0002 is gateway, so 0003 passes while 0002 alone fails.
  const Case cases[] = {
      {"default route on eth0", "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
       true},
      {"only a local network", "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
       false},
      {"default route through loopback",
       "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", false},
      {"default route that is not up",
       "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", false},
      {"default route on an interface that is down",
       "wlan0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", false},
      {"no routes at all", "", false},
      {"damaged line skipped", "eth0\t00000000\n", false},
  };
  // The interface state is passed in, so the result does not depend on the machine running the
  // test. The wlan0 row has flags 0003, and only this answer makes it fail.
  const auto up = [](const std::string& name) { return name != "wlan0"; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HasDefaultRoute(std::string(kTitles) + c.rows, up), c.connected);
  }
}

}  // namespace
}  // namespace lumeira
