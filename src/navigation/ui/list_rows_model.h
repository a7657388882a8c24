#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace lumeira {

// The rows of the reading view's list (search results, reading lists, chapters
// and verses), kept as the engine's Windows-1252 texts and turned into display
// strings only for the rows the list actually draws: a search for a common word
// lists some 28,000 verses, far more than anyone scrolls through.
class ListRowsModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  void SetRows(std::vector<std::string> rows);
  const std::vector<std::string>& Rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::vector<std::string> rows_;
};

}  // namespace lumeira
