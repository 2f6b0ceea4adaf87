// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/answer_format.h"

#include <QCoreApplication>

#include "ui/main/comma_form.h"

namespace ui {

QString ShownAnswer(const QString& text, const engine::NumberFormat& format) {
  if (format.IsPlain()) return text;
  return QString::fromStdString(engine::FormatNumberText(text.toStdString(), format));
}

QString ShownResult(const QString& text, bool comma) {
  // A failed row shows "Error:" and the message, as kept or in the language of the texts; a
  // message has no number to write with a decimal comma.
  const QString shownPrefix =
      QCoreApplication::translate("EngineMessages", "Error:%1").section(QLatin1String("%1"), 0, 0);
  if (text.startsWith(QLatin1String("Error:")) || (!shownPrefix.isEmpty() && text.startsWith(shownPrefix)))
    return text;
  return ShownForm(text, comma);
}

QString CommaFormDelegate::displayText(const QVariant& value, const QLocale& locale) const {
  if (!comma_) return QStyledItemDelegate::displayText(value, locale);
  return ShownForm(value.toString(), true);
}

QString AnswerColumnDelegate::displayText(const QVariant& value, const QLocale& locale) const {
  if (format_.IsPlain() && !comma_) return CommaFormDelegate::displayText(value, locale);
  return ShownResult(ShownAnswer(value.toString(), format_), comma_);
}

}  // namespace ui
