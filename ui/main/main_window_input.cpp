// The input area's side of the main window: insertion, evaluation and the answer's views.
#include <string>

#include "engine/engine_state.h"
#include "engine/evaluate.h"
#include "engine/variables.h"
#include "toolkit/clipboard.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_line.h"
#include "ui/main/input_panel.h"
#include "ui/main/main_window.h"
#include "ui/main/quick_reference.h"
#include "ui/main/result_display.h"

namespace ui {

void MainWindow::InsertToken(const QString& token) {
  input_->insert(token);
  input_->setFocus();
  SetQuickReference(InsertObjectText(token));
}

void MainWindow::InsertFunction(const QString& call) {
  const int start = input_->hasSelectedText() ? input_->selectionStart() : input_->cursorPosition();
  input_->insert(call);
  const qsizetype bracket = call.indexOf(QLatin1Char('('));
  input_->setCursorPosition(bracket >= 0 ? start + static_cast<int>(bracket) + 1 : start);
  input_->setFocus();
}

void MainWindow::SetQuickReference(const QString& text) {
  inputPanel_->SetQuickReference(text);
}

QString MainWindow::QuickReference() const {
  return inputPanel_->QuickReference();
}

void MainWindow::Evaluate() {
  const QString input = input_->text();
  if (TrimSpaces(input).isEmpty()) return;
  // Lines that fail stay in the history too.
  history_.Commit(input);

  const engine::EngineState& s = engine::State();
  lastResultText_ = QString::fromStdString(engine::EvaluateLine(input.toStdString()));
  lastValue_ = s.LastResult;
  display_->SetText(lastResultText_);

  if (s.ErrorFlag) {
    display_->SetBaseButtonsEnabled(false);
    display_->SetFormatNegativeEnabled(false);
  } else {
    display_->SetBaseButtonsEnabled(true);
    display_->ShowResultInBase(display_->SelectedBase(), lastValue_, lastResultText_);
  }

  // The base view can fail as well, so the flag is read again from here on.
  const QString entry =
      s.ErrorFlag ? QLatin1String("Error#") + QString::number(s.ErrorCode) : display_->Text();
  resultList_->AddResultMenuItem(TrimSpaces(entry));
  const QString errorText = TrimSpaces(QString::fromStdString(s.ErrorText));
  expressionList_->AddExpressionItem(TrimSpaces(input),
                                     s.ErrorFlag ? QLatin1String("Error:") + errorText : display_->Text());
  if (s.ErrorFlag) display_->SetText(errorText);
  input_->clear();

  hasVariables_ = false;
  std::vector<std::pair<std::string, std::string>> pairs;
  if (engine::ListVariables(pairs) > 0) hasVariables_ = true;
  if (hasVariables_) {
    VariableRows rows;
    rows.reserve(pairs.size());
    for (const auto& [name, value] : pairs) {
      const QString trimmed = TrimSpaces(QString::fromStdString(name));
      if (trimmed.isEmpty() || trimmed == QLatin1String(CrLf)) continue;
      rows.emplace_back(QString::fromStdString(name), QString::fromStdString(value));
    }
    emit VariablesListed(rows);
  }
  emit Evaluated(LastEvaluation(input));
}

void MainWindow::ShowBase(int baseIndex) {
  if (!engine::State().ErrorFlag) display_->ShowResultInBase(baseIndex, lastValue_, lastResultText_);
  input_->setFocus();
}

void MainWindow::InsertAnswer() {
  if (engine::State().ErrorFlag) return;
  const QString answer = QLatin1Char('(') + TrimSpaces(display_->Text()) + QLatin1Char(')');
  InsertToken(answer);
  toolkit::SetClipboardText(display_->Text());
  SetQuickReference(InsertObjectText(answer, QString::fromLatin1(LastAnswerDescription)));
}

}  // namespace ui
