// SPDX-License-Identifier: GPL-3.0-or-later
// The kept session's cost: bringing back 10,000 rows (and a journal of 100,000 records) before
// the window shows, and an evaluation with the journal on against the same with it off. Run on
// the offscreen platform, the window shown.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "engine/calculator.h"
#include "shell/session/session_file.h"
#include "shell/session/session_keeper.h"
#include "ui/main/input_line.h"
#include "ui/main/main_window.h"

namespace {

struct Program {
  std::unique_ptr<engine::Calculator> engine;
  std::unique_ptr<ui::MainWindow> window;
  std::unique_ptr<shell::SessionKeeper> keeper;
  // The keeper goes before the window it uses.
  void Reset() {
    keeper.reset();
    window.reset();
    engine.reset();
  }
  ~Program() { Reset(); }
};

void Make(Program& p, const QString& path, bool keep) {
  // A fresh engine, as each start of the program has.
  p.engine = std::make_unique<engine::Calculator>();
  p.window = std::make_unique<ui::MainWindow>(*p.engine);
  p.keeper = std::make_unique<shell::SessionKeeper>(path, keep, *p.engine, *p.window);
}

// A session as weeks of evaluations leave it: `evaluations` lines, each with its history line,
// answer, row and, every tenth, a variable.
std::string Journal(int evaluations) {
  using namespace shell::session;
  std::string text = std::string(kVersionLine) + "\n";
  for (int i = 1; i <= evaluations; ++i) {
    const std::string line = "12345*" + std::to_string(i) + "+678";
    const std::string result = std::to_string(12345LL * i + 678);
    Evaluation e{line, {i, result}, {i, line, result}, {}};
    if (i % 10 == 0) e.changedVariables.push_back({"v" + std::to_string(i % 50), i * 0.5});
    text += EvaluationRecords(e);
  }
  return text;
}

// Restore() alone: reading the file and filling the lists, the history and the variables, as
// start-up does before the window shows. A journal of more than 40,000 records is compacted then,
// and that is timed too. With `show`, the window's first show and paint follow, so what the kept
// rows add to the lists' first layout is counted as well.
void TimeRestore(benchmark::State& state, bool show) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("session"));
  const std::string journal = Journal(static_cast<int>(state.range(0)));
  shell::session::SessionFile file(path.toStdString());
  std::int64_t rows = 0;
  Program p;
  for (auto _ : state) {
    state.PauseTiming();
    file.WriteCompact(journal);
    Make(p, path, true);
    state.ResumeTiming();
    p.keeper->Restore();
    if (show) {
      p.window->show();
      QApplication::processEvents();
    }
    state.PauseTiming();
    rows = p.window->Lists().ExpressionCounter();
    p.Reset();
    state.ResumeTiming();
  }
  state.counters["counter"] = static_cast<double>(rows);
}
void RestoreSession(benchmark::State& state) {
  TimeRestore(state, false);
}
void RestoreAndShow(benchmark::State& state) {
  TimeRestore(state, true);
}
// A fixed count: each round also makes and destroys a window, untimed, which would make the
// automatic count take minutes for the short cases.
BENCHMARK(RestoreSession)->Arg(0)->Arg(10000)->Arg(33000)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(RestoreAndShow)->Arg(0)->Arg(10000)->Iterations(30)->Unit(benchmark::kMillisecond);

// One evaluation through the window, with its new row painted, journal on (1) or off (0).
void EvaluateWithJournal(benchmark::State& state) {
  QTemporaryDir dir;
  Program p;
  Make(p, dir.filePath(QStringLiteral("session")), state.range(0) != 0);
  p.keeper->Restore();
  p.window->show();
  QApplication::processEvents();
  for (auto _ : state) {
    p.window->Input()->setText(QStringLiteral("x=sin(1)*12345+678"));
    p.window->Evaluate();
    QApplication::processEvents();
  }
}
BENCHMARK(EvaluateWithJournal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
