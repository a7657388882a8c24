#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace lumeira::testing {

// The SMTP server of tests/support/smtp_test_server.py on 127.0.0.1, run with
// Debian's Python (which has aiosmtpd), accepting the user "tester" with the
// password "secret" and recording every message in a folder of its own.
// Options: {"--tls", "starttls"} or {"--tls", "implicit"} (a certificate the
// server makes, CaFile), {"--greet-delay", "1.5"}.
class SmtpTestServer {
 public:
  explicit SmtpTestServer(const std::string& folder, std::vector<std::string> options = {})
      : folder_(folder) {
    std::filesystem::create_directories(folder_);
    int toServer[2];
    int fromServer[2];
    if (::pipe(toServer) != 0 || ::pipe(fromServer) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toServer[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromServer[1], 1);
    posix_spawn_file_actions_addclose(&actions, toServer[1]);
    const std::string log = folder_ + "/server.log";
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addclose(&actions, fromServer[0]);
    const std::string script = LUMEIRA_TESTS_DIR "/support/smtp_test_server.py";
    std::vector<char*> argv{const_cast<char*>("/usr/bin/python3"),
                            const_cast<char*>(script.c_str()), const_cast<char*>(folder_.c_str())};
    for (std::string& option : options) argv.push_back(option.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toServer[0]);
    ::close(fromServer[1]);
    stdin_ = toServer[1];
    if (failed != 0) throw std::runtime_error("cannot start /usr/bin/python3");
    FILE* out = ::fdopen(fromServer[0], "r");
    char line[64] = {};
    if (!std::fgets(line, sizeof line, out) || std::sscanf(line, "PORT %d", &port_) != 1) {
      std::fclose(out);
      throw std::runtime_error("the test SMTP server did not start");
    }
    std::fclose(out);
  }

  ~SmtpTestServer() {
    ::close(stdin_);  // the server stops when its input closes
    for (int i = 0; i < 50; ++i) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }

  SmtpTestServer(const SmtpTestServer&) = delete;
  SmtpTestServer& operator=(const SmtpTestServer&) = delete;

  int Port() const { return port_; }

  // Messages received so far.
  int Count() const {
    int n = 0;
    while (std::filesystem::exists(Path(n + 1, ".env"))) ++n;
    return n;
  }

  // Envelope of message n (from 1): MAIL FROM, then the RCPT TO addresses.
  std::vector<std::string> Envelope(int n) const {
    std::vector<std::string> lines;
    std::ifstream in(Path(n, ".env"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::string Message(int n) const { return Read(Path(n, ".eml")); }
  // The subject of message n as a mail reader decodes it, in UTF-8.
  std::string Subject(int n) const { return Read(Path(n, ".subject")); }
  // One line per login attempt: mechanism, user, "tls=True" or "tls=False".
  std::string AuthLog() const { return Read(folder_ + "/auth.log"); }
  // The certificate of a TLS server, for the client to trust.
  std::string CaFile() const { return folder_ + "/cert.pem"; }
  // One line per MIME leaf: "content/type filename-or-dash".
  std::vector<std::string> Parts(int n) const {
    std::vector<std::string> lines;
    std::ifstream in(Path(n, ".parts"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::string PartBytes(int n, int leaf) const {
    return Read(Path(n, ".part" + std::to_string(leaf)));
  }

 private:
  std::string Path(int n, const std::string& suffix) const {
    return folder_ + "/" + std::to_string(n) + suffix;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::string folder_;
  pid_t pid_ = -1;
  int stdin_ = -1;
  int port_ = 0;
};

// A server that takes connections and never says a word: the connection is
// made (the kernel completes it from the backlog) and the greeting never comes.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(fd_, 8) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { ::close(fd_); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace lumeira::testing
