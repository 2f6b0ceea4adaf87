// SPDX-License-Identifier: GPL-3.0-or-later
// pBoxInputPanel: the function, digit, operator, bracket and constant buttons, "Ans", the quick
// reference box and its toggles. Clicks say what to insert; only the window touches txtIn.
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "toolkit/controls.h"
#include "ui/main/panel_option.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace ui {

class WrapButton;

class InputPanel : public QWidget {
  Q_OBJECT

 public:
  explicit InputPanel(QWidget* parent = nullptr);

  void SetQuickReference(const QString& text);
  // The point and comma keys show "," and ";" while the decimal comma is on, as they then type.
  void SetDecimalComma(bool on);
  QString QuickReference() const;
  // Shows or hides the quick reference box with its frame; only the toggle of the other state
  // stays visible.
  void ShowQuickReference(bool shown);
  // Gives every function key the tool tip it has not had yet; without a call a key gets its own
  // at its first tool tip event.
  void FillToolTips();

  QPushButton* BuiltInFunctionsButton() const;
  QPushButton* CustomFunctionsButton() const;
  QPushButton* ConstantsButton() const;
  QPushButton* LastAnswerButton() const;
  // The "Inf" constant button, which Escape clicks.
  QPushButton* InfButton() const;

 signals:
  void TokenRequested(const QString& token);
  void FunctionRequested(const QString& call, const QString& quickReference);
  void BuiltInFunctionsClicked();
  void CustomFunctionsClicked();
  void ConstantsClicked();
  void LastAnswerClicked();
  void QuickReferenceToggled(ui::Visibility wanted);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GiveToolTip(QPushButton* key);

  QFrame* quickReferenceFrame_;
  QPlainTextEdit* quickReference_;
  toolkit::ShowHideButtons quickReferenceToggles_{};
  WrapButton* builtInFunctions_;
  WrapButton* customFunctions_;
  QPushButton* constants_;
  QPushButton* lastAnswer_;
  QPushButton* inf_ = nullptr;
  // Function keys without their tool tip: looking each up in the catalogue waits for the first
  // paint or the key's first tool tip.
  std::vector<QPushButton*> untipped_;
};

}  // namespace ui
