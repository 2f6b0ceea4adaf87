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

constexpr double kZeroThreshold = 9.88131291682493E-14;
constexpr double kInfLimit = 1.79769313486231E+308;

}  // namespace

std::string EvaluateLine(std::string text) {
  EngineState& s = State();
  s.ErrorFlag = false;
  s.StackBase = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  s.StackBudget = ShallowNesting;
  s.StackMeasured = false;
  std::string result;
  CatchFailures([&] {
    FoldFullWidth(text);
    if (TrimSpaces(text).empty()) {
      ReportError(ErrEmpty);
      return;
    }
    std::string expression = std::move(text);
    if (const std::size_t note = expression.find('\''); note != std::string::npos) expression.resize(note);
    if (TrimSpaces(expression).empty()) {
      s.LastResult = 0;
      result = "Tallymarker Note Line";
      return;
    }
    s.CurrentExpression.Set(NormalizeExpression(std::move(expression)));
    if (s.ErrorFlag) {
      s.LastResult = 0;
      result = "Error";
      return;
    }
    NextToken();
    if (s.CurrentToken.empty()) {
      ReportError(ErrEmpty);
      s.LastResult = 0;
      result = "Error";
      return;
    }
    double v = 0;
    ParseList(v);
    // Whatever the parser left unread would otherwise be dropped without a word.
    if (!s.ErrorFlag && (!s.CurrentToken.empty() || !s.CurrentExpression.Blank())) ReportError(ErrSyntax);
    if (std::isnan(v)) ReportError(ErrOverflow);  // only a value left behind by an earlier overflow
    if (v == 0 || (s.ZeroThreshold && std::fabs(v) <= kZeroThreshold)) {
      result = "0";
      s.LastResult = 0;
    } else if (v >= kInfLimit) {
      result = "Inf";
      s.LastResult = kInfLimit;
    } else if (v <= -kInfLimit) {
      result = "-Inf";
      s.LastResult = -kInfLimit;
    } else {
      result = NumberToText(v);
      s.LastResult = v;
    }
    if (s.ErrorFlag) {
      result = "Error";
      s.LastResult = 0;
    }
  });
  s.StackBase = 0;
  s.StackBudget = 0;
  return result;
}

}  // namespace engine
