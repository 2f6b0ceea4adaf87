// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calculator.h"

#include "engine/custom_functions.h"
#include "engine/variables.h"

namespace engine {

namespace {

// The box is on for one definition and back off on every way out, exceptions included.
class ErrorBoxSwitch {
 public:
  explicit ErrorBoxSwitch(ErrorBox box) { State().ShowErrorBox = box == ErrorBox::Shown; }
  // Switches the box off outright instead of restoring an earlier setting, so these switches are
  // not meant to be nested.
  ~ErrorBoxSwitch() { State().ShowErrorBox = false; }
  // A copy would turn the box off when it is destroyed, while the original is still in use.
  ErrorBoxSwitch(const ErrorBoxSwitch&) = delete;
  ErrorBoxSwitch& operator=(const ErrorBoxSwitch&) = delete;
};

}  // namespace

Calculator::Calculator(ErrorBoxHook errorBox) {
  // The blank state comes first; assigned later, it would wipe out what ClearVariables and
  // InitEngine set up.
  State() = EngineState{};
  engine::ClearVariables();
  InitEngine();
  // Evaluation errors appear in the display only; the box is for definitions.
  State().ShowErrorBox = false;
  State().AutoRoundDigits = -1;
  SetErrorBoxHook(std::move(errorBox));
}

Calculator::~Calculator() {
  // The hook may refer to things its owner is about to destroy, so the engine must not keep it
  // beyond this object.
  SetErrorBoxHook({});
}

Evaluation Calculator::Evaluate(std::string line, BaseView view, bool formatNegative) {
  return EvaluateInDetail(std::move(line), view, formatNegative);
}

BaseText Calculator::InBase(double value, const std::string& resultText, BaseView view, bool formatNegative) {
  EngineState& s = State();
  // An earlier evaluation may have left the flag set, and Failed would then report that old error
  // for this conversion.
  s.ErrorFlag = false;
  BaseText shown;
  shown.Text = BaseViewText(value, resultText, view, formatNegative);
  shown.Failed = s.ErrorFlag;
  if (shown.Failed) shown.ErrorText = s.ErrorText;
  return shown;
}

void Calculator::SetRounding(int digits) {
  State().AutoRoundDigits = digits;
}

int Calculator::Rounding() const {
  return State().AutoRoundDigits;
}

void Calculator::SetDegrees(bool degrees) {
  State().Degrees = degrees;
}

bool Calculator::Degrees() const {
  return State().Degrees;
}

bool Calculator::DefineFunction(std::string_view name, std::string_view parameterText,
                                std::string_view expressionList, std::string_view description, ErrorBox box) {
  // Named so that it lives until the return: an unnamed temporary would switch the box off before
  // the definition is even checked.
  const ErrorBoxSwitch on(box);
  return AddCustomFunction(name, parameterText, expressionList, description);
}

bool Calculator::RedefineFunction(std::string_view name, std::string_view parameterText,
                                  std::string_view expressionList, std::string_view description,
                                  ErrorBox box) {
  const ErrorBoxSwitch on(box);
  return RedefineCustomFunction(name, parameterText, expressionList, description);
}

bool Calculator::HasFunction(std::string_view name) const {
  // Positions count from 1, and 0 means the name is not defined.
  return FindCustomFunction(name) != 0;
}

void Calculator::RemoveFunction(std::string_view name) {
  // False only when the engine holds no function at all: then there is nothing to take out.
  RemoveCustomFunction(name);
}

void Calculator::ClearVariables() {
  // The qualifier is needed: the bare name would mean this method, which would call itself without
  // end.
  engine::ClearVariables();
}

std::vector<VariableRecord> Calculator::VariableValues() const {
  const std::vector<VariableRecord>& records = State().Variables.Records;
  // The first record is not handed out as a variable. The test also covers an empty table, where
  // begin() + 1 would be invalid.
  if (records.size() <= 1) return {};
  return {records.begin() + 1, records.end()};
}

bool Calculator::SetVariable(std::string_view name, double value) {
  VariableTable& table = State().Variables;
  if (!VariableExists(name)) {
    // Checked first, so a full table reports nothing into the engine's error state.
    if (table.NameIndex.size() + name.size() + 2 > MaxNameIndexLength) return false;
    AddVariable(name);
  }
  // The index is looked up only now, so that a name just added is found too.
  table.Records[static_cast<std::size_t>(VariableIndex(name))].Value = value;
  return true;
}

std::vector<std::pair<std::string, std::string>> Calculator::Variables() const {
  std::vector<std::pair<std::string, std::string>> pairs;
  ListVariables(pairs);
  return pairs;
}

}  // namespace engine
