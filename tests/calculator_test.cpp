// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' one way to the engine: what each call returns, and the engine it leaves behind.
#include "engine/calculator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine_state.h"

namespace {

using engine::BaseView;
using engine::Calculator;
using engine::ErrorBox;

// Drives the engine through Calculator objects and checks both the returned answers and the state
// that later calls see. Each test builds its own Calculator, which starts with default settings
// and no variables or functions, so the tests do not depend on their order. Within a test the
// order matters: settings, variables and definitions persist from call to call until they are
// changed or cleared.
TEST(Calculator, EachOneStartsOnAFreshEngine) {
  {
    Calculator first;
    first.SetRounding(3);
    // These steps use ASSERT because the checks on the second calculator would prove nothing if
    // the first had never stored a variable or a function.
    ASSERT_FALSE(first.Evaluate("rate=5", BaseView::Decimal, false).Texts.Failed);
    ASSERT_TRUE(first.DefineFunction("twice", "x", "2*x", "", ErrorBox::Quiet));
    ASSERT_FALSE(first.Variables().empty());
  }
  Calculator second;
  EXPECT_TRUE(second.Variables().empty());
  EXPECT_FALSE(second.HasFunction("twice"));
  // -1 lies outside the 0..22 places that round, so a new calculator gives unrounded results.
  EXPECT_EQ(second.Rounding(), -1);
}

// The engine's routines reach one running state, so a second live Calculator is a mistake that
// a debug build stops at once.
TEST(CalculatorDeathTest, TwoAliveAtOnceStopADebugBuild) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEBUG_DEATH(
      {
        Calculator first;
        Calculator second;
      },
      "one Calculator at a time");
}

TEST(Calculator, VariablesSetAndReadExactly) {
  Calculator calc;
  ASSERT_FALSE(calc.Evaluate("b=2", BaseView::Decimal, false).Texts.Failed);
  // The quotient needs more than 15 digits. Read back from its text it would be 333333333333333,
  // and times 3 less 4 that gives 999999999999995; the full double gives 999999999999996.
  const double third = 1e15 / 3;
  ASSERT_TRUE(calc.SetVariable("a", third));
  // Replaces the 2 that the evaluated line stored, so both ways of setting a variable reach the
  // same entry.
  ASSERT_TRUE(calc.SetVariable("b", 0.1));
  const std::vector<engine::VariableRecord> values = calc.VariableValues();
  ASSERT_EQ(values.size(), 2u);
  // A known name keeps its place; a new one comes last.
  EXPECT_EQ(values[0].Name, "b");
  EXPECT_EQ(values[0].Value, 0.1);
  EXPECT_EQ(values[1].Name, "a");
  EXPECT_EQ(values[1].Value, third);
  // The exact value, not the 15 digits the list shows: 999999999999995 from those.
  EXPECT_EQ(calc.Evaluate("a*3-4", BaseView::Decimal, false).ResultText, "999999999999996");

  // A name beyond what the table holds is refused and leaves no error behind.
  std::string name(engine::MaxNameIndexLength, 'z');
  // The name is exactly MaxNameIndexLength characters long, so that length is already too much.
  EXPECT_FALSE(calc.SetVariable(name, 1));
  EXPECT_FALSE(engine::State().ErrorFlag);
  EXPECT_EQ(calc.VariableValues().size(), 2u);
  calc.ClearVariables();
  EXPECT_TRUE(calc.VariableValues().empty());
}

TEST(Calculator, AngleUnit) {
  {
    Calculator first;
    EXPECT_FALSE(first.Degrees());
    EXPECT_EQ(first.Evaluate("arcsin(1)", BaseView::Decimal, false).Texts.Display, "1.5707963267949");
    // The unit holds for later evaluations on this calculator, for forward functions and inverses
    // alike.
    first.SetDegrees(true);
    EXPECT_TRUE(first.Degrees());
    EXPECT_EQ(first.Evaluate("sin(30)", BaseView::Decimal, false).Texts.Display, "0.5");
    EXPECT_EQ(first.Evaluate("arcsin(1)", BaseView::Decimal, false).Texts.Display, "90");
  }
  // A fresh engine starts in radians.
  Calculator second;
  EXPECT_FALSE(second.Degrees());
  EXPECT_EQ(second.Evaluate("sin(30)", BaseView::Decimal, false).Texts.Display, "-0.988031624092862");
}

