#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/local_http_server.h"

extern char** environ;

namespace lumeira::testing {

// The SWORD library Debian installs (sword-text-kjv and the others).
inline constexpr const char* kSystemSwordLibrary = "/usr/share/sword";

// Lays out folder as a SWORD repository holding the named modules of the
// system's library: mods.d with their .conf files, mods.d.tar.gz of it (what
// InstallMgr fetches first) and their data under modules/.
inline void MakeSwordRepository(const std::string& folder, const std::vector<std::string>& confs,
                                const std::vector<std::string>& dataFolders) {
  namespace fs = std::filesystem;
  const fs::path library(kSystemSwordLibrary);
  fs::create_directories(fs::path(folder) / "mods.d");
  for (const auto& conf : confs) {
    fs::copy_file(library / "mods.d" / conf, fs::path(folder) / "mods.d" / conf,
                  fs::copy_options::overwrite_existing);
  }
  for (const auto& data : dataFolders) {
    fs::create_directories(fs::path(folder) / data);
    fs::copy(library / data, fs::path(folder) / data, fs::copy_options::recursive);
  }
  const std::string tar = "tar -C '" + folder + "' -czf '" + folder + "/mods.d.tar.gz' mods.d";
  if (std::system(tar.c_str()) != 0) throw std::runtime_error("tar failed: " + tar);
}

// A Python HTTP server over a folder, started on 127.0.0.1 and stopped with
// the object: `python3 -m http.server`, or the cut-off server of this folder.
class PythonHttpServer {
 public:
  // The standard library's server on a free port.
  static PythonHttpServer Serving(const std::string& folder) {
    const std::string closed = LocalHttpServer::ClosedSite();  // a port nobody holds
    const std::string port = closed.substr(17, closed.find('/', 17) - 17);
    PythonHttpServer server({"/usr/bin/python3", "-m", "http.server", "--bind", "127.0.0.1",
                             "--directory", folder, port},
                            port);
    return server;
  }

  // The server that sends half of every file ending in suffix, then closes.
  static PythonHttpServer CuttingOff(const std::string& folder, const std::string& suffix) {
    return PythonHttpServer(
        {"/usr/bin/python3", std::string(LUMEIRA_TESTS_DIR) + "/support/cut_off_http_server.py",
         folder, suffix},
        "");
  }

  PythonHttpServer(PythonHttpServer&& other) noexcept
      : pid_(other.pid_), output_(other.output_), port_(std::move(other.port_)) {
    other.pid_ = 0;
    other.output_ = -1;
  }
  ~PythonHttpServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) ::close(output_);
  }

  std::string Url(const std::string& folder = "") const {
    return "http://127.0.0.1:" + port_ + "/" + folder;
  }

 private:
  PythonHttpServer(std::vector<std::string> args, std::string port) : port_(std::move(port)) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the cut-off server writes to its output (its port, once).
    if (port_.empty()) {
      posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    } else {
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      throw std::runtime_error("cannot start " + args[0]);
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (port_.empty()) {
      // The cut-off server says its port first.
      char digits[16] = {};
      const ssize_t got = ::read(out[0], digits, sizeof digits - 1);
      port_ = std::string(digits, got > 0 ? static_cast<std::size_t>(got) : 0);
      while (!port_.empty() && (port_.back() == '\n' || port_.back() == '\r')) port_.pop_back();
    }
    // Kept open while the server runs: it may still write the end of its line.
    output_ = out[0];
    WaitUntilListening();
  }

  void WaitUntilListening() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = htons(static_cast<uint16_t>(std::atoi(port_.c_str())));
      const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      ::close(fd);
      if (up) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("the test server on port " + port_ + " did not start");
  }

  pid_t pid_ = 0;
  int output_ = -1;
  std::string port_;
};

}  // namespace lumeira::testing
