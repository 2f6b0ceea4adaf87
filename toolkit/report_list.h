// SPDX-License-Identifier: GPL-3.0-or-later
// Report-style list views: rows of texts under column headers.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <vector>

namespace toolkit {

// Rows are kept as plain texts, so adding one costs the same with 100,000 rows as with ten.
class ReportModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ReportModel(QStringList headers, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  int AddRow(QStringList texts);
  // Many rows in one insertion, so the view counts its rows once.
  void AddRows(std::vector<QStringList> rows);
  void SetRow(int row, QStringList texts);
  void RemoveRow(int row);
  void Clear();
  QString Text(int row, int column) const;

 private:
  QStringList headers_;
  std::vector<QStringList> rows_;
};

// A table view rather than a tree view: a tree view lays out every row again for each row added,
// while a table of fixed row heights only sums its row heights once.
class ReportList : public QTableView {
  Q_OBJECT

 public:
  explicit ReportList(QStringList headers, QWidget* parent = nullptr);

  int AddRow(QStringList texts);
  void AddRows(std::vector<QStringList> rows);
  void SetRow(int row, QStringList texts);
  void RemoveRow(int row);
  void Clear();
  int RowCount() const;
  QString Text(int row, int column = 0) const;

  // The selected row: the one the user picked, else the first while the list has rows; -1 when
  // the list is empty.
  int SelectedRow() const;
  void SelectRow(int row);
  void ScrollToRow(int row);
  void SetColumnWidths(const std::vector<int>& pixels);

  ReportModel* Model() const { return model_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void UpdateRowHeight();

  ReportModel* model_;
};

}  // namespace toolkit
