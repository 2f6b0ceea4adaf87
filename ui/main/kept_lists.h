// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's lists hold, as a kept session stores and brings back: the expression list
// rows, the "Ans" entries and the input history, each with its numbering.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace ui {

struct KeptRow {
  int id = 0;
  QString expression;
  QString result;
};

struct KeptAnswer {
  int number = 0;
  QString text;
};

struct KeptLists {
  std::vector<KeptRow> rows;
  int expressionCounter = 0;
  std::vector<KeptAnswer> answers;
  int resultCount = 0;
  // Evaluated lines, oldest first; the line being typed is not among them.
  QStringList history;
};

// A kept session's lists as the window takes them back. The texts are views into characters the
// caller holds until Restore returns: the window copies them into its own storage.
struct RestoredLists {
  std::vector<int> rowIds;
  // Row after row: the expression, then the result.
  std::vector<QStringView> rowTexts;
  int expressionCounter = 0;
  std::vector<KeptAnswer> answers;
  int resultCount = 0;
  // Evaluated lines, oldest first.
  std::vector<QStringView> history;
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
