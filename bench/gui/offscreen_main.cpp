// SPDX-License-Identifier: GPL-3.0-or-later
// The window benchmarks' main(): Google Benchmark inside a QApplication on the offscreen platform.
#include <benchmark/benchmark.h>
#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
