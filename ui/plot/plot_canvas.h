// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the plot window: axes, grid, curves and legend, drawn with QPainter; the wheel
// zooms about the cursor and a drag pans.
#pragma once

#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "ui/plot/plot_view.h"

class QPainter;

namespace plot {

class PlotCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit PlotCanvas(engine::Calculator& engine, QWidget* parent = nullptr);

  void SetCurves(const QStringList& expressions);
  const QStringList& Curves() const { return expressions_; }
  void SetRanges(const Ranges& ranges);
  const Ranges& CurrentRanges() const { return ranges_; }
  // Samples again: the engine's functions or the angle unit may have changed.
  void Resample();
  // Numbers and expressions drawn and read out in the comma form while it is on.
  void SetDecimalComma(bool on);

  // The area inside the axes' labels, where the curves are drawn.
  QRect PlotArea() const;
  const Picture& Sampling() const { return picture_; }
  // Draws the whole picture at the painter's size (the window and the exported picture).
  void Draw(QPainter& painter, const QSize& size);
  // The value of x at a pixel of the widget and each curve's f(x) there.
  QString ReadoutAt(const QPoint& at);

 signals:
  void RangesChanged();
  // The curves were sampled again: an automatic y range may have moved.
  void Sampled();
  void ReadoutChanged(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // + and - zoom about the middle, the arrow keys pan: the picture without a mouse.
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SampleFor(const QSize& area);

  engine::Calculator& engine_;
  QStringList expressions_;
  Ranges ranges_;
  Picture picture_;
  QSize sampledFor_;
  bool stale_ = true;
  bool comma_ = false;
  std::optional<QPoint> dragFrom_;
};

}  // namespace plot
