// SPDX-License-Identifier: GPL-3.0-or-later
// What the plot window shows, without a widget: the ranges and how the mouse changes them, the
// curves sampled for a picture, the ticks and their labels, the table of values and the kept
// state's text.
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "engine/sampling.h"

namespace engine {
class Calculator;
}

namespace plot {

struct Ranges {
  double xMin = -10;
  double xMax = 10;
  bool yAutomatic = true;
  double yMin = -1;
  double yMax = 1;

  bool operator==(const Ranges&) const = default;
};

// x from `xMin` to `xMax`; the y range from the values when automatic.
struct Picture {
  engine::PlotFrame frame;
  std::vector<engine::SampledCurve> curves;  // one per expression, in order
};

// Samples every expression for a plot area of `width` x `height` pixels. Nothing of the
// calculator's variables, answer or error state changes.
Picture SampleCurves(engine::Calculator& calculator, const QStringList& expressions, const Ranges& ranges,
                     int width, int height);

// f(x) for each expression, nothing where it is undefined.
std::vector<std::optional<double>> ValuesAt(engine::Calculator& calculator, const QStringList& expressions,
                                            double x);

// The range [min, max] scaled by `factor` (below 1 zooms in) about `at`, which stays in place.
void ZoomAbout(double& min, double& max, double at, double factor);

// The ranges after zooming the picture by `factor` about the pixel `at` of `frame`; y becomes fixed.
Ranges Zoomed(const engine::PlotFrame& frame, double atX, double atY, double factor);
// The ranges after dragging the picture by (dx, dy) pixels; y becomes fixed.
Ranges Panned(const engine::PlotFrame& frame, double dx, double dy);

// Round tick values from min to max, about `wanted` of them; `step` gets their spacing.
std::vector<double> Ticks(double min, double max, int wanted, double& step);

// A text of the language as the window shows it: in the comma form ("," for the decimal point,
// ";" between arguments) while `comma` is on. The curves are kept in the language's own form.
QString ShownForm(const QString& text, bool comma);
// What was typed in the comma form while `comma` is on, in the language's own form.
QString EngineForm(const QString& text, bool comma);

// The one function that gives an axis number its text; `step` is the spacing of the ticks, so
// the text shows no more digits than the spacing needs.
QString AxisLabel(double value, double step, bool comma = false);
// A value as the calculator shows an answer.
QString ValueText(double value, bool comma = false);
// A value or the text for an undefined one.
QString ValueText(const std::optional<double>& value, bool comma = false);

// The table beside the picture: x from xMin to xMax by `step`, at most `maxRows` rows.
struct TableRow {
  double x = 0;
  std::vector<std::optional<double>> values;
};
std::vector<TableRow> TableRows(engine::Calculator& calculator, const QStringList& expressions, double xMin,
                                double xMax, double step, int maxRows = 10000);
// "x TAB f(x) ..." lines, with a heading line of the expressions; all in the comma form while
// `comma` is on, as the table shows them.
QString TableText(const QStringList& expressions, const std::vector<TableRow>& rows, bool comma = false);

// The window's kept state as texts for the settings, and back. A text that cannot be read gives
// the defaults.
QString PlaceText(const QRect& place);
QRect PlaceFromText(const QString& text);
QString RangesText(const Ranges& ranges);
Ranges RangesFromText(const QString& text);
QString CurvesText(const QStringList& expressions);
QStringList CurvesFromText(const QString& text);

// The colour of the i-th curve, distinct for the first eight.
QRgb CurveColour(int index);

}  // namespace plot
