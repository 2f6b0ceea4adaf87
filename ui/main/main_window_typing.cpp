// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the help while typing: its switches, and the helper made on the
// input area's first focus.
#include "engine/calculator.h"
#include "ui/main/control_strip.h"
#include "ui/main/input_assist.h"
#include "ui/main/input_line.h"
#include "ui/main/main_window.h"
#include "ui/main/result_display.h"

namespace ui {

void MainWindow::SetTypingAids(const TypingAidSwitches& switches) {
  typingAids_ = switches;
  if (inputAssist_) {
    inputAssist_->SetSwitches(typingAids_);
  } else if (input_->hasFocus()) {
    NeedInputAssist();
  }
}

void MainWindow::SetFunctionDescriber(std::function<QString(const QString& name)> describe) {
  describeFunction_ = std::move(describe);
  if (inputAssist_) inputAssist_->SetFunctionDescriber(describeFunction_);
}

void MainWindow::NeedInputAssist() {
  if (inputAssist_ || !typingAids_.Any()) return;
  inputAssist_ = new InputAssist(
      *input_, engine_, [this] { return std::pair(display_->SelectedBase(), display_->FormatNegative()); },
      [this](const QString& text, bool function) { function ? InsertFunction(text) : InsertToken(text); },
      this);
  // The answer before Enter is shown in the view chosen for the answers.
  connect(display_, &ResultDisplay::BaseChosen, inputAssist_, &InputAssist::Refresh);
  connect(display_, &ResultDisplay::FormatNegativeToggled, inputAssist_, &InputAssist::Refresh);
  // After the window's own handler has given the engine the new rounding.
  connect(strip_, &ControlStrip::RoundingChosen, inputAssist_, &InputAssist::Refresh);
  inputAssist_->SetFunctionDescriber(describeFunction_);
  inputAssist_->SetDecimalComma(decimalComma_);
  inputAssist_->SetSwitches(typingAids_);
}

}  // namespace ui
