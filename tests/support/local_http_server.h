/*
 * Runs a tiny HTTP server inside the test process, on a port the system picks. The constructor
 * opens the listening socket and starts one worker thread, which takes connections one at a time,
 * looks up the requested path and sends the reply. The test's thread registers replies and reads
 * back the requested paths; a mutex guards both. The destructor stops and joins the worker before
 * it closes the sockets.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumeira::testing {

// A small HTTP server on 127.0.0.1 for the tests of the link-list fetch: it
// answers the paths it was given, records every path asked for, and can hold a
// connection open without answering (a mirror that hangs).
class LocalHttpServer {
 public:
  struct Reply {
    int Status = 200;
    std::string Body;
    bool Stall = false;  // accept, then never answer
    std::string ContentType = "text/plain";
    std::string MoreHeaders = {};  // whole lines, each ending in CR LF
  };

  LocalHttpServer() {
    // A proxy set in the environment must not carry requests meant for this server.
    ::setenv("no_proxy", "127.0.0.1", 1);
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one, before
    // the worker starts.
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
  }

  // The join comes first because the worker uses the listener and the stalled list without a lock.
  // It waits for a request in progress, or else for about one poll of 50 ms.
  ~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    for (int fd : stalled_) ::close(fd);
    ::close(listener_);
  }

  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // The path must begin with a slash, as it stands in the request line. It may be called while the
  // server runs, and a second call for a path replaces its reply.
  void Serve(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
  }

  // The site folder address of this server ("http://127.0.0.1:port/folder/").
  std::string Site(const std::string& folder) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + folder + "/";
  }

  // Returns a copy, since the worker may be adding to the list. Paths answered with 404 are
  // included.
  std::vector<std::string> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

  // A site address where nothing listens: connecting is refused at once.
  static std::string ClosedSite() {
    // Binding reserves a port just long enough to learn its number; the socket never listens and
    // is closed before the address is returned.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/closed/";
  }

 private:
  void Run() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      // The timeout lets the loop look at stop_ again; a bare accept could block for ever and hang
      // the destructor.
      if (::poll(&waiting, 1, 50) <= 0) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client >= 0) Answer(client);
    }
  }

  void Answer(int client) {
    std::string request;
    char buffer[2048];
    // The headers may arrive in several pieces, so reading goes on to the blank line. Silence for
    // 2 seconds or a closed connection ends it with what has come.
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd readable{client, POLLIN, 0};
      if (::poll(&readable, 1, 2000) <= 0) break;
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    // In "GET /a/b HTTP/1.1" the spaces are at 3 and 8, so 4 characters from position 4 give
    // "/a/b". Without two spaces the path is empty.
    const auto start = request.find(' ');
    const auto end = request.find(' ', start + 1);
    const std::string path = start == std::string::npos || end == std::string::npos
                                 ? std::string()
                                 : request.substr(start + 1, end - start - 1);
    Reply reply{404, "not found\r\n"};
    {
      // The reply is copied under the lock and sent after it is released, so a slow client does
      // not hold up the test's thread.
      std::lock_guard lock(mutex_);
      requests_.push_back(path);
      if (auto found = replies_.find(path); found != replies_.end()) reply = found->second;
    }
    if (reply.Stall) {
      stalled_.push_back(client);
      return;
    }
    const std::string response = "HTTP/1.1 " + std::to_string(reply.Status) +
                                 " Answer\r\nContent-Type: " + reply.ContentType + "\r\n" +
                                 reply.MoreHeaders +
                                 "Content-Length: " + std::to_string(reply.Body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + reply.Body;
    std::size_t sent = 0;
    while (sent < response.size()) {
      // One send may take only part of the response. MSG_NOSIGNAL turns a client that has gone
      // away into an error here instead of a SIGPIPE that would end the test program.
      const ssize_t n =
          ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    ::close(client);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> requests_;
  std::vector<int> stalled_;
};

}  // namespace lumeira::testing
