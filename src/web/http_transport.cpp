/*
 * Reads the start of a web document with libcurl, following redirects itself. The constructor
 * makes one handle, and ReadStart sets it up afresh for each hop, while Receive collects bytes up
 * to the limit and Progress polls the cancel flag. A redirect goes round the same loop again; a
 * failed transfer or a disallowed redirect yields nothing. The handle is shared by all reads of an
 * object, so two must not run at once.
 */
#include "web/http_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string_view>

namespace lumeira {

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Receiver {
  std::string bytes;
  std::size_t limit = 0;
};

// With a limit of 1024 and 1000 bytes held, a piece of 100 adds 24 and returns 0, which libcurl
// reports as a write error. The min keeps bytes from outgrowing limit, so room cannot wrap below
// zero.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto* receiver = static_cast<Receiver*>(user);
  const std::size_t length = size * count;
  const std::size_t room = receiver->limit - receiver->bytes.size();
  receiver->bytes.append(data, std::min(room, length));
  // Returning less than was offered ends the transfer: the rest is never read.
  return receiver->bytes.size() < receiver->limit ? length : 0;
}

// A nonzero return aborts the transfer, and ReadStart then returns nothing, even if bytes had
// arrived.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* cancel = static_cast<const std::atomic<bool>*>(user);
  return cancel != nullptr && cancel->load() ? 1 : 0;
}

constexpr int kMaxRedirects = 5;

bool IsHttps(std::string_view address) {
  constexpr std::string_view kHttps = "https:";
  return address.size() >= kHttps.size() &&
         std::equal(kHttps.begin(), kHttps.end(), address.begin(), [](char a, char b) {
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

// From https to anything else (libcurl only follows http and https).
bool LowersScheme(std::string_view from, std::string_view to) {
  return IsHttps(from) && !IsHttps(to);
}

}  // namespace

struct CurlLinkTransport::Handle {
  CURL* curl = nullptr;
};

CurlLinkTransport::CurlLinkTransport(std::string userAgent, HttpTimeouts timeouts,
                                     const std::atomic<bool>* cancel)
    : handle_(std::make_unique<Handle>()),
      userAgent_(std::move(userAgent)),
      timeouts_(timeouts),
      cancel_(cancel) {
  InitCurlOnce();
  handle_->curl = curl_easy_init();
}

CurlLinkTransport::~CurlLinkTransport() {
  if (handle_->curl != nullptr) curl_easy_cleanup(handle_->curl);
}

std::optional<std::string> CurlLinkTransport::ReadStart(const std::string& address,
                                                        std::size_t maxBytes) {
  CURL* curl = handle_->curl;
  if (curl == nullptr || maxBytes == 0) return std::nullopt;
  // Redirects are followed here rather than by libcurl, so that each one can
  // be looked at: an https address that sends the client to http would hand
  // the list to anyone on the way, so such a redirect ends the attempt.
  std::string current = address;
  for (int redirects = 0;; ++redirects) {
    // A new receiver for each hop keeps a redirect's own body out of the final answer.
    Receiver receiver;
    receiver.limit = maxBytes;
    // Clears the options but keeps open connections for reuse, so every option has to be set again
    // below.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, current.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Timeouts must not use signals, since reads run on threads other than the window's.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeouts_.ConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeouts_.TotalSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, cancel_);
    if (!caFile_.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile_.c_str());
    const CURLcode code = curl_easy_perform(curl);
    // Stopping at the limit counts as an error for libcurl; the full buffer tells it from a real
    // failure.
    const bool cutShort = code == CURLE_WRITE_ERROR && receiver.bytes.size() == maxBytes;
    if (code != CURLE_OK && !cutShort) return std::nullopt;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    char* next = nullptr;
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &next);
    if (status < 300 || status >= 400 || next == nullptr) return std::move(receiver.bytes);
    // The count starts at 0, so five redirects make six requests, each with its own timeouts.
    if (redirects == kMaxRedirects || LowersScheme(current, next)) return std::nullopt;
    // Copied now because next belongs to the handle and does not outlive the following request.
    current = next;
  }
}

void CurlLinkTransport::TrustCertificates(std::string caFile) {
  caFile_ = std::move(caFile);
}

}  // namespace lumeira
