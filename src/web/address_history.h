#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

// The addresses the reader opened from the web panel's address box, most recent
// first, one a line in AppDir + enderecos.txt. The address box offers them again
// at every opening of the panel.

inline constexpr const char* kAddressHistoryFileName = "enderecos.txt";
// No more entries than this are read (or kept).
inline constexpr std::size_t kAddressHistoryLimit = 10000;

// The file's lines; a missing file is an empty history. Throws FileError when
// the file exists but cannot be read.
std::vector<std::string> ReadAddressHistory(const std::string& appDir);

// Puts the address first, drops an earlier copy of it and rewrites the file
// (atomically). An empty address, or one longer than kAddressLengthLimit,
// records nothing; over-long lines of a damaged file are dropped on the way.
void RecordOpenedAddress(const std::string& appDir, const std::string& address);

// Adds the history to the address box's sorted entries: a leading "http://"
// (exactly, in lower case) is dropped, the first entry that is then empty ends
// the list, at most 10,000 entries are looked at, an entry the panel would not
// open (AddressAccepted with the program's pages in pagesFolder: another
// scheme, too long, binary junk) is passed over, and an entry already present
// without regard to case is not added again. Linear in the entries (the sort
// of the new ones aside): the box may hold 10,000 of them.
void MergeAddressHistory(const std::vector<std::string>& history, std::vector<std::string>& entries,
                         std::string_view pagesFolder);

// Reads the history and merges it. Any error while reading ends the loading
// silently: the address box is a convenience, never a reason for a message.
void LoadAddressHistory(const std::string& appDir, std::string_view pagesFolder,
                        std::vector<std::string>& entries);

}  // namespace lumeira
