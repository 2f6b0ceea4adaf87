// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/plot_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// Samples the curves and paints them with grid, axes and legend, and lets wheel, keys and mouse
// move the view. Sampling is lazy: changes only set stale_, and SampleFor refills picture_ when it
// is next needed. Code that reads picture_.frame therefore calls SampleFor first. Zooming and
// panning compute new ranges from that frame and pass them to SetRanges, which marks the picture
// stale and asks for a repaint.
constexpr int kLeft = 64;
// Room for the tick marks and the x labels below the area; the wider left margin takes the y
// labels.
constexpr int kBottom = 24;
constexpr int kTop = 8;
constexpr int kRight = 12;
// Far-off points are drawn at this many pixels beyond the edge: QPainter's own numbers stay sane.
constexpr double kBeyond = 4000;

// A 640 by 480 size gives an area of 564 by 448 at (64, 8). The floor of 2 keeps both sides
// positive in a tiny widget.
QRect AreaOf(const QSize& size) {
  return QRect(kLeft, kTop, std::max(size.width() - kLeft - kRight, 2),
               std::max(size.height() - kTop - kBottom, 2));
}

// Only the height is clamped: with a frame 448 high, a point at pixel 1000000 is drawn at 4448,
// before the area's top is added.
QPointF At(const engine::PlotFrame& frame, const QRect& area, const engine::CurvePoint& p) {
  return {area.left() + frame.PixelX(p.X),
          area.top() + std::clamp(frame.PixelY(p.Y), -kBeyond, frame.Height + kBeyond)};
}

}  // namespace

PlotCanvas::PlotCanvas(engine::Calculator& engine, QWidget* parent) : QWidget(parent), engine_(engine) {
  setObjectName(QStringLiteral("plotCanvas"));
  // Without tracking, moves would arrive only while a button is down and the readout would not
  // follow the pointer.
  setMouseTracking(true);
  setMinimumSize(240, 160);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Plot"));
  // Qt then skips erasing the background, so Draw has to fill the whole size itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlotCanvas::SetCurves(const QStringList& expressions) {
  expressions_ = expressions;
  Resample();
}

void PlotCanvas::SetRanges(const Ranges& ranges) {
  ranges_ = ranges;
  Resample();
  emit RangesChanged();
}

// Several changes before the next paint cost one sampling, as nothing is computed here.
void PlotCanvas::Resample() {
  stale_ = true;
  update();
}

void PlotCanvas::SetDecimalComma(bool on) {
  if (on == comma_) return;
  comma_ = on;
  // The samples stay valid, since only the texts change form.
  update();
  // The readout comes back in the new form at the mouse's next move.
  emit ReadoutChanged(QString());
}

QRect PlotCanvas::PlotArea() const {
  return AreaOf(size());
}

// The samples depend on the area's pixel size, so a new size refills them even when nothing is
// marked stale.
void PlotCanvas::SampleFor(const QSize& area) {
  if (!stale_ && sampledFor_ == area) return;
  picture_ = SampleCurves(engine_, expressions_, ranges_, area.width(), area.height());
  sampledFor_ = area;
  stale_ = false;
  // Sent after the mark is cleared, so a receiver that leads back here with the same area does not
  // sample again.
  emit Sampled();
}

// Works from the given size, not the widget's, so the two may differ; SampleFor then samples for
// the size asked.
void PlotCanvas::Draw(QPainter& painter, const QSize& size) {
  const QRect area = AreaOf(size);
  SampleFor(area.size());
  const engine::PlotFrame& frame = picture_.frame;
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing, false);

  // The grid and the labels.
  double xStep = 0;
  double yStep = 0;
  // Asks for about one tick per 90 pixels across and 50 down, at least 2: an area 564 by 448 gives
  // 6 and 8.
  const std::vector<double> xTicks = Ticks(frame.XMin, frame.XMax, std::max(area.width() / 90, 2), xStep);
  const std::vector<double> yTicks = Ticks(frame.YMin, frame.YMax, std::max(area.height() / 50, 2), yStep);
  const QFontMetrics metrics = painter.fontMetrics();
  painter.setPen(QColor(0xe4, 0xe4, 0xe4));
  for (double x : xTicks) {
    const double px = area.left() + frame.PixelX(x);
    painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
  }
  for (double y : yTicks) {
    const double py = area.top() + frame.PixelY(y);
    painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
  }
  painter.setPen(Qt::black);
  for (double x : xTicks) {
    const double px = area.left() + frame.PixelX(x);
    const QString text = AxisLabel(x, xStep, comma_);
    painter.drawLine(QPointF(px, area.bottom()), QPointF(px, area.bottom() + 4));
    // The text is centred on its tick; the ascent is added because drawText takes the baseline.
    painter.drawText(
        QPointF(px - metrics.horizontalAdvance(text) / 2.0, area.bottom() + 5 + metrics.ascent()), text);
  }
  for (double y : yTicks) {
    const double py = area.top() + frame.PixelY(y);
    const QString text = AxisLabel(y, yStep, comma_);
    painter.drawLine(QPointF(area.left() - 4, py), QPointF(area.left(), py));
    painter.drawText(
        QPointF(area.left() - 6 - metrics.horizontalAdvance(text), py + metrics.ascent() / 2.0 - 1), text);
  }
  // The axes where they are in view, else the frame's edges.
  painter.setPen(QPen(Qt::black, 1));
  // A one pixel outline reaches one pixel past the rectangle's size, so it is shrunk to stay
  // inside the area.
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  if (frame.XMin < 0 && frame.XMax > 0) {
    const double px = area.left() + frame.PixelX(0);
    painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
  }
  if (frame.YMin < 0 && frame.YMax > 0) {
    const double py = area.top() + frame.PixelY(0);
    painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
  }

  // The curves, each run a line of its own, a lone point a dot.
  painter.save();
  // Cuts off the parts of lines that run to clamped points; the restore below lifts the clip
  // before the legend is drawn.
  painter.setClipRect(area);
  painter.setRenderHint(QPainter::Antialiasing, true);
  std::vector<QPointF> line;
  for (std::size_t c = 0; c < picture_.curves.size(); ++c) {
    const QColor colour = QColor::fromRgb(CurveColour(static_cast<int>(c)));
    painter.setPen(QPen(colour, 2));
    painter.setBrush(colour);
    for (const auto& run : picture_.curves[c].Runs) {
      // A polyline of one point would draw nothing.
      if (run.size() == 1) {
        painter.drawEllipse(At(frame, area, run.front()), 2.5, 2.5);
        continue;
      }
      line.clear();
      for (const engine::CurvePoint& p : run) line.push_back(At(frame, area, p));
      painter.drawPolyline(line.data(), static_cast<int>(line.size()));
    }
  }
  painter.restore();

  // The legend.
  int y = area.top() + 6;
  // Goes through the expressions, so one without any drawn run still has its entry. The index
  // picks the same colour as for its curve.
  for (qsizetype c = 0; c < expressions_.size(); ++c) {
    const QString text = ShownForm(expressions_[c], comma_);
    // The text starts 22 pixels in, after the line sample, and has 4 pixels behind it, which makes
    // the 26.
    const QRect box(area.right() - 30 - metrics.horizontalAdvance(text), y,
                    metrics.horizontalAdvance(text) + 26, metrics.height() + 2);
    painter.fillRect(box, QColor(255, 255, 255, 220));
    painter.setPen(QPen(QColor::fromRgb(CurveColour(static_cast<int>(c))), 3));
    const int mid = box.top() + box.height() / 2;
    painter.drawLine(box.left() + 3, mid, box.left() + 17, mid);
    painter.setPen(Qt::black);
    painter.drawText(box.left() + 22, box.top() + 1 + metrics.ascent(), text);
    y += box.height() + 2;
  }
}

