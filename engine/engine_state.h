// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's record, the error catalogue and the error reporter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calculator.h"
#include "engine/custom_functions.h"
#include "engine/errors.h"
#include "engine/variables.h"

namespace engine {

// Token kinds published by the scanner in TokenKind.
enum TokenKindValue : int {
  TokenNone = 0,
  TokenOperator = 101,
  TokenFunction = 102,
  TokenNumber = 103,
  TokenVariable = 104,
};

// The scanner reads CurrentExpression through a position instead of copying the unread rest after
// every token; the unread text is Text[Pos, End), End being the trimmed end.
struct ScanText {
  std::string Text;
  std::size_t Pos = 0;
  std::size_t End = 0;

  void Set(std::string text);
  std::string_view Rest() const { return std::string_view(Text).substr(Pos, End - Pos); }
  bool Blank() const;
};

struct EngineState {
  bool ErrorFlag = false;
  int ErrorCode = 0;
  std::string ErrorText;
  bool ShowErrorBox = false;
  std::string ErrorTitle;
  ErrorBoxHook BoxHook;  // without it nothing is shown
  double LastResult = 0;
  int AutoRoundDigits = 0;  // -1 (or anything outside 0..22) is off
  // Angles in degrees instead of radians, for sin cos tan cot sec csc and arcsin .. arccsc.
  bool Degrees = false;
  // Results whose magnitude is at most eps are 0.
  bool ZeroThreshold = true;

  ScanText CurrentExpression;
  std::string CurrentToken;
  int TokenKind = TokenNone;
  // A number token that is a short decimal (see kShortDecimalDigits) is read by the scanner:
  // TokenValueRead says so, TokenValue is the value.
  bool TokenValueRead = false;
  double TokenValue = 0;

  // The values of the most recently closed comma list. Their texts (ArgumentText) are what the
  // built-in functions read; they are made on demand because most lists are never read.
  std::vector<double> ArgumentValues;

  bool SuppressAutoCreate = false;
  VariableTable Variables;
  CustomFunctionTable CustomFunctions;

  // Where the current evaluation's stack began and how much of it the parser's nesting may
  // use, for the nesting guard of the parser. The budget starts at ShallowNesting and is
  // measured (StackMeasured) only when a line nests deeper.
  std::uintptr_t StackBase = 0;
  std::size_t StackBudget = 0;
  bool StackMeasured = false;
};

namespace detail {
// The state of the Calculator that is running: each of its calls sets it.
extern EngineState* running;
}  // namespace detail

// The running Calculator's state; every engine routine reaches it through here.
inline EngineState& State() {
  return *detail::running;
}

// Number of elements of ArgumentValues, and the text of element i (NumberToText of its value).
std::size_t ArgumentCount();
std::string ArgumentText(std::size_t i);

void SetErrorBoxHook(ErrorBoxHook hook);

// Switches the error box on with its title.
void InitEngine();

// The one way an engine step reports an error: the first error since ErrorFlag was cleared
// shows the box (when on) and sets the flag; every error replaces ErrorCode and ErrorText.
void ReportError(int code);

// Thrown inside the engine for a run-time failure; the step that catches it reports 6 or 99.
// It never leaves the engine.
struct RuntimeFailure {
  bool Overflow = false;
};

// Runs a step that catches its own run-time failures, reporting 6 for an overflow and 99 for
// anything else. Returns false when the step failed.
template <typename Step>
bool CatchFailures(Step&& step) {
  try {
    step();
    return true;
  } catch (const RuntimeFailure& failure) {
    ReportError(failure.Overflow ? ErrOverflow : ErrUnknown);
  } catch (...) {
    ReportError(ErrUnknown);
  }
  return false;
}

[[noreturn]] void ThrowOverflow();
[[noreturn]] void ThrowFailure();

}  // namespace engine
