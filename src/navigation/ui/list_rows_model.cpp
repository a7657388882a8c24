/*
 * Serves stored Windows-1252 rows to a Qt list view, decoding a row only when the view asks for
 * its text.
 */
#include "navigation/ui/list_rows_model.h"

#include "platform/ui/text_codec.h"

namespace lumeira {

void ListRowsModel::SetRows(std::vector<std::string> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int ListRowsModel::rowCount(const QModelIndex& parent) const {
  // A flat list: a valid parent is a row, and rows have no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ListRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  // A screen reader reads a row as it is shown.
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  return ToQString(rows_[static_cast<std::size_t>(index.row())]);
}

}  // namespace lumeira