QString PlotCanvas::ReadoutAt(const QPoint& at) {
  const QRect area = PlotArea();
  SampleFor(area.size());
  // Outside the area the text is empty, which also clears the readout when the pointer moves onto
  // the margins.
  if (!area.contains(at)) return {};
  const double x = picture_.frame.ValueX(at.x() - area.left());
  QString text = tr("x = %1").arg(ValueText(x, comma_));
  const std::vector<std::optional<double>> values = ValuesAt(engine_, expressions_, x);
  // The values run parallel to expressions_. Both arguments go into one arg call, so a "%1" inside
  // an expression is not taken for a placeholder.
  for (std::size_t i = 0; i < values.size(); ++i)
    text +=
        QStringLiteral("   ") + tr("%1 = %2").arg(ShownForm(expressions_[static_cast<qsizetype>(i)], comma_),
                                                  ValueText(values[i], comma_));
  return text;
}

void PlotCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Draw(painter, size());
}

void PlotCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  stale_ = true;
}

void PlotCanvas::wheelEvent(QWheelEvent* event) {
  const QRect area = PlotArea();
  SampleFor(area.size());
  const QPointF at = event->position() - QPointF(area.topLeft());
  // One wheel notch is 120 units; finer devices give fractions.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) return;
  // Two notches forward scale by 0.64, one back by 1.25.
  SetRanges(Zoomed(picture_.frame, at.x(), at.y(), std::pow(0.8, notches)));
  event->accept();
}

void PlotCanvas::keyPressEvent(QKeyEvent* event) {
  const QRect area = PlotArea();
  SampleFor(area.size());
  const engine::PlotFrame& frame = picture_.frame;
  const double dx = area.width() / 10.0;
  const double dy = area.height() / 10.0;
  switch (event->key()) {
    case Qt::Key_Plus:
    // Equal shares its key with plus on many keyboards, so zooming in works without Shift.
    case Qt::Key_Equal:
      SetRanges(Zoomed(frame, area.width() / 2.0, area.height() / 2.0, 0.8));
      break;
    case Qt::Key_Minus:
      // 1.25 is 1 / 0.8, so a step out undoes a step in.
      SetRanges(Zoomed(frame, area.width() / 2.0, area.height() / 2.0, 1.25));
      break;
    case Qt::Key_Left:
      // The same as dragging the picture a tenth of its width to the right.
      SetRanges(Panned(frame, dx, 0));
      break;
    case Qt::Key_Right:
      SetRanges(Panned(frame, -dx, 0));
      break;
    case Qt::Key_Up:
      SetRanges(Panned(frame, 0, dy));
      break;
    case Qt::Key_Down:
      SetRanges(Panned(frame, 0, -dy));
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void PlotCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_ = event->position().toPoint();
}

void PlotCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Needs a press that began here and a button still down, so plain hovering does not pan.
  if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
    const QPoint by = at - *dragFrom_;
    // Each move counts from the last one, since SetRanges has already applied the earlier part;
    // measured from the press it would be added again.
    dragFrom_ = at;
    // The previous move left the picture stale, and the next pan must start from the frame it
    // produced.
    SampleFor(PlotArea().size());
    SetRanges(Panned(picture_.frame, by.x(), by.y()));
  }
  // Comes after the pan, so the readout belongs to the moved view.
  emit ReadoutChanged(ReadoutAt(at));
}

void PlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_.reset();
}

}  // namespace plot
