// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/evaluate.h"

#include <cmath>
#include <cstdint>

#include "engine/engine_state.h"
#include "engine/normalize.h"
#include "engine/number_text.h"
#include "engine/parser.h"
#include "engine/scanner.h"

namespace engine {

namespace {

// Takes a line from typed text to a result string and LastResult: it folds full-width characters,
// cuts the note, normalizes, reads the first token, parses, then limits and formats the value. The
// steps share EngineState, and ErrorFlag decides after normalizing and again at the end whether
// the answer is "Error".
constexpr double kZeroThreshold = 9.88131291682493E-14;
// Slightly below the largest double, so finite values from here up show as Inf too.
constexpr double kInfLimit = 1.79769313486231E+308;

}  // namespace

std::string EvaluateLine(std::string text) {
  std::string result;
  EvaluateLine(text, result);
  return result;
}

void EvaluateLine(std::string& text, std::string& result) {
  EngineState& s = State();
  s.ErrorFlag = false;
  s.StackBase = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  s.StackBudget = ShallowNesting;
  s.StackMeasured = false;
  result.clear();
  CatchFailures([&] {
    FoldFullWidth(text);
    if (TrimSpaces(text).empty()) {
      // A blank line leaves result empty and LastResult as it was.
      ReportError(ErrEmpty);
      return;
    }
    std::string& expression = text;
    // Folding has already made curly and full-width quotes plain, so one search finds them all.
    if (const std::size_t note = expression.find('\''); note != std::string::npos) expression.resize(note);
    if (TrimSpaces(expression).empty()) {
      s.LastResult = 0;
      result.assign("Tallymarker Note Line");
      return;
    }
    // The last line's text is done with; its room takes this one.
    std::string normalized = std::move(s.CurrentExpression.Text);
    NormalizeExpression(expression, normalized);
    s.CurrentExpression.Set(std::move(normalized));
    // The flag must be tested, not the text: an overlong text can be reported with code 6 and
    // still come back.
    if (s.ErrorFlag) {
      s.LastResult = 0;
      result.assign("Error");
      return;
    }
    NextToken();
    if (s.CurrentToken.empty()) {
      ReportError(ErrEmpty);
      s.LastResult = 0;
      result.assign("Error");
      return;
    }
    double v = 0;
    ParseList(v);
    // Whatever the parser left unread would otherwise be dropped without a word.
    if (!s.ErrorFlag && (!s.CurrentToken.empty() || !s.CurrentExpression.Blank())) ReportError(ErrSyntax);
    if (std::isnan(v)) ReportError(ErrOverflow);  // only a value left behind by an earlier overflow
    if (v == 0 || (s.ZeroThreshold && std::fabs(v) <= kZeroThreshold)) {
      result.assign("0");
      s.LastResult = 0;
    } else if (v >= kInfLimit) {
      result.assign("Inf");
      s.LastResult = kInfLimit;
    } else if (v <= -kInfLimit) {
      result.assign("-Inf");
      s.LastResult = -kInfLimit;
    } else {
      NumberToText(v, result);
      s.LastResult = v;
    }
    // Comes last so that an error overrides the value; a NaN fails each comparison above and ends
    // here.
    if (s.ErrorFlag) {
      result.assign("Error");
      s.LastResult = 0;
    }
  });
  // Reached after a failed step too, since CatchFailures swallows the throw.
  s.StackBase = 0;
  s.StackBudget = 0;
}

}  // namespace engine
