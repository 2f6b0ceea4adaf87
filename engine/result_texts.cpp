// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/result_texts.h"

#include <utility>

#include "engine/engine_state.h"
#include "engine/evaluate.h"
#include "engine/normalize.h"

namespace engine {

Evaluation EvaluateInDetail(std::string line, BaseView view, bool formatNegative) {
  EngineState& s = State();
  Evaluation evaluation;
  evaluation.ResultText = EvaluateLine(std::move(line));
  evaluation.Value = s.LastResult;
  evaluation.LineFailed = s.ErrorFlag;
  const std::string& resultText = evaluation.ResultText;
  ResultTexts& texts = evaluation.Texts;
  // A failure, and a decimal answer the view would show as it is, are shown as evaluated.
  const bool asEvaluated = s.ErrorFlag || (view == BaseView::Decimal && !resultText.empty() &&
                                           resultText.front() != ' ' && resultText.back() != ' ');
  texts.Display = asEvaluated ? resultText : BaseViewText(evaluation.Value, resultText, view, formatNegative);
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
  return evaluation;
}

ResultTexts EvaluateForDisplay(std::string line, BaseView view, bool formatNegative) {
  return EvaluateInDetail(std::move(line), view, formatNegative).Texts;
}

}  // namespace engine
