// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of a kept session: its lists brought back, and the last answer shown.
#include <QRegularExpression>

#include "engine/calculator.h"
#include "ui/main/engine_messages.h"
#include "ui/main/main_window.h"
#include "ui/main/result_display.h"

namespace ui {

namespace {

// What an evaluation writes in front of its message in the row's result.
constexpr char kErrorRowPrefix[] = "Error:";

// A result as the display shows a number: decimal, or in another base with its prefix. Only such
// a text is read back through the engine; anything else in a restored row is shown as it stands.
bool ShownAsNumber(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral(
          R"(^-?(\$H[0-9A-F]+|\$O[0-7]+|\$B[01]+|Inf|([0-9]+\.?[0-9]*|\.[0-9]+)(E[+-]?[0-9]+)?)$)"),
      QRegularExpression::CaseInsensitiveOption);
  return number.match(text).hasMatch();
}

}  // namespace

void MainWindow::Restore(StoredLists&& lists) {
  lists_.Restore(std::move(lists));
  ShowRestoredAnswer();
}

void MainWindow::ShowRestoredAnswer() {
  if (lists_.RowCount() == 0) return;
  const QString result = lists_.RowText(lists_.RowCount() - 1, KeptLists::Result);
  if (result.startsWith(QLatin1String(kErrorRowPrefix))) {
    // As the failed line left the display: its message, the base buttons off.
    lastFailed_ = true;
    lastErrorText_ = ShownEngineMessage(result.mid(static_cast<qsizetype>(sizeof kErrorRowPrefix - 1)));
    lastValue_ = 0;
    lastResultText_.clear();
    display_->SetBaseButtonsEnabled(false);
    display_->SetFormatNegativeEnabled(false);
    display_->SetFailed(true, lastErrorText_);
    display_->SetText(lastErrorText_);
    return;
  }
  // The row holds the answer in the base shown then; the display shows it in the base shown now.
  const engine::BaseView base = display_->SelectedBase();
  if (ShownAsNumber(result)) {
    const engine::Evaluation read = engine_.Evaluate(result.toStdString(), base, display_->FormatNegative());
    if (!read.Texts.Failed) {
      lastValue_ = read.Value;
      lastResultText_ = QString::fromStdString(read.ResultText);
      display_->ShowResultInBase(base, QString::fromStdString(read.Texts.Display));
      return;
    }
  }
  lastResultText_ = result;
  display_->ShowResultInBase(base, ShownEngineMessage(result));
}

}  // namespace ui
