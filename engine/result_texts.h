// SPDX-License-Identifier: GPL-3.0-or-later
// What one evaluation shows: the display, the answer-list entry and the expression-list result.
#pragma once

#include <string>

#include "engine/base_view.h"

namespace engine {

struct ResultTexts {
  std::string Display;    // the result display after the evaluation
  std::string Entry;      // the answer-list entry: the display text, or "Error#" and the code
  std::string RowResult;  // the expression list's result: the display text, or "Error:" and the message
  bool Failed = false;
};

// One evaluated line: the three texts, and what a later base view of the answer needs.
struct Evaluation {
  ResultTexts Texts;
  std::string ResultText;  // the line's own result text, before any base view
  double Value = 0;
  bool LineFailed = false;  // the line itself failed, not only its base view
  std::string ErrorText;    // the failure's message, when Texts.Failed
};

// Evaluates one line and derives the three texts, the display shown in `view`.
Evaluation EvaluateInDetail(std::string line, BaseView view, bool formatNegative);
ResultTexts EvaluateForDisplay(std::string line, BaseView view, bool formatNegative);
// The same into `texts`, whose strings keep their room from one line to the next. `line` is
// worked on in place and holds nothing of use afterwards, but keeps its room too.
void EvaluateForDisplay(std::string& line, BaseView view, bool formatNegative, ResultTexts& texts);

}  // namespace engine
