// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/report_list.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <utility>

namespace toolkit {

// Shows the rows of a ReportModel as a read-only table in which one whole row is selected at a
// time. Row changes pass straight to the model, whose signals update the view; the calls that add
// rows then select row 0 if nothing is selected. Rows put in through Model() directly miss that
// step, and SelectedRow() covers it by answering 0 when rows exist without a selection.
ReportList::ReportList(QStringList headers, QWidget* parent)
    : ReportList(std::move(headers), ReportLayout{}, parent) {}

ReportList::ReportList(QStringList headers, ReportLayout layout, QWidget* parent)
    : ReportList(new ReportModel(std::move(headers), std::move(layout)), parent) {
  // The list is not yet a constructed QObject while the model is being made, so the model gets its
  // parent here and is deleted with the list. A model handed in by the caller is not reparented.
  model_->setParent(this);
}

ReportList::ReportList(ReportModel* model, QWidget* parent) : QTableView(parent), model_(model) {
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
  setTabKeyNavigation(false);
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

QModelIndex ReportList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
  // Rows are picked whole, so Home and End go to the first and the last row, not along the row.
  if ((cursorAction == MoveHome || cursorAction == MoveEnd) && RowCount() > 0) {
    // With no current cell the column is -1, which becomes 0. With 5 rows End gives row 4; an
    // empty list falls through to the base class.
    const int column = std::max(currentIndex().column(), 0);
    return model_->index(cursorAction == MoveHome ? 0 : RowCount() - 1, column);
  }
  return QTableView::moveCursor(cursorAction, modifiers);
}

void ReportList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // Only QTableView's own layer is skipped without the focus; QAbstractItemView still scrolls to
  // the new current cell.
  if (hasFocus())
    QTableView::currentChanged(current, previous);
  else
    QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
}

void ReportList::UpdateRowHeight() {
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

int ReportList::AddRow(QStringList texts) {
  const int row = model_->AddRow(std::move(texts));
  // A selection already made is left alone. Without one the first row is selected, not the row
  // just added.
  if (!selectionModel()->hasSelection()) SelectRow(0);
  return row;
}

void ReportList::AddRows(std::vector<QStringList> rows) {
  model_->AddRows(std::move(rows));
  if (!selectionModel()->hasSelection() && RowCount() > 0) SelectRow(0);
}

void ReportList::AddNumberedRows(std::span<const std::int64_t> numbers, std::span<const QStringView> texts) {
  model_->AddNumberedRows(numbers, texts);
  if (!selectionModel()->hasSelection() && RowCount() > 0) SelectRow(0);
}

bool ReportList::Adopt(ReportRows&& rows) {
  // Replacing existing rows resets the model, which clears the selection, so row 0 is selected
  // afterwards. A refusal leaves rows and selection as they were.
  if (!model_->Adopt(std::move(rows))) return false;
  if (!selectionModel()->hasSelection() && RowCount() > 0) SelectRow(0);
  return true;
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
  // The current cell moves with the selection, so the arrow keys go on from this row. The Rows
  // flag matters to SelectedRow(), since selectedRows() reports only rows selected across all
  // their columns.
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
