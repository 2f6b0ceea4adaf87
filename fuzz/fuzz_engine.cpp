// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: arbitrary bytes become engine settings, custom functions and input lines.
//
// Input layout (the seeds in fuzz/corpus/ follow it, so they stay readable):
//   byte 0   rounding: (byte % 32) - 1, so '@' is off, 'A'..'W' are 0..22 places and the rest
//            (23..30) is out of range, which the engine must treat as off;
//   byte 1   bits 0-1 the base view (0 binary, 1 decimal, 2 octal, 3 hex: '1' is decimal),
//            bit 2 negative values as two's complement, bit 3 the error box on, bit 4 degrees;
//   the rest of the first line: custom function definitions "name:params:list", separated by
//            ';', at most kMaxDefinitions; a name starting with '!' redefines, '~' removes;
//   every further line (split at '\n', nothing else stripped) is evaluated.
//
// Besides the sanitizers, a few promises of the engine are checked after every line; a broken
// one aborts with the line that broke it.
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base_view.h"
#include "engine/custom_functions.h"
#include "engine/engine_state.h"
#include "engine/evaluate.h"
#include "engine/number_text.h"
#include "engine/variables.h"

namespace {

constexpr std::size_t kMaxDefinitions = 4;
constexpr double kInfLimit = 1.79769313486231E+308;

int g_boxes = 0;  // error boxes shown during the current line

// TALLYMARKER_FUZZ_TRACE=1 prints every line with its result, to read what a saved input does.
bool Tracing() {
  static const bool on = std::getenv("TALLYMARKER_FUZZ_TRACE") != nullptr;
  return on;
}

[[noreturn]] void Broken(const char* promise, std::string_view line, std::string_view detail) {
  std::fprintf(stderr, "engine promise broken: %s\n  line: %.*s\n  detail: %.*s\n", promise,
               static_cast<int>(line.size()), line.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}

void Check(bool ok, const char* promise, std::string_view line, std::string_view detail = {}) {
  if (!ok) Broken(promise, line, detail);
}

// Starts every input from the same engine, so a saved crash reproduces on its own.
void ResetEngine(int roundDigits, bool errorBox) {
  engine::State() = engine::EngineState{};
  engine::SetErrorBoxHook([](const std::string&, const std::string&) { ++g_boxes; });
  engine::ClearVariables();
  engine::State().AutoRoundDigits = roundDigits;
  if (errorBox) engine::InitEngine();
}

std::size_t CountOf(std::string_view text, char c) {
  std::size_t n = 0;
  for (char x : text) n += x == c;
  return n;
}

void Define(std::string_view definition) {
  const std::size_t c1 = definition.find(':');
  const std::size_t c2 = c1 == std::string_view::npos ? c1 : definition.find(':', c1 + 1);
  std::string_view name = definition.substr(0, c1);
  const std::string_view params =
      c1 == std::string_view::npos ? std::string_view{} : definition.substr(c1 + 1, c2 - (c1 + 1));
  const std::string_view list = c2 == std::string_view::npos ? std::string_view{} : definition.substr(c2 + 1);
  if (!name.empty() && name[0] == '~') {
    engine::RemoveCustomFunction(name.substr(1));
  } else if (!name.empty() && name[0] == '!') {
    engine::RedefineCustomFunction(name.substr(1), params, list, "fuzz");
  } else {
    engine::AddCustomFunction(name, params, list, "fuzz");
  }
  const engine::CustomFunctionTable& table = engine::State().CustomFunctions;
  Check(CountOf(table.CustomFunctionNames, '}') == table.Entries.size(), "one entry per custom function name",
        definition, table.CustomFunctionNames);
}

void DefineAll(std::string_view definitions) {
  for (std::size_t n = 0; n < kMaxDefinitions && !definitions.empty(); ++n) {
    const std::size_t semi = definitions.find(';');
    Define(definitions.substr(0, semi));
    definitions = semi == std::string_view::npos ? std::string_view{} : definitions.substr(semi + 1);
  }
}

bool ValidBaseDigits(std::string_view digits, engine::BaseView view) {
  if (digits.empty()) return false;
  for (char c : digits) {
    const bool ok = view == engine::BaseView::Binary  ? (c == '0' || c == '1')
                    : view == engine::BaseView::Octal ? (c >= '0' && c <= '7')
                                                      : ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
    if (!ok) return false;
  }
  return true;
}

void EvaluateOne(std::string_view line, engine::BaseView view, bool formatNegative) {
  engine::EngineState& s = engine::State();
  g_boxes = 0;
  const auto start = std::chrono::steady_clock::now();
  const std::string result = engine::EvaluateLine(std::string(line));
  if (Tracing()) {
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%.*s\n  -> %s (error %d, code %d, %.3f ms)\n", static_cast<int>(line.size()),
                 line.data(), result.c_str(), s.ErrorFlag ? 1 : 0, s.ErrorCode, took.count());
  }

  Check(!s.SuppressAutoCreate, "automatic variables allowed again after a line", line);
  Check(s.ErrorFlag == (result.empty() || result == "Error"), "result is Error (or empty) exactly on error",
        line, result);
  if (s.ShowErrorBox)
    Check(g_boxes == (s.ErrorFlag ? 1 : 0), "one error box for a failed line", line, result);
  Check(std::isfinite(s.LastResult) && std::fabs(s.LastResult) <= kInfLimit, "LastResult within the limits",
        line, result);
  if (s.ErrorFlag) {
    Check(!engine::ErrorMessage(s.ErrorCode).empty(), "error code from the catalogue", line,
          std::to_string(s.ErrorCode));
    Check(s.ErrorText == engine::ErrorMessage(s.ErrorCode), "error text matches its code", line, s.ErrorText);
    Check(s.LastResult == 0 || result.empty(), "LastResult 0 after an error", line);
    return;
  }
  if (result == "Inf" || result == "-Inf") {
    Check(std::fabs(s.LastResult) == kInfLimit, "Inf stands for the limit", line, result);
  } else if (result != "Tallymarker Note Line") {
    Check(engine::IsNumberText(result), "the result reads back as a number", line, result);
    Check(engine::NumberToText(s.LastResult) == result, "the result text is LastResult's text", line, result);
  }

  // The result display's view of the same value, as the window and the command line show it.
  g_boxes = 0;
  const std::string shown = engine::BaseViewText(s.LastResult, result, view, formatNegative);
  if (s.ErrorFlag) {
    Check(s.ErrorCode == engine::ErrBaseConversion, "a base view fails only with code 11", line, shown);
    return;
  }
  if (view == engine::BaseView::Decimal) {
    Check(shown == result, "the decimal view is the result", line, shown);
    return;
  }
  std::string_view digits = shown;
  if (!digits.empty() && digits[0] == '-') digits.remove_prefix(1);
  Check(digits.size() > 2 && digits[0] == '$', "a base view starts with its prefix", line, shown);
  Check(ValidBaseDigits(digits.substr(2), view), "a base view holds only digits of its base", line, shown);
}

void CheckVariableTable() {
  const engine::VariableTable& t = engine::State().Variables;
  const std::size_t names = CountOf(t.NameIndex, '}');
  Check(t.Records.size() == names + 1 && t.Index.size() == names, "one record per variable name", {},
        t.NameIndex.substr(0, 200));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The engine every input runs on; ResetEngine starts each one afresh.
  static engine::Calculator calculator;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int roundDigits = static_cast<int>(data[0] % 32) - 1;
  const auto view = static_cast<engine::BaseView>(data[1] & 3);
  const bool formatNegative = (data[1] & 4) != 0;
  const bool errorBox = (data[1] & 8) != 0;
  std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);

  ResetEngine(roundDigits, errorBox);
  engine::State().Degrees = (data[1] & 16) != 0;
  std::size_t newline = rest.find('\n');
  DefineAll(rest.substr(0, newline));
  while (newline != std::string_view::npos) {
    rest.remove_prefix(newline + 1);
    newline = rest.find('\n');
    EvaluateOne(rest.substr(0, newline), view, formatNegative);
  }
  CheckVariableTable();
  return 0;
}
