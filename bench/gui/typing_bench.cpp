// SPDX-License-Identifier: GPL-3.0-or-later
// The help while typing: colouring a 200-character line and marking its brackets (the whole
// path, from the caret's move to the formats the input area takes) should stay under 0.2 ms;
// the answer before Enter of a typical line under 0.5 ms; a key press with every aid on should
// cost no more than a millisecond above one with every aid off. Run on the offscreen platform.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QKeyEvent>
#include <memory>
#include <string>

#include "engine/calculator.h"
#include "ui/main/input_assist.h"
#include "ui/main/input_line.h"

namespace {

engine::Calculator& Engine() {
  static engine::Calculator calculator;
  return calculator;
}

// 200 characters of every kind: numbers, base literals, functions, variables, constants,
// operator words and nested brackets.
QString LongLine() {
  QString line;
  while (line.size() < 200) line += QStringLiteral("sin(rate*pi/180)+$hFF mod (2^x-sqrt(16)) ");
  return line.left(200);
}

struct Rig {
  explicit Rig(bool on) {
    Engine().Evaluate("rate=5", engine::BaseView::Decimal, false);
    Engine().Evaluate("x=3", engine::BaseView::Decimal, false);
    input.setText(LongLine());
    input.show();
    if (on) {
      assist = std::make_unique<ui::InputAssist>(input, Engine(),
                                                 [] { return std::pair(engine::BaseView::Decimal, false); });
      assist->SetSwitches(ui::TypingAidSwitches{});
    }
  }
  ui::InputLine input;
  std::unique_ptr<ui::InputAssist> assist;
};

void BM_ColourLongLine(benchmark::State& state) {
  Rig rig(true);
  ui::TypingAidSwitches colours;
  colours.on = {true, true, false, false};
  rig.assist->SetSwitches(colours);
  int caret = 0;
  for (auto _ : state) {
    // Each move marks the brackets again and colours the whole line.
    caret = (caret + 7) % 200;
    rig.input.setCursorPosition(caret);
  }
}
BENCHMARK(BM_ColourLongLine)->Unit(benchmark::kMicrosecond);

void BM_Tokens(benchmark::State& state) {
  const QString line = LongLine();
  const std::u16string_view text(reinterpret_cast<const char16_t*>(line.utf16()),
                                 static_cast<std::size_t>(line.size()));
  for (auto _ : state) benchmark::DoNotOptimize(Engine().Tokens(text));
}
BENCHMARK(BM_Tokens)->Unit(benchmark::kMicrosecond);

void BM_Preview(benchmark::State& state, const char* line) {
  Engine().Evaluate("rate=5", engine::BaseView::Decimal, false);
  for (auto _ : state) benchmark::DoNotOptimize(Engine().Preview(line, engine::BaseView::Decimal, false));
}
BENCHMARK_CAPTURE(BM_Preview, typical, "sin(30*pi/180)+rate^2/3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Preview, assignment, "total=rate*12+7")->Unit(benchmark::kMicrosecond);

// A key typed and taken back, each drawn, with every aid on or off.
void BM_KeyPress(benchmark::State& state) {
  Rig rig(state.range(0) != 0);
  rig.input.setText(QStringLiteral("sin(rate*pi/180)+$hFF mod (2^x-sqrt(16))"));
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QApplication::sendEvent(&rig.input, &press);
    rig.input.repaint();
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(&rig.input, &back);
    rig.input.repaint();
  }
}
BENCHMARK(BM_KeyPress)->Arg(0)->Arg(1)->ArgName("aids")->Unit(benchmark::kMicrosecond);

}  // namespace
