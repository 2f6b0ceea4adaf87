// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's picture: sampling and drawing a curve, and the repaint after a zoom or a pan.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "engine/calculator.h"
#include "ui/plot/plot_canvas.h"

namespace {

// A picture of the plot window whose plot area is `width` pixels wide: about as many samples
// before the refinement.
QImage Picture(int width, int height) {
  return QImage(width + 76, height + 32, QImage::Format_RGB32);
}

void SampleAndDraw(benchmark::State& state, const QString& expression, engine::Calculator& engine) {
  plot::PlotCanvas canvas(engine);
  canvas.SetCurves({expression});
  QImage image = Picture(1999, 1000);
  canvas.resize(image.size());
  std::size_t points = 0;
  for (auto _ : state) {
    canvas.Resample();
    QPainter painter(&image);
    canvas.Draw(painter, image.size());
    points = 0;
    for (const auto& run : canvas.Sampling().curves.front().Runs) points += run.size();
  }
  state.counters["points"] = static_cast<double>(points);
  state.counters["evaluations"] = static_cast<double>(canvas.Sampling().curves.front().Evaluations);
}

void SampleAndDrawSinc(benchmark::State& state) {
  engine::Calculator engine;
  SampleAndDraw(state, QStringLiteral("sin(x)/x"), engine);
}
BENCHMARK(SampleAndDrawSinc)->Unit(benchmark::kMillisecond);

// A custom function that calls another.
void SampleAndDrawNestedFunction(benchmark::State& state) {
  engine::Calculator engine;
  engine.DefineFunction("sinc", "t", "sin(t)/t", "", engine::ErrorBox::Quiet);
  engine.DefineFunction("wave", "t", "sinc(t)*2+t/10", "", engine::ErrorBox::Quiet);
  SampleAndDraw(state, QStringLiteral("wave(x)"), engine);
}
BENCHMARK(SampleAndDrawNestedFunction)->Unit(benchmark::kMillisecond);

// One wheel notch or one drag step at 1600x1000, then the repaint it causes.
void Repaint(benchmark::State& state, bool zoom) {
  engine::Calculator engine;
  plot::PlotCanvas canvas(engine);
  canvas.SetCurves({QStringLiteral("sin(x)/x"), QStringLiteral("tan(x)")});
  QImage image(1600, 1000, QImage::Format_RGB32);
  canvas.resize(image.size());
  {
    QPainter painter(&image);
    canvas.Draw(painter, image.size());
  }
  int step = 0;
  for (auto _ : state) {
    const engine::PlotFrame frame = canvas.Sampling().frame;
    const bool back = (step++ / 8) % 2 == 1;
    canvas.SetRanges(zoom ? plot::Zoomed(frame, 700, 400, back ? 1.25 : 0.8)
                          : plot::Panned(frame, back ? -15 : 15, back ? 5 : -5));
    QPainter painter(&image);
    canvas.Draw(painter, image.size());
  }
}

void ZoomRepaint(benchmark::State& state) {
  Repaint(state, true);
}
BENCHMARK(ZoomRepaint)->Unit(benchmark::kMillisecond);

void PanRepaint(benchmark::State& state) {
  Repaint(state, false);
}
BENCHMARK(PanRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
