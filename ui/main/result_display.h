// SPDX-License-Identifier: GPL-3.0-or-later
// The black result display LEDBox: the answer in one of four bases, "Format Negative", and the
// copy and paste images.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <utility>
#include <vector>

#include "engine/base_view.h"
#include "engine/number_format.h"
#include "toolkit/click_label.h"
#include "ui/main/answer_grouping.h"
#include "ui/main/display_fit.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QToolButton;

namespace ui {

// The answer box: double-clicks and mouse moves are the display's to handle. Its text is drawn
// whole, in a smaller font where it must be, and cut only at the smallest readable size.
class ResultBox : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  // Whether the text is a message (kept from its start) rather than a number (kept to its end).
  void SetMessage(bool message);
  // The gaps drawn between digit groups; the text itself has none.
  void SetGroups(const GroupGap& groups);
  // What the box draws: its font and text, and where.
  DisplayFit Shown() const;
  QRect TextArea() const;

 signals:
  void DoubleClicked();
  void MouseMoved();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool message_ = false;
  GroupGap groups_;
};

class ResultDisplay : public QFrame {
  Q_OBJECT

 public:
  explicit ResultDisplay(QWidget* parent = nullptr);

  // Writes the view of the last answer in the given base; "Format Negative" is for the other bases.
  void ShowResultInBase(engine::BaseView base, const QString& viewText);
  // Whether the answer shown from now on is a failure, and its message for the tooltip.
  void SetFailed(bool failed, const QString& errorText = {});
  // The "DEG" mark, shown while angles are in degrees.
  void ShowDegrees(bool degrees);
  // What a click on a base button or on "Format Negative" does; nothing while it is disabled.
  void ClickBase(engine::BaseView base);
  void ClickFormatNegative();
  // The first selected base button, decimal at start.
  engine::BaseView SelectedBase() const;
  void SetText(const QString& text);
  // What is shown: a decimal answer in the chosen notation and digits.
  QString Text() const;
  // The answer in full, as the engine wrote it, whatever the format shows of it.
  const QString& FullText() const { return full_; }
  // The notation and digits of decimal answers; the answer shown follows at once.
  void SetNumberFormat(const engine::NumberFormat& format);
  const engine::NumberFormat& NumberFormat() const { return format_; }
  // The gaps drawn between the digit groups of the answer shown.
  void SetGrouping(const AnswerGrouping& grouping);
  const AnswerGrouping& Grouping() const { return grouping_; }
  // Answers in the comma form ("2,5", "1,5E-05"), the one shown at once; FullText keeps the
  // engine's.
  void SetDecimalComma(bool on);
  // After a failed evaluation the base buttons, "Format Negative" and its caption are disabled.
  void SetBaseButtonsEnabled(bool enabled);
  void SetFormatNegativeEnabled(bool enabled);
  // The normal look of the answer, as "Clear All" restores it.
  void RestoreNormalLook();
  bool FormatNegative() const;

 signals:
  // A base was chosen or "Format Negative" changed, by any means: the window redraws the view.
  void BaseChosen(engine::BaseView base);
  void FormatNegativeToggled();
  void CopyClicked();
  void PasteClicked();
  void AnswerDoubleClicked();
  // Any click inside the panel hands the focus back to the input area.
  void FocusReturned();

 protected:
  // Wider than its own width, the answer box takes the extra and what stands at its right
  // (the "Last Ans" caption, the copy and paste images) moves along.
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The base buttons are one radio group: one Tab stop, the selected button; the arrows select
  // the next or the previous one in reading order (B, O, D, H).
  void SetBaseTabStop();
  void StepBase(int step);
  void UpdateLook();
  void ApplyLook(bool failed);
  void UpdateToolTip();
  void ShowText(const QString& text);

  QButtonGroup* bases_;
  std::array<QToolButton*, 4> baseButtons_{};
  ResultBox* result_;
  QCheckBox* formatNegative_;
  toolkit::ClickLabel* formatNegativeLabel_;
  QLabel* degrees_ = nullptr;
  bool failed_ = false;
  QString errorText_;
  QString full_ = QStringLiteral("0");
  // What moves with the right edge, at its place in the display's own width.
  std::vector<std::pair<QWidget*, int>> rightSide_;
  engine::NumberFormat format_;
  AnswerGrouping grouping_;
  bool comma_ = false;
  // Whether the base button being clicked was the selected one already.
  bool pressedSelected_ = false;
};

}  // namespace ui
