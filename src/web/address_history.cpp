#include "web/address_history.h"

#include <algorithm>

#include "base/file_io.h"

namespace lumeira {

namespace {

constexpr std::string_view kHttpPrefix = "http://";

// Windows-1252 lower case: A..Z and the accented capitals 0xC0..0xDE (but the
// multiplication sign 0xD7) sit 0x20 below their small letters.
unsigned char LowerCp1252(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  return c;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return LowerCp1252(static_cast<unsigned char>(x)) < LowerCp1252(static_cast<unsigned char>(y));
  });
}

}  // namespace

bool SameAddressIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerCp1252(static_cast<unsigned char>(x)) ==
                  LowerCp1252(static_cast<unsigned char>(y));
         });
}

std::vector<std::string> ReadAddressHistory(const std::string& appDir) {
  const std::string path = appDir + kAddressHistoryFileName;
  if (!FileExists(path)) return {};
  return SplitLines(ReadFileBytes(path));
}

void RecordOpenedAddress(const std::string& appDir, const std::string& address) {
  if (address.empty()) return;
  std::vector<std::string> history = ReadAddressHistory(appDir);
  std::erase(history, address);
  history.insert(history.begin(), address);
  if (history.size() > kAddressHistoryLimit) history.resize(kAddressHistoryLimit);
  WriteFileAtomic(appDir + kAddressHistoryFileName, JoinLinesCrLf(history));
}

void MergeAddressHistory(const std::vector<std::string>& history,
                         std::vector<std::string>& entries) {
  const std::size_t count = std::min(history.size(), kAddressHistoryLimit);
  for (std::size_t n = 0; n < count; ++n) {
    std::string_view address = history[n];
    if (address.starts_with(kHttpPrefix)) address.remove_prefix(kHttpPrefix.size());
    if (address.empty()) break;
    const bool present = std::any_of(entries.begin(), entries.end(), [&](const std::string& e) {
      return SameAddressIgnoringCase(e, address);
    });
    if (present) continue;
    std::string entry(address);
    entries.insert(std::upper_bound(entries.begin(), entries.end(), entry, LessIgnoringCase),
                   entry);
  }
}

void LoadAddressHistory(const std::string& appDir, std::vector<std::string>& entries) {
  try {
    MergeAddressHistory(ReadAddressHistory(appDir), entries);
  } catch (...) {
  }
}

}  // namespace lumeira
