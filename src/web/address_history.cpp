/*
 * Keeps the opened addresses in a text file and offers them again in a sorted list.
 * RecordOpenedAddress reads the whole file, moves the address to the front and writes everything
 * back. LoadAddressHistory reads the same file and hands it to MergeAddressHistory, whose entries
 * must already be sorted by LessIgnoringCase.
 */
#include "web/address_history.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "base/file_io.h"
#include "base/folding.h"
#include "web/address_rule.h"

namespace lumeira {

namespace {

constexpr std::string_view kHttpPrefix = "http://";

}  // namespace

std::vector<std::string> ReadAddressHistory(const std::string& appDir) {
  const std::string path = appDir + kAddressHistoryFileName;
  if (!FileExists(path)) return {};
  return SplitLines(ReadFileBytes(path));
}

void RecordOpenedAddress(const std::string& appDir, const std::string& address) {
  if (address.empty() || address.size() > kAddressLengthLimit) return;
  std::vector<std::string> history = ReadAddressHistory(appDir);
  // The comparison is exact, so spellings that differ in case keep separate lines here; they are
  // folded together only in the merge.
  std::erase_if(history, [&](const std::string& line) {
    return line == address || line.size() > kAddressLengthLimit;
  });
  history.insert(history.begin(), address);
  if (history.size() > kAddressHistoryLimit) history.resize(kAddressHistoryLimit);
  WriteFileAtomic(appDir + kAddressHistoryFileName, JoinLinesCrLf(history));
}

void MergeAddressHistory(const std::vector<std::string>& history, std::vector<std::string>& entries,
                         std::string_view pagesFolder) {
  std::unordered_set<std::string> present;
  present.reserve(entries.size() + std::min(history.size(), kAddressHistoryLimit));
  for (const std::string& entry : entries) present.insert(LowerCp1252(entry));
  std::vector<std::string> added;
  const std::size_t count = std::min(history.size(), kAddressHistoryLimit);
  for (std::size_t n = 0; n < count; ++n) {
    std::string_view address = history[n];
    if (address.starts_with(kHttpPrefix)) address.remove_prefix(kHttpPrefix.size());
    if (address.empty()) break;
    if (!AddressAccepted(address, pagesFolder)) continue;
    // The history runs from newest to oldest, so among spellings that differ only in case the
    // latest one is kept.
    if (!present.insert(LowerCp1252(address)).second) continue;
    added.emplace_back(address);
  }
  if (added.empty()) return;
  // No two entries are equal without regard to case, so the order is total.
  std::sort(added.begin(), added.end(), LessIgnoringCase);
  // Taken as an offset before the insertion, which may reallocate and leave iterators invalid.
  const auto middle = static_cast<std::ptrdiff_t>(entries.size());
  entries.insert(entries.end(), std::make_move_iterator(added.begin()),
                 std::make_move_iterator(added.end()));
  std::inplace_merge(entries.begin(), entries.begin() + middle, entries.end(), LessIgnoringCase);
}

void LoadAddressHistory(const std::string& appDir, std::string_view pagesFolder,
                        std::vector<std::string>& entries) {
  try {
    // The file is read before the merge begins, so a failed read leaves entries unchanged.
    MergeAddressHistory(ReadAddressHistory(appDir), entries, pagesFolder);
  } catch (...) {
  }
}

}  // namespace lumeira
