// SPDX-License-Identifier: GPL-3.0-or-later
// Curves for a plot: an expression in one variable evaluated for many values without leaving a
// trace in the engine, and the adaptive sampler that turns it into runs of joined points.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Calculator;
struct EngineState;

// f(x), or nothing where the expression is undefined there (an error, a domain gap, "Inf").
using CurveFunction = std::function<std::optional<double>(double)>;

// Evaluates `expression` with `variable` set to each x asked for. Everything the evaluations
// change in the calculator (the variable itself, other variables, the last answer, the error
// state) is put back as it was when the probe goes; nothing ever opens the error box.
class ExpressionProbe {
 public:
  ExpressionProbe(Calculator& calculator, std::string expression, std::string_view variable = "x");
  ~ExpressionProbe();
  ExpressionProbe(const ExpressionProbe&) = delete;
  ExpressionProbe& operator=(const ExpressionProbe&) = delete;

  std::optional<double> operator()(double x);

 private:
  Calculator& calculator_;
  std::unique_ptr<EngineState> saved_;
  std::string expression_;
  int index_ = -1;  // the variable's record, -1 when it could not be made
};

// One sample; Y is NaN where the curve is undefined.
struct CurvePoint {
  double X = 0;
  double Y = 0;
  bool Defined() const;
};

// The picture a curve is sampled for: the ranges and the size in pixels, y growing upwards.
struct PlotFrame {
  double XMin = -10;
  double XMax = 10;
  double YMin = -1;
  double YMax = 1;
  double Width = 600;
  double Height = 400;

  double PixelX(double x) const { return (x - XMin) / (XMax - XMin) * Width; }
  double PixelY(double y) const { return (YMax - y) / (YMax - YMin) * Height; }
  double ValueX(double px) const { return XMin + px / Width * (XMax - XMin); }
  double ValueY(double py) const { return YMax - py / Height * (YMax - YMin); }
};

// Runs of points joined by straight lines; a run of one point is a defined point between
// undefined ones. No run crosses a pole, a jump or a stretch where the curve is undefined.
struct SampledCurve {
  std::vector<std::vector<CurvePoint>> Runs;
  std::size_t Evaluations = 0;
};

// `count` (at least 2) evenly spaced samples from xMin to xMax, both included.
std::vector<CurvePoint> SampleEvenly(const CurveFunction& f, double xMin, double xMax, int count);

// A y range that shows the bulk of the finite values: a few far values (near a pole) do not
// flatten the rest. With no finite value it is -1 .. 1.
std::pair<double, double> AutoYRange(const std::vector<CurvePoint>& points);

// Refines the even samples where the chord strays from the curve by more than half a pixel of
// `frame`, and splits the runs at poles, jumps and gaps found between them.
SampledCurve RefineCurve(const CurveFunction& f, const std::vector<CurvePoint>& even, const PlotFrame& frame);

}  // namespace engine
