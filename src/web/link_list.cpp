/*
 * Cuts a downloaded text into fields at its CRs and pairs them into menu links.
 */
#include "web/link_list.h"

namespace lumeira {

LinkTable DesignLinkTable() {
  return {{{"Link1", ""}, {"Link2", ""}, {"Link3", ""}, {"Hospedagem", ""}}};
}

std::array<std::string, 2 * kLinkItemCount> SplitLinkListFields(std::string_view text) {
  std::array<std::string, 2 * kLinkItemCount> fields;
  std::size_t start = 0;
  for (std::string& field : fields) {
    if (start >= text.size()) break;
    const std::size_t cr = text.find('\r', start);
    if (cr == std::string_view::npos) break;
    field = std::string(text.substr(start, cr - start));
    start = cr + 2;
  }
  return fields;
}

LinkTable LinkTableFromList(std::string_view text) {
  const auto fields = SplitLinkListFields(text);
  LinkTable table;
  for (std::size_t i = 0; i < kLinkItemCount; ++i) {
    table[i].Caption = fields[2 * i];
    table[i].Address = fields[2 * i + 1];
  }
  return table;
}

}  // namespace lumeira
