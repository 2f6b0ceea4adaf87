// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's lists hold, as a kept session stores and brings back: the expression list
// rows, the "Ans" entries and the input history, each with its numbering.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "toolkit/packed_texts.h"

namespace ui {

struct KeptRow {
  std::int64_t id = 0;
  QString expression;
  QString result;
};

struct KeptAnswer {
  std::int64_t number = 0;
  QString text;
};

struct KeptLists {
  std::vector<KeptRow> rows;
  std::int64_t expressionCounter = 0;
  std::vector<KeptAnswer> answers;
  std::int64_t resultCount = 0;
  // Evaluated lines, oldest first; the line being typed is not among them.
  QStringList history;
};

// A kept session's lists as the window takes them back, already in the form its lists keep them,
// so the window moves them in rather than copying (plain data: they may be made on any thread).
struct RestoredLists {
  // The expression list's rows: the ids, the expressions and the results, one of each a row.
  std::vector<std::int64_t> rowIds;
  toolkit::PackedTexts expressions;
  toolkit::PackedTexts results;
  std::int64_t expressionCounter = 0;
  std::vector<KeptAnswer> answers;
  std::int64_t resultCount = 0;
  // Evaluated lines, oldest first.
  toolkit::PackedTexts history;
};

// What one evaluation added to the three lists.
struct EvaluationRecord {
  QString historyLine;
  KeptAnswer answer;
  KeptRow row;
};

// The lists a clear command empties.
enum class ClearedList { Rows, Answers, History };

}  // namespace ui
