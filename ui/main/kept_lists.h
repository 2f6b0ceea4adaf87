// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's kept lists in one place: the expression list rows, the "Ans" entries and the
// input history, each with its numbering. The widgets only show them, and a kept session watches
// them change instead of reading the widgets. No widget here, so it is tested on its own.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <deque>
#include <vector>

#include "toolkit/packed_texts.h"
#include "toolkit/report_model.h"

namespace ui {

struct KeptAnswer {
  std::int64_t number = 0;
  QString text;
};

// The lists as KeptLists stores them, as plain data: a kept session's reader fills it on any
// thread and the lists take it over whole, without a copy.
struct StoredLists {
  // The expression list's rows: the ids, the expressions and the results, one of each a row.
  std::vector<std::int64_t> rowIds;
  toolkit::PackedTexts expressions;
  toolkit::PackedTexts results;
  std::int64_t expressionCounter = 0;
  // Oldest first; only the newest KeptLists::MaxAnswers stay.
  std::vector<KeptAnswer> answers;
  std::int64_t resultCount = 0;
  // Evaluated lines, oldest first.
  toolkit::PackedTexts history;
};

// The lists a clear command empties.
enum class ClearedList { Rows, Answers, History };

class KeptLists : public QObject {
  Q_OBJECT

 public:
  // The "Ans" menu keeps only its newest entries, so it opens at once after weeks; the numbering
  // goes on counting.
  static constexpr int MaxAnswers = 100;
  // The columns of Rows().
  enum Column { Id = 0, Expression = 1, Result = 2 };

  explicit KeptLists(QObject* parent = nullptr);

  // One evaluation: its line joins the history, its answer the "Ans" entries and its expression
  // and result a new row; each counter goes on by one. Evaluated() follows.
  void AddEvaluation(const QString& line, const QString& answer, const QString& expression,
                     const QString& result);
  // Empties one list and restarts its numbering; Cleared() follows.
  void Clear(ClearedList list);
  // A kept session's lists in place of all, moved in; rows whose counts do not match are left out.
  // Restored() follows.
  void Restore(StoredLists&& lists);

  // The rows, for a list view: the id, the expression and the result.
  toolkit::ReportModel* Rows() { return &rows_; }
  const toolkit::ReportModel& Rows() const { return rows_; }
  int RowCount() const { return rows_.rowCount(); }
  QString RowText(int row, Column column) const { return rows_.Text(row, column); }
  std::int64_t ExpressionCounter() const { return expressionCounter_; }
  // Oldest first.
  const std::deque<KeptAnswer>& Answers() const { return answers_; }
  std::int64_t ResultCount() const { return resultCount_; }
  // Evaluated lines, oldest first.
  const toolkit::PackedTexts& History() const { return history_; }

 signals:
  void Evaluated();
  void Cleared(ui::ClearedList list);
  void Restored();

 private:
  toolkit::ReportModel rows_;
  std::int64_t expressionCounter_ = 0;
  std::deque<KeptAnswer> answers_;
  std::int64_t resultCount_ = 0;
  // Packed: a day's evaluations stay small.
  toolkit::PackedTexts history_;
};

}  // namespace ui
