// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/plot_view.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/decimal_comma.h"
#include "engine/number_text.h"

namespace plot {

namespace {

// Turns ranges, expressions and stored settings text into what the plot window shows, and back
// again, with no widget involved. SampleCurves evaluates the expressions into a Picture, and its
// frame is what Zoomed and Panned later use to turn pixels back into ranges. UsableRange is the
// shared gate: zooming, panning, ticks, table rows and restored ranges pass through it before they
// are used. Numbers stay doubles and expressions stay in the engine's form until ShownForm or
// ValueText makes text of them for display.
engine::CurveFunction Of(engine::ExpressionProbe& probe) {
  // The returned function holds a reference to the probe, so the probe must outlive it.
  return [&probe](double x) { return probe(x); };
}

// The ranges must stay ranges: a zoom or a typed range never makes them empty or backwards.
bool UsableRange(double min, double max) {
  // The width must exceed a 1e-12 part of max, or neighbouring pixels would fall on the same
  // double. With max at 1e6 the range has to be wider than 1e-6. NaN and infinite ends fail the
  // first two tests.
  return std::isfinite(min) && std::isfinite(max) && max > min && (max - min) > std::fabs(max) * 1e-12;
}

constexpr QChar kSeparator = u'\t';

// The shortest text that reads back as the same double, so a kept range comes back exactly.
QString Exact(double value) {
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

// Works in two passes, because the refinement needs a complete frame and an automatic y range is
// known only after every curve has been sampled evenly.
Picture SampleCurves(engine::Calculator& calculator, const QStringList& expressions, const Ranges& ranges,
                     int width, int height) {
  Picture picture;
  engine::PlotFrame& frame = picture.frame;
  frame.XMin = ranges.xMin;
  frame.XMax = ranges.xMax;
  // At least 2 pixels each way, so an area of no size still gives a frame that Panned can divide
  // by.
  frame.Width = std::max(width, 2);
  frame.Height = std::max(height, 2);
  // About a sample a pixel before the refinement.
  const int count = std::max(width + 1, 2);
  std::vector<std::vector<engine::CurvePoint>> even;
  even.reserve(static_cast<std::size_t>(expressions.size()));
  std::vector<engine::CurvePoint> all;
  for (const QString& expression : expressions) {
    // The probe lives for one turn of the loop, so it is gone before the next expression's probe
    // is made.
    engine::ExpressionProbe probe(calculator, expression.toStdString());
    even.push_back(engine::SampleEvenly(Of(probe), frame.XMin, frame.XMax, count));
    if (ranges.yAutomatic) all.insert(all.end(), even.back().begin(), even.back().end());
  }
  if (ranges.yAutomatic) {
    std::tie(frame.YMin, frame.YMax) = engine::AutoYRange(all);
  } else {
    frame.YMin = ranges.yMin;
    frame.YMax = ranges.yMax;
  }
  for (qsizetype i = 0; i < expressions.size(); ++i) {
    engine::ExpressionProbe probe(calculator, expressions[i].toStdString());
    // The even samples are matched to their expression by position, so both loops must run in the
    // same order.
    picture.curves.push_back(engine::RefineCurve(Of(probe), even[static_cast<std::size_t>(i)], frame));
  }
  return picture;
}

std::vector<std::optional<double>> ValuesAt(engine::Calculator& calculator, const QStringList& expressions,
                                            double x) {
  std::vector<std::optional<double>> values;
  for (const QString& expression : expressions) {
    engine::ExpressionProbe probe(calculator, expression.toStdString());
    // An undefined value is stored as an empty entry and not skipped, so index i still belongs to
    // expression i.
    values.push_back(probe(x));
  }
  return values;
}

void ZoomAbout(double& min, double& max, double at, double factor) {
  // Each end's distance to the fixed point is scaled. For 0 to 10 about 2 with factor 0.5 the
  // result is 1 to 6, and 2 is still a fifth of the way along. An unusable result leaves both ends
  // as they were.
  const double newMin = at - (at - min) * factor;
  const double newMax = at + (max - at) * factor;
  if (!UsableRange(newMin, newMax)) return;
  min = newMin;
  max = newMax;
}

Ranges Zoomed(const engine::PlotFrame& frame, double atX, double atY, double factor) {
  // Starts from the frame, so a y range that was automatic is fixed at the limits last drawn. Each
  // axis is zoomed separately, and one may stay put while the other changes.
  Ranges r{frame.XMin, frame.XMax, false, frame.YMin, frame.YMax};
  ZoomAbout(r.xMin, r.xMax, frame.ValueX(atX), factor);
  ZoomAbout(r.yMin, r.yMax, frame.ValueY(atY), factor);
  return r;
}

Ranges Panned(const engine::PlotFrame& frame, double dx, double dy) {
  // Pixels become units by the frame's scale: 40 pixels to the right on a 400 pixel frame showing
  // -10 to 10 is 2 units, giving -12 to 8. Pixel y grows downwards, hence the opposite sign for y.
  const double byX = dx / frame.Width * (frame.XMax - frame.XMin);
  const double byY = dy / frame.Height * (frame.YMax - frame.YMin);
  Ranges r{frame.XMin - byX, frame.XMax - byX, false, frame.YMin + byY, frame.YMax + byY};
  // If either axis would become unusable, neither moves.
  if (!UsableRange(r.xMin, r.xMax) || !UsableRange(r.yMin, r.yMax))
    return {frame.XMin, frame.XMax, false, frame.YMin, frame.YMax};
  return r;
}

std::vector<double> Ticks(double min, double max, int wanted, double& step) {
  std::vector<double> ticks;
  step = 0;
  if (!UsableRange(min, max) || wanted < 1) return ticks;
  // The rough spacing is rounded up to 1, 2 or 5 times a power of ten. For -10 to 10 with 8 wanted
  // it is 2.5, the power is 1 and the step becomes 5, which gives five ticks.
  const double rough = (max - min) / wanted;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  // Stands when even 5 times the power is too small: a rough spacing of 7 gets a step of 10.
  step = power * 10;
  for (const double nice : {1.0, 2.0, 5.0}) {
    if (power * nice >= rough) {
      step = power * nice;
      break;
    }
  }
  if (!std::isfinite(step) || step <= 0) return ticks;
  // Each tick is a multiple of the step and not a running sum, so rounding errors do not pile up.
  for (double k = std::ceil(min / step); k * step <= max && ticks.size() < 1000; ++k)
    ticks.push_back(k * step);
  return ticks;
}

QString ShownForm(const QString& text, bool comma) {
  return comma ? QString::fromStdString(engine::CommaForm(text.toStdString())) : text;
}

QString EngineForm(const QString& text, bool comma) {
  return comma ? QString::fromStdString(engine::PointForm(text.toStdString())) : text;
}

QString AxisLabel(double value, double step, bool comma) {
  // A tick's value is a whole number of steps; what floating point adds beyond that is noise.
  if (step > 0 && std::fabs(value) < step / 2) value = 0;
  QString text = ValueText(value, comma);
  if (text.size() <= 8 || step <= 0) return text;
  // A long text keeps the digits from the value's first to the step's, which tell the ticks apart.
  const double span = std::floor(std::log10(std::fabs(value))) - std::floor(std::log10(step));
  // One digit for the value's leading place and one for each place down to the step's. A value of
  // 0.30000000000000004 with step 0.1 has span 0, so one digit is kept and the label is 0.3.
  const int digits = std::clamp(static_cast<int>(span) + 1, 1, 15);
  // In the engine's own form: "1.5E+20".
  return ShownForm(QString::number(value, 'g', digits).replace(u'e', u'E'), comma);
}

QString ValueText(double value, bool comma) {
  return ShownForm(QString::fromStdString(engine::NumberToText(value)), comma);
}

QString ValueText(const std::optional<double>& value, bool comma) {
  return value ? ValueText(*value, comma) : QCoreApplication::translate("Plot", "undefined");
}

std::vector<TableRow> TableRows(engine::Calculator& calculator, const QStringList& expressions, double xMin,
                                double xMax, double step, int maxRows) {
  std::vector<TableRow> rows;
  // Written as a negation so that a NaN step is refused too.
  if (!(step > 0) || !UsableRange(xMin, xMax)) return rows;
  std::vector<std::unique_ptr<engine::ExpressionProbe>> probes;
  for (const QString& expression : expressions)
    probes.push_back(std::make_unique<engine::ExpressionProbe>(calculator, expression.toStdString()));
  for (int i = 0; i < maxRows; ++i) {
    // The slack of a billionth of a step keeps a last row that rounding pushed just past xMax. The
    // same margin makes a near zero exact: -0.3 plus three steps of 0.1 leaves about 5.6e-17,
    // which becomes 0.
    double x = xMin + step * i;
    if (x > xMax + step * 1e-9) break;
    if (std::fabs(x) < step * 1e-9) x = 0;
    TableRow row{x, {}};
    for (auto& probe : probes) row.values.push_back((*probe)(x));
    rows.push_back(std::move(row));
  }
  // Last made, first gone: each probe puts back what the one before it found.
  while (!probes.empty()) probes.pop_back();
  return rows;
}

QString TableText(const QStringList& expressions, const std::vector<TableRow>& rows, bool comma) {
  QString text = QStringLiteral("x");
  for (const QString& expression : expressions) text += kSeparator + ShownForm(expression, comma);
  text += u'\n';
  for (const TableRow& row : rows) {
    text += ValueText(row.x, comma);
    for (const std::optional<double>& value : row.values) text += kSeparator + ValueText(value, comma);
    text += u'\n';
  }
  return text;
}

QString PlaceText(const QRect& place) {
  return QStringLiteral("%1 %2 %3 %4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
}

QRect PlaceFromText(const QString& text) {
  const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
  if (parts.size() != 4) return {};
  std::array<int, 4> v{};
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    v[static_cast<std::size_t>(i)] = parts[i].toInt(&ok);
    if (!ok) return {};
  }
  // A rectangle under 100 pixels either way is refused. The empty one returned instead makes
  // PlotWindow::Restore leave the geometry alone.
  if (v[2] < 100 || v[3] < 100) return {};
  return {v[0], v[1], v[2], v[3]};
}

QString RangesText(const Ranges& r) {
  return QStringLiteral("%1 %2 %3 %4 %5")
      .arg(Exact(r.xMin), Exact(r.xMax), r.yAutomatic ? QStringLiteral("auto") : QStringLiteral("fixed"),
           Exact(r.yMin), Exact(r.yMax));
}

Ranges RangesFromText(const QString& text) {
  const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
  if (parts.size() != 5) return {};
  // Any third word but "fixed" reads as automatic. The y limits must be readable and usable even
  // then.
  bool ok[4] = {};
  Ranges r{parts[0].toDouble(&ok[0]), parts[1].toDouble(&ok[1]), parts[2] != QLatin1String("fixed"),
           parts[3].toDouble(&ok[2]), parts[4].toDouble(&ok[3])};
  if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || !UsableRange(r.xMin, r.xMax) || !UsableRange(r.yMin, r.yMax))
    return {};
  return r;
}

QString CurvesText(const QStringList& expressions) {
  return expressions.join(kSeparator);
}

QStringList CurvesFromText(const QString& text) {
  QStringList curves;
  for (const QString& part : text.split(kSeparator, Qt::SkipEmptyParts))
    if (!part.trimmed().isEmpty()) curves << part.trimmed();
  return curves;
}

QRgb CurveColour(int index) {
  // Tell apart on white and for the common colour blindnesses (Okabe and Ito's set).
  static constexpr std::array<QRgb, 8> kColours = {0xff0072b2, 0xffd55e00, 0xff009e73, 0xffcc79a7,
                                                   0xffe69f00, 0xff56b4e9, 0xff000000, 0xfff0e442};
  // The ninth curve, index 8, starts again with the first colour.
  return kColours[static_cast<std::size_t>(index) % kColours.size()];
}

}  // namespace plot
