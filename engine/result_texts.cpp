// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/result_texts.h"

#include <utility>

#include "engine/engine_state.h"
#include "engine/evaluate.h"
#include "engine/normalize.h"

namespace engine {

namespace {

// Evaluates the line into `evaluation`. Without `keepResultText` its result text moves into the
// display when that shows it unchanged, and evaluation.ResultText is left empty.
void Evaluate(std::string line, BaseView view, bool formatNegative, bool keepResultText,
              Evaluation& evaluation) {
  const EngineState& s = State();
  evaluation.ResultText = EvaluateLine(std::move(line));
  evaluation.Value = s.LastResult;
  evaluation.LineFailed = s.ErrorFlag;
  std::string& resultText = evaluation.ResultText;
  ResultTexts& texts = evaluation.Texts;
  if (!s.ErrorFlag && view == BaseView::Decimal && !resultText.empty() && resultText.front() != ' ' &&
      resultText.back() != ' ') {
    // What the decimal view would show.
    texts.Display = keepResultText ? resultText : std::move(resultText);
  } else if (!s.ErrorFlag) {
    texts.Display = BaseViewText(evaluation.Value, resultText, view, formatNegative);
  }
  // The base view can fail too, so the flag is read only now.
  texts.Failed = s.ErrorFlag;
  if (texts.Failed) {
    texts.Entry = "Error#" + std::to_string(s.ErrorCode);
    texts.RowResult = "Error:" + std::string(TrimSpaces(s.ErrorText));
    texts.Display = std::string(TrimSpaces(s.ErrorText));
    evaluation.ErrorText = s.ErrorText;
  } else {
    texts.Entry = std::string(TrimSpaces(texts.Display));
    texts.RowResult = texts.Display;
  }
}

}  // namespace

Evaluation EvaluateInDetail(std::string line, BaseView view, bool formatNegative) {
  Evaluation evaluation;
  Evaluate(std::move(line), view, formatNegative, true, evaluation);
  return evaluation;
}

ResultTexts EvaluateForDisplay(std::string line, BaseView view, bool formatNegative) {
  Evaluation evaluation;
  Evaluate(std::move(line), view, formatNegative, false, evaluation);
  return std::move(evaluation.Texts);
}

}  // namespace engine
