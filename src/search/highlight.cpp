#include "search/highlight.h"

#include <array>

namespace lumeira {

namespace {

// Case table for the highlight comparison: every Windows-1252 letter to its
// capital, so "Ã" matches "ã" but not "a".
const std::array<unsigned char, 256>& CaseTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 32);
    for (int c = 0xE0; c <= 0xFE; ++c) {
      if (c != 0xF7) t[c] = static_cast<unsigned char>(c - 32);
    }
    t[0x9A] = 0x8A;  // š
    t[0x9C] = 0x8C;  // œ
    t[0x9E] = 0x8E;  // ž
    t[0xFF] = 0x9F;  // ÿ
    return t;
  }();
  return table;
}

}  // namespace

void HighlightForm(std::string& text, std::string_view form, std::string_view upper) {
  if (form.empty() || form.size() > text.size()) return;
  const auto& caseOf = CaseTable();
  const std::size_t last = text.size() - form.size();
  for (std::size_t i = 0; i <= last;) {
    std::size_t k = 0;
    while (k < form.size() && caseOf[static_cast<unsigned char>(text[i + k])] ==
                                  caseOf[static_cast<unsigned char>(form[k])]) {
      ++k;
    }
    if (k == form.size()) {
      text.replace(i, form.size(), upper);
      i += form.size();
    } else {
      ++i;
    }
  }
}

}  // namespace lumeira
