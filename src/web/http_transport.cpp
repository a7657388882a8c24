#include "web/http_transport.h"

#include <curl/curl.h>

#include <mutex>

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

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto* receiver = static_cast<Receiver*>(user);
  const std::size_t length = size * count;
  const std::size_t room = receiver->limit - receiver->bytes.size();
  receiver->bytes.append(data, std::min(room, length));
  // Returning less than was offered ends the transfer: the rest is never read.
  return receiver->bytes.size() < receiver->limit ? length : 0;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* cancel = static_cast<const std::atomic<bool>*>(user);
  return cancel != nullptr && cancel->load() ? 1 : 0;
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
  Receiver receiver;
  receiver.limit = maxBytes;
  curl_easy_reset(curl);
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent_.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeouts_.ConnectSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeouts_.TotalSeconds);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, cancel_);
  const CURLcode code = curl_easy_perform(curl);
  const bool cutShort = code == CURLE_WRITE_ERROR && receiver.bytes.size() == maxBytes;
  if (code != CURLE_OK && !cutShort) return std::nullopt;
  return std::move(receiver.bytes);
}

}  // namespace lumeira
