// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers for the engine tests: a fresh engine per test and one evaluation's outcome.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/calculator.h"
#include "engine/engine_state.h"
#include "engine/evaluate.h"
#include "engine/variables.h"

namespace testing_support {

// Puts the running engine back to its start-up state, rounding off, no custom functions.
inline void ResetEngine() {
  engine::EngineState& s = engine::State();
  s = engine::EngineState{};
  engine::ClearVariables();
  s.AutoRoundDigits = -1;
}

struct Outcome {
  std::string text;
  bool error;
  int code;
};

inline Outcome Eval(const std::string& line) {
  std::string text = engine::EvaluateLine(line);
  const engine::EngineState& s = engine::State();
  return {text, s.ErrorFlag, s.ErrorCode};
}

// One row of a table: the input, the result text, and the error code (-1 for none).
struct Case {
  const char* input;
  const char* text;
  int code;
};

inline void ExpectCase(const Case& c) {
  const std::string input = c.input;
  SCOPED_TRACE("input: " + (input.size() > 80 ? input.substr(0, 80) + "..." : input));
  const Outcome o = Eval(c.input);
  if (c.code < 0) {
    EXPECT_FALSE(o.error) << "code " << o.code;
    EXPECT_EQ(o.text, c.text);
  } else {
    EXPECT_TRUE(o.error);
    EXPECT_EQ(o.code, c.code);
    EXPECT_EQ(o.text, c.text);
  }
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEngine(); }

  // The engine the routines under test reach.
  engine::Calculator calculator_;
};

}  // namespace testing_support
