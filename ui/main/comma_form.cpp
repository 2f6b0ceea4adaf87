// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/comma_form.h"

#include "engine/decimal_comma.h"

namespace ui {

// Converts texts between the window's comma form and the engine's point form by way of UTF-8, and
// passes them through untouched while the option is off.
bool DecimalCommaOffered(const QLocale& locale) {
  return locale.decimalPoint() == QLatin1String(",");
}

QString ShownForm(const QString& text, bool comma) {
  return comma ? QString::fromStdString(engine::CommaForm(text.toStdString())) : text;
}

QString EngineForm(const QString& text, bool comma) {
  return comma ? QString::fromStdString(engine::PointForm(text.toStdString())) : text;
}

}  // namespace ui
