// SPDX-License-Identifier: GPL-3.0-or-later
// The input area's side of the main window: insertion, evaluation and the answer's views.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/calculator.h"
#include "engine/decimal_comma.h"
#include "toolkit/accessibility.h"
#include "toolkit/clipboard.h"
#include "toolkit/dialogs.h"
#include "toolkit/spaces.h"
#include "ui/main/comma_form.h"
#include "ui/main/engine_messages.h"
#include "ui/main/input_line.h"
#include "ui/main/input_panel.h"
#include "ui/main/main_window.h"
#include "ui/main/quick_reference.h"
#include "ui/main/result_display.h"

namespace ui {

bool MainWindow::InsertToken(const QString& token) {
  // A token goes in whole or not at all; a full line takes no part of one.
  if (token.size() > input_->Room()) {
    input_->setFocus();
    return false;
  }
  const QString shown = ShownForm(token, decimalComma_);
  input_->insert(shown);
  input_->setFocus();
  // Described as the language's token: ";" is the list's comma.
  SetQuickReference(
      InsertObjectText(toolkit::TrimSpaces(shown), TokenDescription(toolkit::TrimSpaces(token))));
  return true;
}

bool MainWindow::InsertFunction(const QString& call) {
  if (call.size() > input_->Room()) {
    input_->setFocus();
    return false;
  }
  const int start = input_->hasSelectedText() ? input_->selectionStart() : input_->cursorPosition();
  input_->insert(call);
  const qsizetype bracket = call.indexOf(QLatin1Char('('));
  input_->setCursorPosition(bracket >= 0 ? start + static_cast<int>(bracket) + 1 : start);
  input_->setFocus();
  return true;
}

void MainWindow::SetQuickReference(const QString& text) {
  inputPanel_->SetQuickReference(text);
}

QString MainWindow::QuickReference() const {
  return inputPanel_->QuickReference();
}

void MainWindow::Evaluate() {
  const QString input = EngineForm(input_->text(), decimalComma_);
  const QString expression = toolkit::TrimSpaces(input);
  if (expression.isEmpty()) return;

  const engine::Evaluation evaluation =
      engine_.Evaluate(input.toStdString(), display_->SelectedBase(), display_->FormatNegative());
  const engine::ResultTexts& texts = evaluation.Texts;
  lastResultText_ = QString::fromStdString(evaluation.ResultText);
  lastValue_ = evaluation.Value;
  lastFailed_ = texts.Failed;
  lastErrorText_ = ShownEngineMessage(QString::fromStdString(evaluation.ErrorText));
  // A line that only failed in its base view keeps the base buttons, so another base can be chosen.
  display_->SetBaseButtonsEnabled(!evaluation.LineFailed);
  display_->SetFailed(lastFailed_, lastErrorText_);
  const QString shown = ShownEngineMessage(QString::fromStdString(texts.Display));
  if (evaluation.LineFailed) {
    display_->SetFormatNegativeEnabled(false);
    display_->SetText(shown);
  } else {
    display_->ShowResultInBase(display_->SelectedBase(), shown);
  }

  UpdateProgrammerLine();

  if (speakAnswers_) ReadAnswer();
  // Lines that fail stay in the history too.
  lists_.AddEvaluation(input, QString::fromStdString(texts.Entry), expression,
                       QString::fromStdString(texts.RowResult));
  input_->StartLine();
  if (!evaluation.LineFailed) HintAtCommaList(input);

  const std::vector<std::pair<std::string, std::string>> pairs = engine_.Variables();
  hasVariables_ = !pairs.empty();
  if (hasVariables_) {
    toolkit::NameValueRows rows;
    rows.reserve(pairs.size());
    for (const auto& [name, value] : pairs) {
      const QString trimmed = toolkit::TrimSpaces(QString::fromStdString(name));
      if (trimmed.isEmpty() || trimmed == QLatin1String(CrLf)) continue;
      rows.emplace_back(QString::fromStdString(name), QString::fromStdString(value));
    }
    emit VariablesListed(rows);
  }
}

void MainWindow::EvaluatePastedLines(QStringList lines, bool lastCut) {
  // What did not fit stays in the input area to be looked at, not evaluated.
  const QString rest = lastCut ? lines.takeLast() : QString();
  const auto count = std::count_if(lines.cbegin(), lines.cend(),
                                   [](const QString& line) { return !toolkit::TrimSpaces(line).isEmpty(); });
  if (count > PastedLinesWithoutQuestion &&
      !toolkit::Ask(this,
                    tr("Evaluate the %n pasted lines one after another?", nullptr, static_cast<int>(count)),
                    tr("Paste"), toolkit::Buttons::YesNo)) {
    input_->setFocus();
    return;
  }
  // As if each had been typed and entered; Evaluate skips the blank ones.
  for (const QString& line : std::as_const(lines)) {
    input_->setText(line);
    Evaluate();
  }
  input_->setText(rest);
  input_->setFocus();
  if (lastCut) ShowPasteCut();
}

void MainWindow::ShowPasteCut() {
  toolkit::ShowNotice(
      this,
      tr("The input area holds at most %1 characters; the rest of the pasted text was left out.")
          .arg(InputLine::MaxLength),
      toolkit::InformationTitle());
}

void MainWindow::ReadAnswer() {
  toolkit::Announce(this, toolkit::TrimSpaces(display_->Text()));
}

void MainWindow::ShowAnswerInBase(engine::BaseView base) {
  const engine::BaseText view =
      engine_.InBase(lastValue_, lastResultText_.toStdString(), base, display_->FormatNegative());
  // A view that fails is this window's last failure, as a failed line is.
  lastFailed_ = view.Failed;
  if (view.Failed) lastErrorText_ = ShownEngineMessage(QString::fromStdString(view.ErrorText));
  display_->SetFailed(lastFailed_, lastErrorText_);
  display_->ShowResultInBase(base, ShownEngineMessage(QString::fromStdString(view.Text)));
  UpdateProgrammerLine();
}

void MainWindow::ShowHistoryLine(const QString& line) {
  input_->setText(history_.AtPending() ? line : ShownForm(line, decimalComma_));
}

void MainWindow::HintAtCommaList(const QString& line) {
  if (decimalComma_ || commaHintShown_ || !engine::IsPlainNumberList(line.toStdString())) return;
  commaHintShown_ = true;
  SetQuickReference(DecimalCommaOffered()
                        ? tr("\",\" separates the items of a list, and the value is the last item. For a "
                             "decimal comma: Options > Decimal comma.")
                        : tr("\",\" separates the items of a list, and the value is the last item."));
}

void MainWindow::ShowBase(engine::BaseView base) {
  if (!lastFailed_) ShowAnswerInBase(base);
  // The arrows in the base group keep the keyboard there; a click goes back to the input area.
  if (!display_->isAncestorOf(focusWidget())) input_->setFocus();
}

void MainWindow::InsertAnswer() {
  if (lastFailed_) return;
  // What is shown may be a pattern or rounded; what goes in evaluates to the answer itself.
  const QString text =
      lastResultText_.isEmpty()
          ? EngineForm(display_->Text(), decimalComma_)
          : QString::fromStdString(engine_.InsertText(lastValue_, lastResultText_.toStdString(),
                                                      display_->SelectedBase(), display_->FormatNegative()));
  const QString answer = QLatin1Char('(') + toolkit::TrimSpaces(text) + QLatin1Char(')');
  const bool inserted = InsertToken(answer);
  toolkit::SetClipboardText(display_->Text());
  if (inserted) SetQuickReference(InsertObjectText(answer, LastAnswerDescription()));
}

}  // namespace ui
