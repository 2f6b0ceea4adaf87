// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine_state.h"

#include <array>
#include <utility>

#include "engine/number_text.h"

namespace engine {

namespace {

// Keeps the message catalogue and the small routines the engine's steps share through State(). An
// error goes to ReportError, which finds its text with ErrorMessage and stores both; what
// ThrowOverflow and ThrowFailure throw gets there through CatchFailures as 6 or 99. A message's
// index is its code, so the order here must match ErrorCodeValue.
constexpr std::array<std::string_view, 13> kMessages = {
    "Syntax error in the expression!",
    "Brackets mismatch!",
    "The expression is empty!",
    "There are some invalid identifiers in the expression!",
    "Undefined functions or the identifiers of the variables are invalid!",
    "The parameters of the functions or operators are invalid!",
    "Overflow error!",
    "Can not redefine the system constants!",
    "The identifier's name is invalid!",
    "Redefine the custom functions!",
    "There are some recursion members in the custom functions!",
    "Base number converting error!",
    "Can not set value to functions!",
};

}  // namespace

// Codes 0 to 12 index the table and 99 is matched apart; others, such as -1 or 50, give an empty
// view.
std::string_view ErrorMessage(int code) {
  if (code >= 0 && code < static_cast<int>(kMessages.size()))
    return kMessages[static_cast<std::size_t>(code)];
  if (code == ErrUnknown) return "Unknown error!";
  return {};
}

void ScanText::Set(std::string text) {
  Text = std::move(text);
  Pos = 0;
  // Trailing spaces stay in Text but fall outside End: "1+2  " has size 5 and End 3.
  End = Text.size();
  while (End > 0 && Text[End - 1] == ' ') --End;
}

bool ScanText::Blank() const {
  for (std::size_t i = Pos; i < End; ++i) {
    if (Text[i] != ' ') return false;
  }
  return true;
}

namespace detail {
EngineState* running = nullptr;
}

std::size_t ArgumentCount() {
  return State().ArgumentValues.size();
}

std::string ArgumentText(std::size_t i) {
  // An index past the last value makes at() throw, which CatchFailures reports as 99.
  return NumberToText(State().ArgumentValues.at(i));
}

void SetErrorBoxHook(ErrorBoxHook hook) {
  State().BoxHook = std::move(hook);
}

void InitEngine() {
  EngineState& s = State();
  s.ShowErrorBox = true;
  s.ErrorTitle = "Tallymarker Error Information";
}

void ReportError(int code) {
  EngineState& s = State();
  if (!s.ErrorFlag) {
    if (s.ShowErrorBox && s.BoxHook) {
      s.BoxHook(s.ErrorTitle,
                "ErrNum:" + std::to_string(code) + "\r\nErrInformation:" + std::string(ErrorMessage(code)));
    }
    s.ErrorFlag = true;
  }
  s.ErrorText = std::string(ErrorMessage(code));
  s.ErrorCode = code;
}

void ThrowOverflow() {
  throw RuntimeFailure{true};
}
void ThrowFailure() {
  throw RuntimeFailure{false};
}

}  // namespace engine
