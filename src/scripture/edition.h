#pragma once

#include <optional>

namespace lumeira {

// The three Bible editions. The numbers are what langb.txt and the command
// lines hold; the code itself uses the names.
enum class Edition { Portuguese = 1, KingJames = 2, Spanish = 3 };

inline constexpr Edition kEditions[] = {Edition::Portuguese, Edition::KingJames, Edition::Spanish};

// The edition a stored number stands for; empty for any other number.
constexpr std::optional<Edition> EditionFromNumber(int number) {
  if (number < 1 || number > 3) return std::nullopt;
  return static_cast<Edition>(number);
}

constexpr int EditionNumber(Edition edition) {
  return static_cast<int>(edition);
}

}  // namespace lumeira
