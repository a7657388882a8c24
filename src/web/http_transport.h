#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "web/link_fetch.h"

namespace lumeira {

struct HttpTimeouts {
  long ConnectSeconds = 5;
  long TotalSeconds = 10;
};

// The one HTTP client of the web panel (libcurl). One handle serves every
// attempt of a fetch; the proxy comes from the usual environment variables
// (http_proxy, https_proxy, no_proxy) like any other program on the system.
// Answers with an HTTP error status count as not opened: an error page is not
// a link list.
class CurlLinkTransport : public LinkTransport {
 public:
  // cancel, when given, is polled during transfers: setting it ends the
  // current request at once (the window closing while a fetch runs).
  explicit CurlLinkTransport(std::string userAgent, HttpTimeouts timeouts = {},
                             const std::atomic<bool>* cancel = nullptr);
  ~CurlLinkTransport() override;
  CurlLinkTransport(const CurlLinkTransport&) = delete;
  CurlLinkTransport& operator=(const CurlLinkTransport&) = delete;

  // Redirects are followed (five at most), but never from https to http.
  std::optional<std::string> ReadStart(const std::string& address, std::size_t maxBytes) override;

  // Trusts the certificates of this file instead of the system's (a test's
  // own https server).
  void TrustCertificates(std::string caFile);

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
  std::string userAgent_;
  HttpTimeouts timeouts_;
  const std::atomic<bool>* cancel_;
  std::string caFile_;
};

}  // namespace lumeira
