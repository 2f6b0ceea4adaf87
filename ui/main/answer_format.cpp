// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/answer_format.h"

namespace ui {

QString ShownAnswer(const QString& text, const engine::NumberFormat& format) {
  if (format.IsPlain()) return text;
  return QString::fromStdString(engine::FormatNumberText(text.toStdString(), format));
}

QString AnswerColumnDelegate::displayText(const QVariant& value, const QLocale& locale) const {
  if (format_.IsPlain()) return QStyledItemDelegate::displayText(value, locale);
  return ShownAnswer(value.toString(), format_);
}

}  // namespace ui
