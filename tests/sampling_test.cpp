// SPDX-License-Identifier: GPL-3.0-or-later
// Curves for the plot window: what the sampler joins, where it breaks, and that evaluating a
// curve leaves the calculator as it was.
#include "engine/sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/calculator.h"
#include "engine/engine_state.h"

namespace {

using engine::BaseView;
using engine::Calculator;
using engine::CurvePoint;
using engine::PlotFrame;
using engine::SampledCurve;

// Draws curves with the engine's sampler and compares them with the same functions written in C++.
// An ExpressionProbe evaluates the expression at one x, SampleEvenly takes a first even row of
// points, AutoYRange picks the height of the picture from them, and RefineCurve returns runs of
// points to be joined by lines. The parameterised test checks the runs from both sides: nothing is
// drawn where the curve is broken, and nothing is missing where it is whole. The probe tests then
// check that evaluating this way leaves no trace in the calculator.
constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Interval {
  double From;
  double To;
};

// The expression is what the engine evaluates, and "truth" is the independent answer it is
// measured against. The name also becomes the name of the test.
struct CurveCase {
  const char* name;
  const char* expression;
  double xMin;
  double xMax;
  bool degrees;
  // The true curve, NaN where undefined.
  std::function<double(double)> truth;
  std::vector<double> poles;   // jumps and poles: no chord may span one
  std::vector<Interval> gaps;  // where the curve is undefined: no chord may touch one
};

std::vector<double> TanPoles(double from, double to) {
  std::vector<double> poles;
  // Starts at -7.5 pi, about -23.6, and goes on in steps of pi, so a range that begins further
  // left would lose poles. From -10 to 10 it finds six, at 0.5, 1.5 and 2.5 pi on both sides.
  for (double p = -7.5 * kPi; p < to; p += kPi)
    if (p > from) poles.push_back(p);
  return poles;
}

// The places where int(x) jumps. Called with -9.5 and 9.5 it gives -9 to 9, without the ends of
// the plotted range.
std::vector<double> Integers(double from, double to) {
  std::vector<double> steps;
  for (double k = std::ceil(from); k <= to; ++k) steps.push_back(k);
  return steps;
}

// The curves cover a single undefined point, poles, jumps, half-open and complete gaps, and
// heights from 1e-10 to 1e200. The "degrees" row has the poles of tan at 90 plus multiples of 180,
// as far as they lie within 400. The square root is defined at 0 and the logarithm is not, though
// both share the same gap.
const CurveCase kCases[] = {
    {"smooth", "sin(x)/x", -10, 10, false, [](double x) { return x == 0 ? kNaN : std::sin(x) / x; }, {}, {}},
    {"tan", "tan(x)", -10, 10, false, [](double x) { return std::tan(x); }, TanPoles(-10, 10), {}},
    {"reciprocal", "1/x", -10, 10, false, [](double x) { return x == 0 ? kNaN : 1 / x; }, {0}, {}},
    {"sqrt_gap",
     "sqrt(x)",
     -10,
     10,
     false,
     [](double x) { return x < 0 ? kNaN : std::sqrt(x); },
     {},
     {{-10, 0}}},
    {"ln_gap", "ln(x)", -10, 10, false, [](double x) { return x <= 0 ? kNaN : std::log(x); }, {}, {{-10, 0}}},
    {"steps", "int(x)", -10, 10, false, [](double x) { return std::floor(x); }, Integers(-9.5, 9.5), {}},
    {"constant", "3", -10, 10, false, [](double) { return 3.0; }, {}, {}},
    {"nowhere", "sqrt(-1-x*x)", -10, 10, false, [](double) { return kNaN; }, {}, {{-10, 10}}},
    {"huge", "1e200*sin(x)", -10, 10, false, [](double x) { return 1e200 * std::sin(x); }, {}, {}},
    {"tiny", "1e-10*sin(x)", -10, 10, false, [](double x) { return 1e-10 * std::sin(x); }, {}, {}},
    {"degrees",
     "tan(x)",
     -400,
     400,
     true,
     [](double x) { return std::tan(x * kPi / 180); },
     {-270, -90, 90, 270},
     {}},
};

class Sampler : public ::testing::TestWithParam<CurveCase> {};

// Goes the whole way from expression to runs. The caller sets the frame's width and height
// beforehand; the bounds are filled in here, and the vertical ones must be known before
// RefineCurve gets the frame.
SampledCurve Sample(Calculator& calculator, const CurveCase& c, PlotFrame& frame) {
  engine::ExpressionProbe probe(calculator, c.expression);
  const engine::CurveFunction f = [&probe](double x) { return probe(x); };
  // 401 points make 400 steps, one for each pixel of the 400 wide frame in the test below.
  const std::vector<CurvePoint> even = engine::SampleEvenly(f, c.xMin, c.xMax, 401);
  frame.XMin = c.xMin;
  frame.XMax = c.xMax;
  std::tie(frame.YMin, frame.YMax) = engine::AutoYRange(even);
  return engine::RefineCurve(f, even, frame);
}

// Judged in pixels after the frame's own conversion, with both edges counted as inside.
bool InPicture(const PlotFrame& frame, double y) {
  const double py = frame.PixelY(y);
  return py >= 0 && py <= frame.Height;
}

TEST_P(Sampler, JoinsOnlyWhereTheCurveIsWhole) {
  const CurveCase& c = GetParam();
  Calculator calculator;
  calculator.SetDegrees(c.degrees);
  PlotFrame frame;
  frame.Width = 400;
  frame.Height = 300;
  const SampledCurve curve = Sample(calculator, c, frame);

  for (const auto& run : curve.Runs) {
    ASSERT_FALSE(run.empty());
    for (const CurvePoint& p : run) {
      ASSERT_TRUE(p.Defined());
      const double truth = c.truth(p.X);
      ASSERT_FALSE(std::isnan(truth)) << "drawn where undefined at x=" << p.X;
      // Close to a pole both values can be far outside the picture, where a difference of many
      // pixels is not seen. One of them inside is enough to compare.
      if (InPicture(frame, p.Y) || InPicture(frame, truth)) {
        EXPECT_NEAR(frame.PixelY(p.Y), frame.PixelY(truth), 1) << "x=" << p.X;
      }
    }
    for (std::size_t i = 1; i < run.size(); ++i) {
      const CurvePoint& a = run[i - 1];
      const CurvePoint& b = run[i];
      ASSERT_LT(a.X, b.X);
      // Strict comparisons let a chord end on the pole itself, which a step needs: int(x) has a
      // value at the very place where it jumps.
      for (double pole : c.poles) EXPECT_FALSE(a.X < pole && pole < b.X) << "joined across " << pole;
      // Two stretches overlap when each begins before the other ends. A chord that starts at 0 is
      // allowed beside the gap from -10 to 0, because 0 < 0 is false.
      for (const Interval& gap : c.gaps) EXPECT_FALSE(a.X < gap.To && gap.From < b.X) << "joined over a gap";
      // A chord in the picture follows the curve to a pixel.
      if (InPicture(frame, a.Y) && InPicture(frame, b.Y)) {
        // Halfway along, a straight chord is at the mean of its two ends, so the true value there
        // shows how far the curve bends away from it.
        const double middle = c.truth((a.X + b.X) / 2);
        EXPECT_NEAR(frame.PixelY(middle), (frame.PixelY(a.Y) + frame.PixelY(b.Y)) / 2, 1)
            << "chord " << a.X << " .. " << b.X;
      }
    }
  }

  // Wherever the curve is defined, away from its poles, some run covers it.
  for (double x = c.xMin; x <= c.xMax; x += (c.xMax - c.xMin) / 997) {
    if (std::isnan(c.truth(x))) continue;
    bool nearPole = false;
    // Around a pole a strip of one even step on both sides, 0.05 for a range of 20, may stay
    // undrawn.
    for (double pole : c.poles) nearPole = nearPole || std::fabs(x - pole) < (c.xMax - c.xMin) / 400;
    if (nearPole) continue;
    bool covered = false;
    for (const auto& run : curve.Runs) covered = covered || (run.front().X <= x && x <= run.back().X);
    EXPECT_TRUE(covered) << "nothing drawn at x=" << x;
  }
  // For this curve the loops above have nothing to compare, so the absence of runs is checked by
  // itself.
  if (std::string(c.name) == "nowhere") {
    EXPECT_TRUE(curve.Runs.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Curves, Sampler, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Sampler, BendsGetMorePointsThanStraightStretches) {
  Calculator calculator;
  // A straight line left of 0 and a quick wave right of it, so one curve holds both kinds of
  // stretch.
  engine::ExpressionProbe probe(calculator, "iif(x<0,x,sin(8*x))");
  const engine::CurveFunction f = [&probe](double x) { return probe(x); };
  PlotFrame frame{-10, 10, -10, 10, 400, 300};
  const SampledCurve curve = engine::RefineCurve(f, engine::SampleEvenly(f, -10, 10, 41), frame);
  int straight = 0;
  int bent = 0;
  for (const auto& run : curve.Runs)
    for (const CurvePoint& p : run) {
      if (p.X < 0) {
        ++straight;
      } else {
        ++bent;
      }
    }
  // The even row has 41 points at steps of 0.5, of which 20 lie left of 0. The limit leaves room
  // for two more.
  EXPECT_LE(straight, 22);
  EXPECT_GT(bent, 3 * straight);
}

TEST(Sampler, APointDefinedAloneIsARunOfItsOwn) {
  Calculator calculator;
  // Defined at x=0 and nowhere else. With 201 points from -1 to 1 the middle one falls on 0, so
  // the first pass meets it.
  engine::ExpressionProbe probe(calculator, "sqrt(-x*x)");
  const engine::CurveFunction f = [&probe](double x) { return probe(x); };
  const SampledCurve curve =
      engine::RefineCurve(f, engine::SampleEvenly(f, -1, 1, 201), PlotFrame{-1, 1, -1, 1, 400, 300});
  ASSERT_EQ(curve.Runs.size(), 1u);
  ASSERT_EQ(curve.Runs[0].size(), 1u);
  EXPECT_EQ(curve.Runs[0][0].X, 0);
  EXPECT_EQ(curve.Runs[0][0].Y, 0);
}

TEST(AutoYRange, FarValuesDoNotFlattenTheRest) {
  struct RangeCase {
    std::vector<double> values;
    double low;
    double high;
  };
  // The values 0 to 9 over and over, with two huge ones of opposite sign put in the middle as a
  // pole would.
  std::vector<double> withPole(200);
  for (std::size_t i = 0; i < withPole.size(); ++i) withPole[i] = static_cast<double>(i % 10);
  withPole[100] = 1e9;
  withPole[101] = -1e9;
  // The margin is a twentieth of the span on each side: 0 to 9 becomes -0.45 to 9.45. A constant
  // has no span and gets a tenth of its own size instead, 4.5 to 5.5 around 5, and 0 gets -1 to 1.
  const RangeCase cases[] = {
      {{-1, 0, 1}, -1.1, 1.1},  // the whole range, with a margin
      {withPole, -0.45, 9.45},  // the pole's two values are left out
      {{5, 5, 5}, 4.5, 5.5},    // a constant gets room around it
      {{0, 0}, -1, 1},
      {{kNaN, kNaN}, -1, 1},  // nothing defined
      {{1e300, 1e300}, 0.9e300, 1.1e300},
  };
  for (const RangeCase& c : cases) {
    std::vector<CurvePoint> points;
    for (double v : c.values) points.push_back({0, v});
    const auto [low, high] = engine::AutoYRange(points);
    // The tolerance grows with the expected value, which 1e300 needs, and has a fixed part for
    // values near 0.
    EXPECT_NEAR(low, c.low, std::fabs(c.low) * 1e-9 + 1e-9);
    EXPECT_NEAR(high, c.high, std::fabs(c.high) * 1e-9 + 1e-9);
  }
}

// Plotting is looking, not calculating: the variable named x, the others, the last answer and
// the error state are as they were, whatever the expression assigns or fails at.
TEST(ExpressionProbe, LeavesTheCalculatorAsItWas) {
  Calculator calculator;
  ASSERT_FALSE(calculator.Evaluate("x=7", BaseView::Decimal, false).Texts.Failed);
  ASSERT_FALSE(calculator.Evaluate("k=2", BaseView::Decimal, false).Texts.Failed);
  // Makes 10 the last answer, so a probe that stored its own result would be noticed.
  ASSERT_FALSE(calculator.Evaluate("k*5", BaseView::Decimal, false).Texts.Failed);
  const auto before = calculator.Variables();
  const double lastBefore = engine::State().LastResult;
  {
    engine::ExpressionProbe probe(calculator, "k=x*k");
    // With k kept at 2 the answers are 3*2 = 6 and 4*2 = 8. Had the first assignment stayed, the
    // second would be 4*6 = 24.
    EXPECT_EQ(probe(3), 6);
    EXPECT_EQ(probe(4), 8);  // each x starts from the kept values
  }
  {
    // The name "fresh" was never assigned; the comparison of variables below shows that reading it
    // does not leave one behind.
    engine::ExpressionProbe probe(calculator, "ln(x)+fresh");
    EXPECT_FALSE(probe(-1).has_value());
    // The product overflows to infinity, so this asks for an x that is not a finite number.
    EXPECT_FALSE(probe(1e308 * 10).has_value());
  }
  EXPECT_EQ(calculator.Variables(), before);
  EXPECT_EQ(engine::State().LastResult, lastBefore);
  EXPECT_FALSE(engine::State().ErrorFlag);
  // The values from the start still count: 7+2 = 9.
  EXPECT_EQ(calculator.Evaluate("x+k", BaseView::Decimal, false).Texts.Display, "9");
}

TEST(ExpressionProbe, ErrorsNeverOpenTheBox) {
  int boxes = 0;
  // The handler counts the error boxes the calculator asks for. Both kinds of failure are tried: a
  // division by zero inside nested functions, and a line that cannot be read at all.
  Calculator calculator([&boxes](const std::string&, const std::string&) { ++boxes; });
  ASSERT_TRUE(calculator.DefineFunction("inv", "t", "1/t", ""));
  ASSERT_TRUE(calculator.DefineFunction("twice", "t", "2*inv(t)", ""));
  engine::ExpressionProbe probe(calculator, "twice(x)");
  EXPECT_FALSE(probe(0).has_value());
  // The same probe works again after a failure: 2*(1/4) = 0.5.
  EXPECT_EQ(probe(4), 0.5);
  engine::ExpressionProbe broken(calculator, "2*(x");
  EXPECT_FALSE(broken(1).has_value());
  EXPECT_EQ(boxes, 0);
}

TEST(ExpressionProbe, AVariableNamedInAnotherCase) {
  // Names are matched as the engine matches them; "X" reaches the same variable.
  Calculator calculator;
  engine::ExpressionProbe probe(calculator, "X*2");
  EXPECT_EQ(probe(3), 6);
}

}  // namespace
