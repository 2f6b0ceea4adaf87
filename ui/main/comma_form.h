// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal comma at the main window's edge: what the window shows and takes is in the comma
// form while the option is on; what it keeps, saves and hands to the engine is the language's own.
#pragma once

#include <QLocale>
#include <QString>

namespace ui {

// Whether `locale` writes numbers with a decimal comma: only then is the option offered, and only
// then does it act. The run's numbers are those of QLocale(), the system's (LC_ALL, LC_NUMERIC,
// LANG) unless QLocale::setDefault chose another, whatever language the texts are shown in.
bool DecimalCommaOffered(const QLocale& locale = {});

// A text of the language as the window shows it: engine::CommaForm while `comma` is on.
QString ShownForm(const QString& text, bool comma);
// What was typed or shown, as the language has it: engine::PointForm while `comma` is on. Each
// character becomes one, so positions in the text stay.
QString EngineForm(const QString& text, bool comma);

}  // namespace ui
