// Micro-benchmarks of the engine: typical lines, long and deeply nested lines, custom function
// expansion and base conversion of the largest value.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base_view.h"
#include "engine/bases.h"
#include "engine/custom_functions.h"
#include "engine/engine_state.h"
#include "engine/evaluate.h"
#include "engine/result_texts.h"
#include "engine/variables.h"

namespace {

// Rounding off and the functions of the benchmarks defined, as after start-up with documents.
void FreshEngine() {
  engine::State() = engine::EngineState{};
  engine::ClearVariables();
  engine::State().AutoRoundDigits = -1;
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

void BM_Line(benchmark::State& state, const char* line) {
  FreshEngine();
  const std::string text = line;
  for (auto _ : state) Evaluate(state, text);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_Line, arithmetic, "1+2*3");
BENCHMARK_CAPTURE(BM_Line, decimals, "sqrt(2)*(3.5-1.25)/7");
BENCHMARK_CAPTURE(BM_Line, assignment, "x=3");
BENCHMARK_CAPTURE(BM_Line, hex_and, "$hFF and 15");
BENCHMARK_CAPTURE(BM_Line, custom_hyp, "2*hyp(3,4)");
BENCHMARK_CAPTURE(BM_Line, note, "1+2 ' sum");
BENCHMARK_CAPTURE(BM_Line, function_calls, "sin(1)+cos(2)*tan(0.5)-ln(3)+sqrt(sum(1,2,3))");
BENCHMARK_CAPTURE(BM_Line, nested_custom_calls,
                  "hyp(hyp(1,2),sq(mid(3,4)))+norm3(1,2,sq(2))*mid(sq(1),hyp(5,12))");

// The whole road of one line in the window and the command line: evaluation and display texts.
void BM_Display(benchmark::State& state) {
  FreshEngine();
  const std::string line = "sqrt(2)*(3.5-1.25)/7";
  for (auto _ : state) {
    engine::ResultTexts texts = engine::EvaluateForDisplay(line, engine::BaseView::Hexadecimal, false);
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(BM_Display);

// Expansion alone, the textual step that custom function calls cost before parsing.
void BM_ExpandNestedCustomCalls(benchmark::State& state) {
  FreshEngine();
  const std::string line = "hyp(hyp(1,2),sq(mid(3,4)))+norm3(1,2,sq(2))*mid(sq(1),hyp(5,12))";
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

// "1+1+...+1" of about state.range(0) characters; the cost should grow linearly.
void BM_LongSum(benchmark::State& state) {
  FreshEngine();
  const std::string line = OnesSum(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) Evaluate(state, line);
  state.SetComplexityN(static_cast<std::int64_t>(line.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_LongSum)->Arg(1000)->Arg(10000)->Arg(32000)->Complexity(benchmark::oN);

// state.range(0) levels of brackets around 1.
void BM_DeepBrackets(benchmark::State& state) {
  FreshEngine();
  const auto depth = static_cast<std::size_t>(state.range(0));
  const std::string line = std::string(depth, '(') + "1" + std::string(depth, ')');
  for (auto _ : state) Evaluate(state, line);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeepBrackets)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

// The largest value the engine shows, written in base 2 (1024 digits) and 16.
void BM_FormatInBaseHuge(benchmark::State& state) {
  FreshEngine();
  const int base = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::string digits = engine::FormatInBase(1.79769313486231E+308, base, 0);
    benchmark::DoNotOptimize(digits);
  }
}
BENCHMARK(BM_FormatInBaseHuge)->Arg(2)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
