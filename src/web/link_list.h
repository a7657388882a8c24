#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace lumeira {

// The small list of useful links that the program downloads once per run:
// links.txt holds eight lines, a caption and an address for each of the four
// items under the "Internet" menu (Link11, Link21, Link31, link41).

// Only this much of a mirror's answer is ever read.
inline constexpr std::size_t kLinkListReadLimit = 1024;
// An answer of this many bytes or fewer is not a list.
inline constexpr std::size_t kLinkListMinimumBytes = 10;

inline constexpr std::size_t kLinkItemCount = 4;

struct LinkItem {
  std::string Caption;
  std::string Address;
};

using LinkTable = std::array<LinkItem, kLinkItemCount>;

// The captions the menu items carry until a list arrives, with no addresses.
LinkTable DesignLinkTable();

// The eight fields of a downloaded list. Each field is the text before the next
// CR; the CR and the byte after it (the LF) are skipped. Once no CR is left, that
// field and every later one are empty, so a last line without its line end is
// not taken.
std::array<std::string, 2 * kLinkItemCount> SplitLinkListFields(std::string_view text);

// Fields 1, 3, 5, 7 become the captions and 2, 4, 6, 8 the addresses.
LinkTable LinkTableFromList(std::string_view text);

}  // namespace lumeira
