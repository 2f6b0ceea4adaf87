// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the quick reference box: what was inserted last, and what it does, in the
// language of the texts.
#pragma once

#include <QString>
#include <QStringView>

namespace ui {

inline constexpr char CrLf[] = "\r\n";

// The description of a trimmed token as InsertToken shows it; empty for tokens it does not know.
QString TokenDescription(QStringView trimmedToken);

// "Insert Object:" + the trimmed token + CR LF + its description.
QString InsertObjectText(const QString& token);
// "Insert Object:" + text + CR LF + a description of the caller's own.
QString InsertObjectText(const QString& text, const QString& description);

// The box's text before anything was inserted, and the descriptions of what the keypad's function
// keys, the expression list and the answer insert.
QString QuickReferenceStart();
QString BuiltInFunctionsDescription();
QString ExpressionListItemDescription();
QString LastAnswerDescription();

}  // namespace ui
