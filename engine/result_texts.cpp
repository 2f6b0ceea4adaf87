// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/result_texts.h"

#include <utility>

#include "engine/engine_state.h"
#include "engine/evaluate.h"
#include "engine/normalize.h"

namespace engine {

namespace {

// The three texts from the line's result text, which may be `texts.Display` itself. Assigned
// rather than made, so texts that are used again keep their room.
void DeriveTexts(const std::string& resultText, double value, BaseView view, bool formatNegative,
                 ResultTexts& texts) {
  EngineState& s = State();
  if (!s.ErrorFlag) {
    if (view != BaseView::Decimal || resultText.empty() || resultText.front() == ' ' ||
        resultText.back() == ' ') {
      texts.Display = BaseViewText(value, resultText, view, formatNegative);
    } else if (&texts.Display != &resultText) {
      texts.Display.assign(resultText);  // what the decimal view would show
    }
  }
  // The base view can fail too, so the flag is read only now.
  texts.Failed = s.ErrorFlag;
  if (texts.Failed) {
    const std::string_view message = TrimSpaces(s.ErrorText);
    texts.Entry.assign("Error#").append(std::to_string(s.ErrorCode));
    texts.RowResult.assign("Error:").append(message);
    texts.Display.assign(message);
  } else {
    texts.Entry.assign(TrimSpaces(texts.Display));
    texts.RowResult.assign(texts.Display);
  }
}

}  // namespace

Evaluation EvaluateInDetail(std::string line, BaseView view, bool formatNegative) {
  EngineState& s = State();
  Evaluation evaluation;
  EvaluateLine(line, evaluation.ResultText);
  evaluation.Value = s.LastResult;
  evaluation.LineFailed = s.ErrorFlag;
  DeriveTexts(evaluation.ResultText, evaluation.Value, view, formatNegative, evaluation.Texts);
  if (evaluation.Texts.Failed) evaluation.ErrorText = s.ErrorText;
  return evaluation;
}

void EvaluateForDisplay(std::string& line, BaseView view, bool formatNegative, ResultTexts& texts) {
  // The result text goes straight into the display, where the decimal view shows it as it is.
  EvaluateLine(line, texts.Display);
  DeriveTexts(texts.Display, State().LastResult, view, formatNegative, texts);
}

ResultTexts EvaluateForDisplay(std::string line, BaseView view, bool formatNegative) {
  ResultTexts texts;
  EvaluateForDisplay(line, view, formatNegative, texts);
  return texts;
}

}  // namespace engine
