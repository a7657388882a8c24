#include "web/link_fetch.h"

#include "web/link_list.h"

namespace lumeira {

LinkFetchResult FetchLinkList(const MirrorTable& mirrors, LinkTransport& transport) {
  LinkFetchResult result;
  std::optional<std::string> lastRead;  // the most recent mirror that opened
  std::string received;                 // the most recent answer with any bytes
  for (std::size_t i = 0; i < mirrors.size(); ++i) {
    result.FormAddress = mirrors[i].FormAddress;
    if (auto answer = transport.ReadStart(mirrors[i].LinksAddress, kLinkListReadLimit)) {
      if (answer->size() > kLinkListReadLimit) answer->resize(kLinkListReadLimit);
      if (!answer->empty()) received = *answer;
      lastRead = std::move(answer);
    }
    // A mirror whose answer has no line break is a broken one (an error page
    // cut short, a truncated file): the next mirror gets its chance.
    if (received.find('\r') != std::string::npos) break;
  }
  result.Fetched = lastRead && lastRead->size() > kLinkListMinimumBytes;
  if (result.Fetched) result.Text = *lastRead;
  return result;
}

}  // namespace lumeira
