// SPDX-License-Identifier: GPL-3.0-or-later
// Answers in the chosen notation and digits where they are shown: the expression list's Result
// column and the "Ans" captions. What the lists keep, save and insert stays the full answer.
#pragma once

#include <QString>
#include <QStyledItemDelegate>

#include "engine/number_format.h"

namespace ui {

// A decimal answer as the format shows it; any other text (a base view, an error) as it is.
QString ShownAnswer(const QString& text, const engine::NumberFormat& format);
// An expression list row's result in the comma form while `comma` is on; the message of a failed
// row ("Error: ...") as it is.
QString ShownResult(const QString& text, bool comma);

// Draws a column's texts of the language in the comma form while the decimal comma is on; the
// model's texts stay as they are.
class CommaFormDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void SetDecimalComma(bool on) { comma_ = on; }
  QString displayText(const QVariant& value, const QLocale& locale) const override;

 protected:
  bool comma_ = false;
};

// Draws a column's answers in the format, and in the comma form while it is on; the messages of
// failed rows ("Error: ...") as they are.
class AnswerColumnDelegate : public CommaFormDelegate {
  Q_OBJECT

 public:
  using CommaFormDelegate::CommaFormDelegate;

  void SetNumberFormat(const engine::NumberFormat& format) { format_ = format; }
  QString displayText(const QVariant& value, const QLocale& locale) const override;

 private:
  engine::NumberFormat format_;
};

}  // namespace ui
