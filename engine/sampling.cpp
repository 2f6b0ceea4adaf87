// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sampling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/calculator.h"
#include "engine/engine_state.h"
#include "engine/evaluate.h"
#include "engine/variables.h"

namespace engine {

ExpressionProbe::ExpressionProbe(Calculator& calculator, std::string expression, std::string_view variable)
    : calculator_(calculator), expression_(std::move(expression)) {
  EngineState& s = calculator_.Enter();
  saved_ = std::make_unique<EngineState>(s);
  s.ShowErrorBox = false;
  if (!VariableExists(variable)) {
    if (s.Variables.NameIndex.size() + variable.size() + 2 > MaxNameIndexLength) return;
    AddVariable(variable);
  }
  index_ = VariableIndex(variable);
}

ExpressionProbe::~ExpressionProbe() {
  calculator_.Enter() = std::move(*saved_);
}

std::optional<double> ExpressionProbe::operator()(double x) {
  if (index_ < 0 || !std::isfinite(x)) return std::nullopt;
  EngineState& s = calculator_.Enter();
  // Each x starts from the values as they were, whatever an earlier x assigned.
  std::vector<VariableRecord>& records = s.Variables.Records;
  const std::vector<VariableRecord>& kept = saved_->Variables.Records;
  for (std::size_t i = 0; i < records.size(); ++i) records[i].Value = i < kept.size() ? kept[i].Value : 0;
  records[static_cast<std::size_t>(index_)].Value = x;
  const std::string text = EvaluateLine(expression_);
  // "Inf" is a value the engine clamps, not one a curve can be drawn through; a note line or an
  // error has no value at all.
  if (s.ErrorFlag || text.empty() || text == "Error" || text == "Inf" || text == "-Inf" ||
      text == "Tallymarker Note Line")
    return std::nullopt;
  if (!std::isfinite(s.LastResult)) return std::nullopt;
  return s.LastResult;
}

bool CurvePoint::Defined() const {
  return !std::isnan(Y);
}

namespace {

constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();
// Halvings of an even step (about a pixel) before a misfit is judged a jump: 1/256 pixel.
constexpr int kMaxDepth = 8;
// The chord may stray this far from the curve (pixels).
constexpr double kTolerance = 0.5;
// At the finest step a chord that still misses the curve by this much spans a jump or a pole.
constexpr double kJumpTolerance = 2;
// Past this many evaluations for one curve the rest is joined as sampled evenly.
constexpr std::size_t kEvaluationBudget = 60000;

CurvePoint Sample(const CurveFunction& f, double x) {
  const std::optional<double> y = f(x);
  return {x, y && std::isfinite(*y) ? *y : kUndefined};
}

class Refiner {
 public:
  Refiner(const CurveFunction& f, const PlotFrame& frame) : f_(f), frame_(frame) {}

  SampledCurve Run(const std::vector<CurvePoint>& even) {
    if (even.empty()) return std::move(curve_);
    if (even.front().Defined()) Emit(even.front());
    for (std::size_t i = 1; i < even.size(); ++i) Between(even[i - 1], even[i], 0);
    return std::move(curve_);
  }

 private:
  // Everything from a (already emitted when defined) to b, b included.
  void Between(const CurvePoint& a, const CurvePoint& b, int depth) {
    const bool aDefined = a.Defined();
    const bool bDefined = b.Defined();
    if (!aDefined && !bDefined) return;
    if (aDefined && bDefined && OffOneSide(a, b)) {
      Emit(b);  // the chord is outside the picture: nothing of it is seen
      return;
    }
    const bool spent = curve_.Evaluations >= kEvaluationBudget;
    if (depth >= kMaxDepth || spent) {
      if (!bDefined) {
        Break();
      } else if (!aDefined) {
        Emit(b);
      } else {
        if (!spent && Misfit(a, b, Sample(a.X + (b.X - a.X) / 2)) > kJumpTolerance) Break();
        Emit(b);
      }
      return;
    }
    const CurvePoint m = Sample((a.X + b.X) / 2);
    if (aDefined && bDefined && m.Defined() && Misfit(a, b, m) <= kTolerance) {
      Emit(b);
      return;
    }
    Between(a, m, depth + 1);
    Between(m, b, depth + 1);
  }

  CurvePoint Sample(double x) {
    ++curve_.Evaluations;
    return engine::Sample(f_, x);
  }

  // How far (pixels) the chord's middle is from the curve's middle.
  double Misfit(const CurvePoint& a, const CurvePoint& b, const CurvePoint& m) const {
    if (!m.Defined()) return std::numeric_limits<double>::infinity();
    const double chord = (frame_.PixelY(a.Y) + frame_.PixelY(b.Y)) / 2;
    return std::fabs(frame_.PixelY(m.Y) - chord);
  }

  bool OffOneSide(const CurvePoint& a, const CurvePoint& b) const {
    const double ya = frame_.PixelY(a.Y);
    const double yb = frame_.PixelY(b.Y);
    return (ya < -1 && yb < -1) || (ya > frame_.Height + 1 && yb > frame_.Height + 1);
  }

  void Emit(const CurvePoint& p) {
    if (!open_) curve_.Runs.emplace_back();
    curve_.Runs.back().push_back(p);
    open_ = true;
  }

  void Break() { open_ = false; }

  const CurveFunction& f_;
  const PlotFrame& frame_;
  SampledCurve curve_;
  bool open_ = false;
};

double Percentile(const std::vector<double>& sorted, double fraction) {
  const double at = fraction * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(at));
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

}  // namespace

std::vector<CurvePoint> SampleEvenly(const CurveFunction& f, double xMin, double xMax, int count) {
  count = std::max(count, 2);
  std::vector<CurvePoint> points;
  points.reserve(static_cast<std::size_t>(count));
  const double step = (xMax - xMin) / (count - 1);
  for (int i = 0; i < count; ++i) points.push_back(Sample(f, i == count - 1 ? xMax : xMin + step * i));
  return points;
}

std::pair<double, double> AutoYRange(const std::vector<CurvePoint>& points) {
  std::vector<double> values;
  values.reserve(points.size());
  for (const CurvePoint& p : points)
    if (p.Defined()) values.push_back(p.Y);
  if (values.empty()) return {-1, 1};
  std::sort(values.begin(), values.end());
  // The middle 96 % sets the scale; the extremes join it unless they lie far beyond it.
  double low = Percentile(values, 0.02);
  double high = Percentile(values, 0.98);
  const double bulk = high - low;
  if (values.front() >= low - bulk / 2) low = values.front();
  if (values.back() <= high + bulk / 2) high = values.back();
  if (high - low <= std::fabs(high) * 1e-12) {
    const double half = high == 0 ? 1 : std::fabs(high) / 10;
    return {low - half, high + half};
  }
  const double margin = (high - low) / 20;
  return {low - margin, high + margin};
}

SampledCurve RefineCurve(const CurveFunction& f, const std::vector<CurvePoint>& even,
                         const PlotFrame& frame) {
  return Refiner(f, frame).Run(even);
}

}  // namespace engine
