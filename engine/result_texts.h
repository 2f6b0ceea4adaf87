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

// Evaluates one line and derives the three texts, the display shown in `view`.
ResultTexts EvaluateForDisplay(std::string line, BaseView view, bool formatNegative);

}  // namespace engine
