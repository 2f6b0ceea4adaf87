// SPDX-License-Identifier: GPL-3.0-or-later
// Report-style list views: rows of texts under column headers.
#pragma once

#include <QStringList>
#include <QTableView>
#include <cstdint>
#include <span>
#include <vector>

#include "toolkit/report_model.h"

namespace toolkit {

// A table view rather than a tree view: a tree view lays out every row again for each row added,
// while a table of fixed row heights only sums its row heights once. The list is one Tab stop:
// Tab and Shift+Tab leave it, the arrows, Home, End and the page keys move from row to row.
class ReportList : public QTableView {
  Q_OBJECT

 public:
  explicit ReportList(QStringList headers, QWidget* parent = nullptr);
  ReportList(QStringList headers, ReportLayout layout, QWidget* parent = nullptr);
  // A view of rows kept elsewhere: `model` outlives the list.
  ReportList(ReportModel* model, QWidget* parent = nullptr);

  int AddRow(QStringList texts);
  void AddRows(std::vector<QStringList> rows);
  void AddNumberedRows(std::span<const std::int64_t> numbers, std::span<const QStringView> texts);
  // See ReportModel::Adopt; the first row is selected, as after the first row added.
  bool Adopt(ReportRows&& rows);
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
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  // A table view tells assistive tools that its current cell has the focus even when it has not,
  // so a screen reader would follow a row chosen by the program away from where the user is.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  void UpdateRowHeight();

  ReportModel* model_;
};

}  // namespace toolkit
