// SPDX-License-Identifier: GPL-3.0-or-later
// Micro-benchmarks of the engine: typical lines, long and deeply nested lines, custom function
// expansion and base conversion of the largest value.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base_view.h"
#include "engine/bases.h"
#include "engine/custom_functions.h"
#include "engine/engine_state.h"
#include "engine/evaluate.h"
#include "engine/number_format.h"
#include "engine/number_text.h"
#include "engine/result_texts.h"
#include "engine/variables.h"

namespace {

constexpr char kNestedCalls[] = "hyp(hyp(1,2),sq(mid(3,4)))+norm3(1,2,sq(2))*mid(sq(1),hyp(5,12))";

// Rounding off, as after start-up. With `functions` the custom functions of the benchmarks are
// defined, as when documents are loaded: a line without any call costs more then, so lines that
// need no function are measured both ways.
void FreshEngine(bool functions) {
  // The engine every benchmark runs on, made once; each starts it afresh.
  static engine::Calculator calculator;
  engine::State() = engine::EngineState{};
  engine::ClearVariables();
  engine::State().AutoRoundDigits = -1;
  if (!functions) return;
  const bool ok = engine::AddCustomFunction("hyp", "a,b", "s=a*a+b*b,sqrt(s)", "hypotenuse") &&
                  engine::AddCustomFunction("sq", "x", "x*x", "square") &&
                  engine::AddCustomFunction("norm3", "a,b,c", "hyp(hyp(a,b),c)", "length of a 3-vector") &&
                  engine::AddCustomFunction("mid", "a,b", "(a+b)/2", "midpoint");
  if (!ok) {
    std::fprintf(stderr, "engine_bench: defining the custom functions failed\n");
    std::abort();
  }
}

// A benchmark that measured an error would measure the wrong thing.
void Evaluate(benchmark::State& state, const std::string& line) {
  const std::string result = engine::EvaluateLine(line);
  if (engine::State().ErrorFlag) {
    state.SkipWithError(("evaluation failed: " + engine::State().ErrorText).c_str());
  }
  benchmark::DoNotOptimize(result);
}

void RunLine(benchmark::State& state, const char* line, bool functions) {
  FreshEngine(functions);
  const std::string text = line;
  for (auto _ : state) Evaluate(state, text);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_Line(benchmark::State& state, const char* line) {
  RunLine(state, line, true);
}
void BM_LineWithoutFunctions(benchmark::State& state, const char* line) {
  RunLine(state, line, false);
}

#define TYPICAL_LINE(name, text)          \
  BENCHMARK_CAPTURE(BM_Line, name, text); \
  BENCHMARK_CAPTURE(BM_LineWithoutFunctions, name, text)
TYPICAL_LINE(arithmetic, "1+2*3");
TYPICAL_LINE(decimals, "sqrt(2)*(3.5-1.25)/7");
TYPICAL_LINE(assignment, "x=3");
TYPICAL_LINE(hex_and, "$hFF and 15");
TYPICAL_LINE(note, "1+2 ' sum");
TYPICAL_LINE(function_calls, "sin(1)+cos(2)*tan(0.5)-ln(3)+sqrt(sum(1,2,3))");
BENCHMARK_CAPTURE(BM_Line, custom_hyp, "2*hyp(3,4)");
BENCHMARK_CAPTURE(BM_Line, nested_custom_calls, kNestedCalls);

// The whole road of one line in the window and the command line: evaluation and display texts.
void BM_Display(benchmark::State& state) {
  FreshEngine(false);
  const std::string line = "sqrt(2)*(3.5-1.25)/7";
  for (auto _ : state) {
    engine::ResultTexts texts = engine::EvaluateForDisplay(line, engine::BaseView::Hexadecimal, false);
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(BM_Display);

// Expansion alone, the textual step that custom function calls cost before parsing.
void BM_ExpandNestedCustomCalls(benchmark::State& state) {
  FreshEngine(true);
  const std::string line = kNestedCalls;
  for (auto _ : state) {
    std::string expanded = engine::ExpandCustomFunctions(line);
    benchmark::DoNotOptimize(expanded);
  }
  engine::State().SuppressAutoCreate = false;
}
BENCHMARK(BM_ExpandNestedCustomCalls);

std::string OnesSum(std::size_t length) {
  std::string line = "1";
  while (line.size() + 2 <= length) line += "+1";
  return line;
}

// "1+1+...+1" of about `chars` characters; the cost should grow linearly.
void BM_LongSum(benchmark::State& state) {
  FreshEngine(state.range(1) != 0);
  const std::string line = OnesSum(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) Evaluate(state, line);
  state.SetComplexityN(static_cast<std::int64_t>(line.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_LongSum)
    ->ArgNames({"chars", "functions"})
    ->ArgsProduct({{1000, 10000, 32000}, {0}})
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LongSum)->ArgNames({"chars", "functions"})->ArgsProduct({{1000, 32000}, {1}});

// `depth` levels of brackets around 1.
void BM_DeepBrackets(benchmark::State& state) {
  FreshEngine(false);
  const auto depth = static_cast<std::size_t>(state.range(0));
  const std::string line = std::string(depth, '(') + "1" + std::string(depth, ')');
  for (auto _ : state) Evaluate(state, line);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeepBrackets)->ArgName("depth")->Arg(100)->Arg(1000)->Arg(5000)->Complexity(benchmark::oN);

// The largest value the engine shows, written in base 2 (1024 digits) and 16.
void BM_FormatInBaseHuge(benchmark::State& state) {
  FreshEngine(false);
  const int base = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::string digits = engine::FormatInBase(1.79769313486231E+308, base, 0);
    benchmark::DoNotOptimize(digits);
  }
}
BENCHMARK(BM_FormatInBaseHuge)->ArgName("base")->Arg(2)->Arg(16);

// One answer as shown: its text in a notation at 6 digits, and where its digit groups break.
void BM_FormatAnswer(benchmark::State& state) {
  const auto notation = static_cast<engine::Notation>(state.range(0));
  const std::string texts[] = {engine::NumberToText(2.0 / 3.0), engine::NumberToText(-123456789.125),
                               engine::NumberToText(1.7976931348623157e308),
                               engine::NumberToText(6.02214076e23)};
  std::size_t i = 0;
  for (auto _ : state) {
    std::string shown = engine::FormatNumberText(texts[i++ & 3], {notation, 6});
    auto breaks = engine::DigitGroupBreaks(shown, 3);
    benchmark::DoNotOptimize(shown);
    benchmark::DoNotOptimize(breaks);
  }
}
BENCHMARK(BM_FormatAnswer)->ArgName("notation")->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
