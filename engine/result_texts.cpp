#include "engine/result_texts.h"

#include <utility>

#include "engine/engine_state.h"
#include "engine/evaluate.h"
#include "engine/normalize.h"

namespace engine {

ResultTexts EvaluateForDisplay(std::string line, BaseView view, bool formatNegative) {
  EngineState& s = State();
  std::string resultText = EvaluateLine(std::move(line));
  const double value = s.LastResult;
  ResultTexts texts;
  if (!s.ErrorFlag && view == BaseView::Decimal && !resultText.empty() && resultText.front() != ' ' &&
      resultText.back() != ' ') {
    texts.Display = std::move(resultText);  // what the decimal view would show, without a copy
  } else if (!s.ErrorFlag) {
    texts.Display = BaseViewText(value, resultText, view, formatNegative);
  } else {
    texts.Display = std::move(resultText);
  }
  // The base view can fail too, so the flag is read only now.
  texts.Failed = s.ErrorFlag;
  if (texts.Failed) {
    texts.Entry = "Error#" + std::to_string(s.ErrorCode);
    texts.RowResult = "Error:" + std::string(TrimSpaces(s.ErrorText));
    texts.Display = std::string(TrimSpaces(s.ErrorText));
  } else {
    texts.Entry = std::string(TrimSpaces(texts.Display));
    texts.RowResult = texts.Display;
  }
  return texts;
}

}  // namespace engine