TEST(Calculator, OnlyADefinitionAskedToShowsTheErrorBox) {
  // boxes counts the callback's calls over the whole pass, the failed evaluation included.
  struct Case {
    const char* name;
    ErrorBox box;
    int boxes;
  };
  // Both passes try to define the built-in name sin, which is refused; only the ErrorBox argument
  // differs, so it alone decides whether a box appears.
  for (const Case& c : {Case{"sin", ErrorBox::Shown, 1}, Case{"sin", ErrorBox::Quiet, 0}}) {
    std::vector<std::string> shown;
    // The callback holds a reference to shown, so the vector is declared before the calculator and
    // outlives it.
    Calculator calculator([&shown](const std::string& title, const std::string& text) {
      shown.push_back(title + ": " + text);
    });
    EXPECT_FALSE(calculator.DefineFunction(c.name, "x", "x", "", c.box));
    // An evaluation never shows it, whatever the definition before asked for.
    EXPECT_TRUE(calculator.Evaluate("1/0", BaseView::Decimal, false).Texts.Failed);
    // Has to stop the test on a mismatch, because shown[0] below would read past the end of an
    // empty vector.
    ASSERT_EQ(static_cast<int>(shown.size()), c.boxes);
    if (c.boxes > 0) {
      EXPECT_EQ(shown[0],
                "Tallymarker Error Information: ErrNum:9\r\nErrInformation:Redefine the custom functions!");
    }
  }
}

TEST(Calculator, TheAnswerCarriesItsOwnOutcome) {
  // lineFailed concerns the typed line and failed the texts made from its result. A failed line
  // fails both, and Display then carries the message in place of a number.
  struct Case {
    const char* line;
    BaseView view;
    std::string display;
    bool lineFailed;
    bool failed;
  };
  const Case cases[] = {
      {"255", BaseView::Hexadecimal, "$HFF", false, false},
      {"1/0", BaseView::Decimal, "The parameters of the functions or operators are invalid!", true, true},
  };
  Calculator calculator;
  for (const Case& c : cases) {
    const engine::Evaluation e = calculator.Evaluate(c.line, c.view, false);
    EXPECT_EQ(e.Texts.Display, c.display) << c.line;
    EXPECT_EQ(e.LineFailed, c.lineFailed) << c.line;
    EXPECT_EQ(e.Texts.Failed, c.failed) << c.line;
    // ErrorText is filled exactly when the texts failed, so a caller may test either one.
    EXPECT_EQ(e.ErrorText.empty(), !c.failed) << c.line;
  }
}

// InBase works on a number already computed, passed along with its decimal text, so a line that
// evaluated well can still fail in a base. 255 is 15*16+15, hence FF after the $H prefix; the huge
// negative value has no hexadecimal form here and returns its own error text.
TEST(Calculator, ABaseViewReportsItsOwnFailure) {
  Calculator calculator;
  const engine::BaseText good = calculator.InBase(255, "255", BaseView::Hexadecimal, false);
  EXPECT_EQ(good.Text, "$HFF");
  EXPECT_FALSE(good.Failed);
  const engine::BaseText bad =
      calculator.InBase(-1.7976931348623157E+308, "-Inf", BaseView::Hexadecimal, false);
  EXPECT_TRUE(bad.Failed);
  EXPECT_FALSE(bad.ErrorText.empty());
  // The next view starts clean.
  EXPECT_FALSE(calculator.InBase(8, "8", BaseView::Octal, false).Failed);
}

// The answer before Enter leaves no trace: variables, the last result, the error state.
TEST(Calculator, APreviewChangesNothing) {
  int boxes = 0;
  Calculator calculator([&](const std::string&, const std::string&) { ++boxes; });
  ASSERT_FALSE(calculator.Evaluate("x=7", BaseView::Decimal, false).Texts.Failed);
  ASSERT_TRUE(calculator.DefineFunction("twice", "a", "2*a", "", ErrorBox::Quiet));
  const auto before = calculator.Variables();
  const struct {
    const char* line;
    std::optional<std::string> shown;
  } cases[] = {
      {"x=3", "3"},
      {"fresh=4", "4"},
      {"twice(x)+fresh", "14"},
      {"1/0", std::nullopt},
      {"(1", std::nullopt},
      {"", std::nullopt},
      {"   ' only a note", std::nullopt},
      {"2*3 ' with a note", "6"},
      {"rnd(1000000)", std::nullopt},  // a random answer would differ after Enter
      {"sqrt(rnd(1000000)+1)>0", "-1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calculator.Preview(c.line, BaseView::Decimal, false), c.shown) << c.line;
    EXPECT_EQ(calculator.Variables(), before) << c.line;
  }
  EXPECT_EQ(boxes, 0);
  // Evaluations go on from where the last real one left them.
  EXPECT_EQ(calculator.Evaluate("x", BaseView::Decimal, false).Texts.Display, "7");
  EXPECT_TRUE(calculator.Evaluate("fresh", BaseView::Decimal, false).Texts.Display == "0");
}

TEST(Calculator, APreviewFollowsTheBaseViewAndRounding) {
  Calculator calculator;
  calculator.SetRounding(2);
  EXPECT_EQ(calculator.Preview("1/3", BaseView::Decimal, false), "0.33");
  EXPECT_EQ(calculator.Preview("255", BaseView::Hexadecimal, false), "$HFF");
  EXPECT_EQ(calculator.Preview(std::string(Calculator::MaxPreviewLength + 1, '1'), BaseView::Decimal, false),
            std::nullopt);
}

}  // namespace
