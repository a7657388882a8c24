/*
 * Keeps the accepted public key of each mail server in a text file, one "server key" pair to a
 * line. Both the lookup and the update read it through ReadTrustLines, which drops malformed
 * lines, so an update also drops them from the file. The update collects the other servers' pairs,
 * appends the new one and replaces the whole file.
 */
#include "mail/server_trust.h"

#include <vector>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/small_file.h"

namespace lumeira {

namespace {

constexpr std::string_view kKeyPrefix = "sha256//";

struct TrustLine {
  std::string Server;
  std::string Key;
};

bool PlausibleKey(std::string_view key) {
  // Base64 of 32 bytes: 44 characters.
  return key.size() == kKeyPrefix.size() + 44 && key.starts_with(kKeyPrefix) &&
         key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=",
                               kKeyPrefix.size()) == std::string_view::npos;
}

std::vector<TrustLine> ReadTrustLines(const std::string& path) {
  std::vector<TrustLine> lines;
  if (!FileExists(path)) return lines;
  try {
    for (const std::string& line : ReadSmallFileLines(path)) {
      const auto space = line.find(' ');
      if (space == std::string::npos || space == 0) continue;
      TrustLine entry{line.substr(0, space), line.substr(space + 1)};
      if (PlausibleKey(entry.Key)) lines.push_back(std::move(entry));
    }
  } catch (const LumeiraError&) {
    // A damaged file trusts nothing; the next trust given rewrites it.
  }
  return lines;
}

}  // namespace

std::string TrustedServerKey(const std::string& appDir, const std::string& server) {
  for (const TrustLine& line : ReadTrustLines(appDir + kTrustedServersFileName)) {
    if (line.Server == server) return line.Key;
  }
  return {};
}

void TrustServerKey(const std::string& appDir, const std::string& server, const std::string& key) {
  // A record is split at its first space and ends at the line break, so a server name holding
  // either would read back as something else. The key must be 52 characters, 8 of prefix and 44 of
  // Base64, or ReadTrustLines would skip it later.
  if (server.empty() || server.find_first_of(" \r\n") != std::string::npos || !PlausibleKey(key)) {
    throw LumeiraError("Not a server and key to trust: " + server + " " + key);
  }
  const std::string path = appDir + kTrustedServersFileName;
  std::string bytes;
  for (const TrustLine& line : ReadTrustLines(path)) {
    if (line.Server != server) bytes += line.Server + " " + line.Key + "\r\n";
  }
  bytes += server + " " + key + "\r\n";
  WriteFileAtomic(path, bytes);
}

}  // namespace lumeira
