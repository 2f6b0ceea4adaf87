// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/report_list.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>

#include "toolkit/text.h"

namespace toolkit {

ReportModel::ReportModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {}

int ReportModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReportModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return Text(index.row(), index.column());
  // Rows hold what the user typed; a tooltip would read it as markup.
  if (role == Qt::ToolTipRole) return PlainToolTip(Text(index.row(), index.column()));
  return {};
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headers_.size())
    return {};
  return headers_[section];
}

int ReportModel::AddRow(QStringList texts) {
  const int row = static_cast<int>(rows_.size());
  beginInsertRows({}, row, row);
  rows_.push_back(std::move(texts));
  endInsertRows();
  return row;
}

void ReportModel::AddRows(std::vector<QStringList> rows) {
  if (rows.empty()) return;
  const int first = static_cast<int>(rows_.size());
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  for (QStringList& texts : rows) rows_.push_back(std::move(texts));
  endInsertRows();
}

void ReportModel::SetRow(int row, QStringList texts) {
  if (row < 0 || row >= rowCount()) return;
  rows_[static_cast<std::size_t>(row)] = std::move(texts);
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ReportModel::RemoveRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void ReportModel::Clear() {
  if (rows_.empty()) return;
  beginResetModel();
  rows_.clear();
  endResetModel();
}

QString ReportModel::Text(int row, int column) const {
  if (row < 0 || row >= rowCount()) return {};
  const QStringList& texts = rows_[static_cast<std::size_t>(row)];
  return column >= 0 && column < texts.size() ? texts[column] : QString();
}

ReportList::ReportList(QStringList headers, QWidget* parent)
    : QTableView(parent), model_(new ReportModel(std::move(headers), this)) {
  // The stretched last column never shrinks below the default size, which would make a narrow
  // list scroll sideways for nothing; so the default is the smallest, set before the columns exist.
  horizontalHeader()->setDefaultSectionSize(horizontalHeader()->minimumSectionSize());
  setModel(model_);
  setSortingEnabled(false);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->hide();
  // One height for every row, never measured from the contents.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  UpdateRowHeight();
}

void ReportList::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) UpdateRowHeight();
  QTableView::changeEvent(event);
}

void ReportList::UpdateRowHeight() {
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

int ReportList::AddRow(QStringList texts) {
  const int row = model_->AddRow(std::move(texts));
  if (!selectionModel()->hasSelection()) SelectRow(0);
  return row;
}

void ReportList::AddRows(std::vector<QStringList> rows) {
  model_->AddRows(std::move(rows));
  if (!selectionModel()->hasSelection() && RowCount() > 0) SelectRow(0);
}

void ReportList::SetRow(int row, QStringList texts) {
  model_->SetRow(row, std::move(texts));
}

void ReportList::RemoveRow(int row) {
  model_->RemoveRow(row);
}

void ReportList::Clear() {
  model_->Clear();
}

int ReportList::RowCount() const {
  return model_->rowCount();
}

QString ReportList::Text(int row, int column) const {
  return model_->Text(row, column);
}

int ReportList::SelectedRow() const {
  if (RowCount() == 0) return -1;
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? 0 : rows.first().row();
}

void ReportList::SelectRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  const QModelIndex index = model_->index(row, 0);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ReportList::ScrollToRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  // The scroll range still counts the rows before the new one until the layout runs.
  executeDelayedItemsLayout();
  scrollTo(model_->index(row, 0));
}

void ReportList::SetColumnWidths(const std::vector<int>& pixels) {
  for (std::size_t i = 0; i < pixels.size(); ++i) setColumnWidth(static_cast<int>(i), pixels[i]);
}

}  // namespace toolkit
