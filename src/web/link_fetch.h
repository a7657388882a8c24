#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "web/mirror_table.h"

namespace lumeira {

// What the fetch needs of an HTTP client: one connection kept for all the
// attempts of a fetch, and one read of the start of an answer.
class LinkTransport {
 public:
  virtual ~LinkTransport() = default;
  // The first bytes (at most maxBytes) of the document at the address; nothing
  // when it does not open (unreachable, timed out, refused by the server).
  virtual std::optional<std::string> ReadStart(const std::string& address,
                                               std::size_t maxBytes) = 0;
};

struct LinkFetchResult {
  bool Fetched = false;     // the last read returned more than 10 bytes
  std::string Text;         // what that read returned
  std::string FormAddress;  // form.htm of the last mirror tried
};

// Tries the mirrors in order and stops at the first one whose answer holds a
// line break (a CR). Safe to run off the window's thread: it touches nothing
// but its arguments.
LinkFetchResult FetchLinkList(const MirrorTable& mirrors, LinkTransport& transport);

}  // namespace lumeira
