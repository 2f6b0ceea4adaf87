// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window with a long expression list: evaluating a line, which adds a row and
// scrolls to it, and scrolling, should cost the same with 100,000 rows as with 10; saving 100,000
// rows should take a moment, not minutes; 100,000 evaluations should add at most 15 MiB to the
// resident memory. A paste of any size costs no more than one that fills the input area, and a full
// input area is cheap to redraw (the caret blinks twice a second). Fitting the window's captions,
// which its start does once, costs a small part of a millisecond when they fit already (English).
// Run on the offscreen platform, the window shown.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "engine/calculator.h"
#include "toolkit/caption_fit.h"
#include "toolkit/clipboard.h"
#include "toolkit/dialogs.h"
#include "toolkit/report_list.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_line.h"
#include "ui/main/main_window.h"

namespace {

// The save dialog always names the same file and the overwrite question is answered Yes.
class SaveTo : public toolkit::DialogHandler {
 public:
  explicit SaveTo(QString path) : path_(std::move(path)) {}
  void Notice(QWidget*, const QString& text, const QString&, toolkit::Icon) override {
    qFatal("unexpected notice: %s", qPrintable(text));
  }
  bool Question(QWidget*, const QString&, const QString&, toolkit::Buttons) override { return true; }
  QString SaveFileName(QWidget*, const QString&, const QString&) override { return path_; }

 private:
  QString path_;
};

// One engine for every window of the run; the windows come and go one at a time.
engine::Calculator& Engine() {
  static engine::Calculator calculator;
  return calculator;
}

// The notice of a paste that was cut is answered at once.
class NoticesAnswered : public toolkit::DialogHandler {
 public:
  void Notice(QWidget*, const QString&, const QString&, toolkit::Icon) override {}
  bool Question(QWidget*, const QString& text, const QString&, toolkit::Buttons) override {
    qFatal("unexpected question: %s", qPrintable(text));
  }
  QString SaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
};

std::unique_ptr<ui::MainWindow> WindowWithRows(int rows) {
  auto window = std::make_unique<ui::MainWindow>(Engine());
  // Straight into the model: the list as weeks of evaluations leave it, made in a moment.
  toolkit::ReportList* list = window->ExpressionList()->List();
  for (int i = 0; i < rows; ++i)
    list->AddRow(
        {QString(), QStringLiteral("12345*%1+678").arg(i), QString::number(12345.0 * i + 678, 'f', 0)});
  window->show();
  list->ScrollToRow(rows - 1);
  QApplication::processEvents();
  return window;
}

void EvaluateAndAddRow(benchmark::State& state) {
  auto window = WindowWithRows(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    window->Input()->setText(QStringLiteral("sin(1)*12345+678"));
    window->Evaluate();
    // The row is laid out and painted, as a person would see it.
    QApplication::processEvents();
  }
  state.counters["rows"] = window->ExpressionList()->List()->RowCount();
}
BENCHMARK(EvaluateAndAddRow)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The window's part of its start: every control's caption measured against its room.
void FitWindowCaptions(benchmark::State& state) {
  const std::unique_ptr<ui::MainWindow> window = WindowWithRows(0);
  for (auto _ : state) toolkit::FitCaptions(window.get());
}
BENCHMARK(FitWindowCaptions)->Unit(benchmark::kMicrosecond);

void ScrollToRow(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  auto window = WindowWithRows(rows);
  toolkit::ReportList* list = window->ExpressionList()->List();
  int row = 0;
  for (auto _ : state) {
    list->ScrollToRow(row);
    QApplication::processEvents();
    row = row == 0 ? rows - 1 : 0;
  }
}
BENCHMARK(ScrollToRow)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

void SaveRows(benchmark::State& state) {
  auto window = WindowWithRows(static_cast<int>(state.range(0)));
  QTemporaryDir dir;
  SaveTo handler(dir.filePath(QStringLiteral("list.txt")));
  toolkit::SetDialogHandler(&handler);
  auto* save = window->findChild<QWidget*>(QStringLiteral("cmdlvOutput_3"));
  for (auto _ : state) QMetaObject::invokeMethod(save, "click");
  toolkit::SetDialogHandler(nullptr);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SaveRows)->Arg(100000)->Unit(benchmark::kMillisecond);

// The process's resident memory.
double ResidentMiB() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// Lines typed one after another into the window, each different, as over a long day; the window
// draws after every hundredth. The figure is the growth of the resident memory.
void MemoryOfEvaluations(benchmark::State& state) {
  const int evaluations = static_cast<int>(state.range(0));
  double growth = 0;
  for (auto _ : state) {
    auto window = std::make_unique<ui::MainWindow>(Engine());
    window->show();
    QApplication::processEvents();
    const double before = ResidentMiB();
    for (int i = 0; i < evaluations; ++i) {
      window->Input()->setText(QStringLiteral("12345*%1+678").arg(i));
      window->Evaluate();
      if (i % 100 == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
    growth = ResidentMiB() - before;
  }
  state.counters["growth_MiB"] = growth;
  state.counters["bytes_per_evaluation"] = growth * 1024 * 1024 / evaluations;
}
BENCHMARK(MemoryOfEvaluations)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

void PasteIntoInput(benchmark::State& state) {
  auto window = WindowWithRows(0);
  NoticesAnswered handler;
  toolkit::SetDialogHandler(&handler);
  toolkit::SetClipboardText(QString(state.range(0), QLatin1Char('9')));
  ui::InputLine* input = window->Input();
  for (auto _ : state) {
    // The paste image's road: the line replaced by the clipboard's text, then laid out and painted.
    input->clear();
    input->PasteLine(toolkit::ClipboardText());
    QApplication::processEvents();
  }
  toolkit::SetDialogHandler(nullptr);
  state.counters["kept"] = static_cast<double>(input->text().size());
}
BENCHMARK(PasteIntoInput)
    ->Arg(1000)
    ->Arg(ui::InputLine::MaxLength)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);

void RedrawFullInput(benchmark::State& state) {
  auto window = WindowWithRows(0);
  window->Input()->setText(QString(ui::InputLine::MaxLength, QLatin1Char('9')));
  QApplication::processEvents();
  for (auto _ : state) window->Input()->repaint();
}
BENCHMARK(RedrawFullInput)->Unit(benchmark::kMicrosecond);

}  // namespace
