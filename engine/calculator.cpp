// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calculator.h"

#include <cassert>

#include "engine/custom_functions.h"
#include "engine/engine_state.h"
#include "engine/normalize.h"
#include "engine/variables.h"

namespace engine {

namespace {

// The box is on for one definition and back off on every way out, exceptions included.
class ErrorBoxSwitch {
 public:
  // Writes through State(), so the calculator must already have been entered when a switch is
  // made.
  explicit ErrorBoxSwitch(ErrorBox box) { State().ShowErrorBox = box == ErrorBox::Shown; }
  // Goes back to false rather than to an earlier value, since false is the resting state the
  // Calculator constructor sets.
  ~ErrorBoxSwitch() { State().ShowErrorBox = false; }
  ErrorBoxSwitch(const ErrorBoxSwitch&) = delete;
  ErrorBoxSwitch& operator=(const ErrorBoxSwitch&) = delete;
};

}  // namespace

Calculator::Calculator(ErrorBoxHook errorBox) : state_(std::make_unique<EngineState>()) {
  // Has to come before Enter(), which sets this very pointer and would make the check fail every
  // time.
  assert(detail::running == nullptr && "one Calculator at a time");
  EngineState& s = Enter();
  // The qualifier picks the engine's routine; the bare name would call the member of the same
  // name. It works on the state just entered.
  engine::ClearVariables();
  InitEngine();
  // Evaluation errors appear in the display only; the box is for definitions.
  s.ShowErrorBox = false;
  s.AutoRoundDigits = -1;
  s.BoxHook = std::move(errorBox);
}

Calculator::~Calculator() {
  // Another calculator may have been entered since, and its pointer must stay. This body runs
  // before state_ is freed, so the pointer never outlives the state it names.
  if (detail::running == state_.get()) detail::running = nullptr;
}

// Const methods can call this and still get a state they may change, because constness stops at
// the unique_ptr.
EngineState& Calculator::Enter() const {
  detail::running = state_.get();
  return *state_;
}

Evaluation Calculator::Evaluate(std::string line, BaseView view, bool formatNegative) {
  Enter();
  return EvaluateInDetail(std::move(line), view, formatNegative);
}

ResultTexts Calculator::EvaluateForDisplay(std::string line, BaseView view, bool formatNegative) {
  Enter();
  return engine::EvaluateForDisplay(std::move(line), view, formatNegative);
}

void Calculator::EvaluateForDisplay(std::string& line, BaseView view, bool formatNegative,
                                    ResultTexts& texts) {
  Enter();
  engine::EvaluateForDisplay(line, view, formatNegative, texts);
}

std::optional<std::string> Calculator::Preview(std::string line, BaseView view, bool formatNegative) {
  // Exactly MaxPreviewLength bytes still pass. The limit matters twice over, as a steady line is
  // evaluated two times.
  if (line.size() > MaxPreviewLength) return std::nullopt;
  // A note starts at the first quote. Without one, find gives npos and the whole line is tested; "
  // 'rent" leaves two spaces, which trim to nothing, so there is no preview.
  if (TrimSpaces(std::string_view(line).substr(0, line.find('\''))).empty()) return std::nullopt;
  EngineState& s = Enter();
  // Everything an evaluation can change, so that putting it back leaves no trace.
  const VariableTable variables = s.Variables;
  const std::vector<double> arguments = s.ArgumentValues;
  const double lastResult = s.LastResult;
  const bool errorFlag = s.ErrorFlag;
  const int errorCode = s.ErrorCode;
  const std::string errorText = s.ErrorText;
  const bool showBox = s.ShowErrorBox;
  s.ShowErrorBox = false;
  // Puts the state back after each run, not just at the end, so the second run starts where the
  // first did. Otherwise a line that uses the last result or changes a variable could differ from
  // itself without being random.
  const auto evaluate = [&](std::string text) {
    ResultTexts texts = engine::EvaluateForDisplay(std::move(text), view, formatNegative);
    s.Variables = variables;
    s.ArgumentValues = arguments;
    s.LastResult = lastResult;
    s.ErrorFlag = errorFlag;
    s.ErrorCode = errorCode;
    s.ErrorText = errorText;
    s.CurrentExpression.Set({});
    s.CurrentToken.clear();
    s.TokenKind = TokenNone;
    s.TokenValueRead = false;
    return texts;
  };
  // Passes a copy because the second run still needs the line. A failed first run skips the
  // second.
  ResultTexts texts = evaluate(line);
  // A line whose answer changes from one evaluation to the next (rnd, or a custom function that
  // calls it) has no answer to show before Enter.
  const bool steady = !texts.Failed && evaluate(std::move(line)).Display == texts.Display;
  // Put back only after both runs, so the box stays off during the second as well.
  s.ShowErrorBox = showBox;
  if (!steady) return std::nullopt;
  return std::move(texts.Display);
}

std::vector<LineToken> Calculator::Tokens(std::u16string_view line) const {
  Enter();
  return ScanLine(line);
}

BaseText Calculator::InBase(double value, const std::string& resultText, BaseView view, bool formatNegative) {
  EngineState& s = Enter();
  // The flag may still be set from an earlier line, and would then be read below as a failure of
  // this conversion.
  s.ErrorFlag = false;
  BaseText shown;
  shown.Text = BaseViewText(value, resultText, view, formatNegative);
  shown.Failed = s.ErrorFlag;
  // Copied only on failure, because clearing the flag leaves the text of an older error in place.
  if (shown.Failed) shown.ErrorText = s.ErrorText;
  return shown;
}

std::string Calculator::InsertText(double value, const std::string& resultText, BaseView view,
                                   bool formatNegative) {
  EngineState& s = Enter();
  s.ErrorFlag = false;
  std::string text = AnswerInsertText(value, resultText, view, formatNegative);
  // When the asked view cannot show the value, the caller still gets text to insert: the plain
  // decimal form.
  if (s.ErrorFlag) text = BaseViewText(value, resultText, BaseView::Decimal, false);
  // The failed attempt was dealt with here, so no error is left for a later reader of the flag.
  s.ErrorFlag = false;
  return text;
}

void Calculator::SetRounding(int digits) {
  Enter().AutoRoundDigits = digits;
}

// Reads its own state directly, without making this calculator the running one.
int Calculator::Rounding() const {
  return state_->AutoRoundDigits;
}

void Calculator::SetDegrees(bool degrees) {
  Enter().Degrees = degrees;
}

bool Calculator::Degrees() const {
  return state_->Degrees;
}

void Calculator::SetZeroThreshold(bool on) {
  Enter().ZeroThreshold = on;
}

bool Calculator::ZeroThreshold() const {
  return state_->ZeroThreshold;
}

bool Calculator::DefineFunction(std::string_view name, std::string_view parameterText,
                                std::string_view expressionList, std::string_view description, ErrorBox box) {
  Enter();
  // Needs a name: an unnamed switch would end with this statement, before the definition runs. It
  // must also follow Enter().
  const ErrorBoxSwitch on(box);
  return AddCustomFunction(name, parameterText, expressionList, description);
}

bool Calculator::RedefineFunction(std::string_view name, std::string_view parameterText,
                                  std::string_view expressionList, std::string_view description,
                                  ErrorBox box) {
  Enter();
  const ErrorBoxSwitch on(box);
  // The new entry is built in full before it replaces the old one, so a failure keeps the old
  // definition, and success keeps its place in the table.
  return RedefineCustomFunction(name, parameterText, expressionList, description);
}

bool Calculator::HasFunction(std::string_view name) const {
  Enter();
  // Positions count from 1, leaving 0 for not found: with the names "{f}{g}", g has one closing
  // brace before it and gives 2.
  return FindCustomFunction(name) != 0;
}

void Calculator::RemoveFunction(std::string_view name) {
  Enter();
  // False only when the engine holds no function at all: then there is nothing to take out.
  RemoveCustomFunction(name);
}

std::vector<FunctionRecord> Calculator::Functions() const {
  Enter();
  std::vector<FunctionRecord> records;
  // A removed function may leave its entry behind; only the names the table holds count.
  for (const CustomFunctionEntry& entry : state_->CustomFunctions.Entries) {
    if (FindCustomFunction(entry.Name) != 0)
      records.push_back({entry.Name, entry.ParameterText, entry.Description});
  }
  return records;
}

void Calculator::ClearVariables() {
  Enter();
  // Unqualified, this would call itself without end.
  engine::ClearVariables();
}

std::vector<VariableRecord> Calculator::VariableValues() const {
  const std::vector<VariableRecord>& records = state_->Variables.Records;
  // The first record is never handed out. An empty table has to stop here too, since begin() + 1
  // would then pass the end.
  if (records.size() <= 1) return {};
  return {records.begin() + 1, records.end()};
}

// A name that already exists skips the size check, so its value can be set even when the table is
// full.
bool Calculator::SetVariable(std::string_view name, double value) {
  VariableTable& table = Enter().Variables;
  if (!VariableExists(name)) {
    // Checked first, so a full table reports nothing into the engine's error state.
    if (table.NameIndex.size() + name.size() + 2 > MaxNameIndexLength) return false;
    AddVariable(name);
  }
  // Looked up after the possible creation, so new and existing names take the same path.
  table.Records[static_cast<std::size_t>(VariableIndex(name))].Value = value;
  return true;
}

std::vector<std::pair<std::string, std::string>> Calculator::Variables() const {
  std::vector<std::pair<std::string, std::string>> pairs;
  Enter();
  ListVariables(pairs);
  return pairs;
}

}  // namespace engine
