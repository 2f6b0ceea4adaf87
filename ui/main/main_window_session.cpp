// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's lists as a kept session stores and restores them.
#include "toolkit/report_list.h"
#include "ui/main/expression_list.h"
#include "ui/main/main_window.h"

namespace ui {

KeptLists MainWindow::Kept(std::size_t rowLimit, std::size_t historyLimit) const {
  KeptLists lists;
  lists.rows = expressionList_->Rows(rowLimit);
  lists.expressionCounter = expressionList_->ExpressionCounter();
  lists.answers = resultList_->Entries();
  lists.resultCount = resultList_->ResultCount();
  lists.history = history_.Evaluated(historyLimit);
  return lists;
}

void MainWindow::Restore(RestoredLists&& lists) {
  expressionList_->RestoreRows(std::move(lists.rowIds), std::move(lists.expressions),
                               std::move(lists.results), lists.expressionCounter);
  resultList_->RestoreEntries(lists.answers, lists.resultCount);
  history_.Restore(std::move(lists.history));
}

EvaluationRecord MainWindow::LastEvaluation(const QString& input) const {
  EvaluationRecord record;
  record.historyLine = input;
  const std::vector<KeptAnswer> entries = resultList_->Entries();
  if (!entries.empty()) record.answer = entries.back();
  const std::vector<KeptRow> rows = expressionList_->Rows(1);
  if (!rows.empty()) record.row = rows.back();
  return record;
}

}  // namespace ui
