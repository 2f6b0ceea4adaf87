// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window with a long expression list: evaluating a line, which adds a row and
// scrolls to it, and scrolling, should cost the same with 100,000 rows as with 10; saving 100,000
// rows should take a moment, not minutes. A paste of any size costs no more than one that fills
// the input area, and a full input area is cheap to redraw (the caret blinks twice a second). Run on
// the offscreen platform, the window shown.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "engine/calculator.h"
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
    list->AddRow({QString::number(i + 1), QStringLiteral("12345*%1+678").arg(i),
                  QString::number(12345.0 * i + 678, 'f', 0)});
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
