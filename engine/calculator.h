// SPDX-License-Identifier: GPL-3.0-or-later
// The one way to the engine from outside it. Each Calculator owns an engine of its own, fresh
// when it is made; the windows judge each answer from what the call returned.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base_view.h"
#include "engine/errors.h"
#include "engine/result_texts.h"
#include "engine/tokens.h"

namespace engine {

struct EngineState;

// Shows the error box (title, text); without it nothing is shown.
using ErrorBoxHook = std::function<void(const std::string& title, const std::string& text)>;

struct VariableRecord {
  std::string Name;
  double Value = 0;
};

struct FunctionRecord {
  std::string Name;
  std::string ParameterText;
  std::string Description;
};

// An answer shown in another base.
struct BaseText {
  std::string Text;
  bool Failed = false;
  std::string ErrorText;
};

// Whether a definition that fails shows the engine's error box.
enum class ErrorBox { Shown, Quiet };

// The engine's routines reach the state of the running Calculator through one pointer that
// each call sets, so only one may be alive at a time: a second is a programming error, which a
// debug build stops at.
class Calculator {
 public:
  // `errorBox` shows a definition's error (title, text) while ErrorBox::Shown asks for it.
  explicit Calculator(ErrorBoxHook errorBox = {});
  ~Calculator();
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  Evaluation Evaluate(std::string line, BaseView view, bool formatNegative);
  // The same texts without what a later base view needs, for a caller that shows them only.
  ResultTexts EvaluateForDisplay(std::string line, BaseView view, bool formatNegative);
  // The same into `texts`, whose strings keep their room from one line to the next; `line` is
  // worked on in place and keeps its room too.
  void EvaluateForDisplay(std::string& line, BaseView view, bool formatNegative, ResultTexts& texts);
  // The answer `line` would give, with the engine left exactly as it was: no variable made or
  // assigned, the last result kept, no error box. Nothing for a blank, note-only, failing or
  // overlong line, nor for one whose answer is random.
  std::optional<std::string> Preview(std::string line, BaseView view, bool formatNegative);
  static constexpr std::size_t MaxPreviewLength = 4096;
  // The line's tokens as the engine reads them now (its variables and custom functions).
  std::vector<LineToken> Tokens(std::u16string_view line) const;
  BaseText InBase(double value, const std::string& resultText, BaseView view, bool formatNegative);

  // The text that puts the answer into an expression (see AnswerInsertText).
  std::string InsertText(double value, const std::string& resultText, BaseView view, bool formatNegative);

  // Digits the answers are rounded to; -1 is off.
  void SetRounding(int digits);
  int Rounding() const;

  // Angles in degrees (true) or radians, for sin cos tan cot sec csc and arcsin .. arccsc.
  void SetDegrees(bool degrees);
  bool Degrees() const;

  // Whether results whose magnitude is at most eps are 0 (the default) or kept as they are.
  void SetZeroThreshold(bool on);
  bool ZeroThreshold() const;

  bool DefineFunction(std::string_view name, std::string_view parameterText, std::string_view expressionList,
                      std::string_view description, ErrorBox box = ErrorBox::Shown);
  bool RedefineFunction(std::string_view name, std::string_view parameterText,
                        std::string_view expressionList, std::string_view description,
                        ErrorBox box = ErrorBox::Shown);
  bool HasFunction(std::string_view name) const;
  void RemoveFunction(std::string_view name);
  // The custom functions in table order.
  std::vector<FunctionRecord> Functions() const;

  void ClearVariables();
  // (name, value text) pairs in creation order.
  std::vector<std::pair<std::string, std::string>> Variables() const;
  // The same variables with their exact values, for keeping them from one start to the next.
  std::vector<VariableRecord> VariableValues() const;
  // A new name is created as a line naming it would create it; then it takes the value. False,
  // with the engine's state untouched, for a name beyond what the table holds.
  bool SetVariable(std::string_view name, double value);

 private:
  // Evaluates for a plot and puts the state back afterwards.
  friend class ExpressionProbe;

  // Makes this calculator's state the one the engine's routines reach.
  EngineState& Enter() const;

  std::unique_ptr<EngineState> state_;
};

}  // namespace engine
