// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/kept_lists.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace ui {

// Keeps the rows, the answers and the history in step: an evaluation adds to all three, a clear
// empties one, a restore replaces the lot. Each change ends with its signal, so a listener finds
// the lists already up to date. The answers stay within MaxAnswers on both ways in, while their
// numbers count on past the dropped ones.
KeptLists::KeptLists(QObject* parent)
    : QObject(parent),
      rows_({tr("ID"), tr("Expression"), tr("Result")},
            toolkit::ReportLayout{.numbered = true, .packed = {Expression, Result}}) {}

void KeptLists::AddEvaluation(const QString& line, const QString& answer, const QString& expression,
                              const QString& result) {
  history_.Append(line);
  answers_.push_back({++resultCount_, answer});
  if (answers_.size() > MaxAnswers) answers_.pop_front();
  ++expressionCounter_;
  rows_.AddRow({QString::number(expressionCounter_), expression, result});
  emit Evaluated();
}

void KeptLists::Clear(ClearedList list) {
  switch (list) {
    case ClearedList::Rows:
      rows_.Clear();
      expressionCounter_ = 0;
      break;
    case ClearedList::Answers:
      answers_.clear();
      resultCount_ = 0;
      break;
    case ClearedList::History:
      history_.Clear();
      break;
  }
  emit Cleared(list);
}

void KeptLists::Restore(StoredLists&& lists) {
  // In the columns' order of the rows' layout: the ids, then the packed expressions and results.
  toolkit::ReportRows rows;
  rows.numbers = std::move(lists.rowIds);
  rows.packed.reserve(2);
  rows.packed.push_back(std::move(lists.expressions));
  rows.packed.push_back(std::move(lists.results));
  // The counter below is taken over even when the rows are refused, so new ids go on after the
  // stored ones.
  if (!rows_.Adopt(std::move(rows))) rows_.Clear();
  expressionCounter_ = lists.expressionCounter;
  // Skips the oldest answers beyond MaxAnswers: of 130 stored, first is 30 and the newest 100
  // stay; of 40, first is 0.
  const std::size_t first = lists.answers.size() - std::min<std::size_t>(lists.answers.size(), MaxAnswers);
  answers_.assign(std::make_move_iterator(lists.answers.begin() + static_cast<std::ptrdiff_t>(first)),
                  std::make_move_iterator(lists.answers.end()));
  resultCount_ = lists.resultCount;
  history_ = std::move(lists.history);
  emit Restored();
}

}  // namespace ui
