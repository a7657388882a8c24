#pragma once

#include <string>

namespace lumeira {

// Mail servers whose certificate no known authority signed (a reader's own
// server with a self-signed certificate) are trusted one certificate at a
// time, on the reader's word: the file keeps, for each server ("host:port"),
// the public key of the certificate the reader accepted, as libcurl pins it
// ("sha256//" and the key's SHA-256 in Base64). A server showing any other key
// is not trusted.
inline constexpr const char* kTrustedServersFileName = "certificados.txt";

// The key trusted for the server, empty when there is none. A missing or
// unreadable file trusts nothing; lines that are not "server key" are skipped.
std::string TrustedServerKey(const std::string& appDir, const std::string& server);

// Trusts `key` for `server` from now on, in place of any key trusted before.
// Throws FileError when the file cannot be written (the old one stays).
void TrustServerKey(const std::string& appDir, const std::string& server, const std::string& key);

}  // namespace lumeira
