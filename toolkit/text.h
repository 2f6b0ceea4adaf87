// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from the user (expressions, names, fetched text) shown where the toolkit would read markup
// or mnemonics.
#pragma once

#include <QString>

namespace toolkit {

// A menu or button caption that shows "&" instead of underlining the next letter.
QString EscapeMnemonic(const QString& text);

// Long texts are cut to this many characters in tooltips.
inline constexpr qsizetype MaxToolTipLength = 200;

// A tooltip that shows the text as it is: elided when long, escaped when it could read as markup.
QString PlainToolTip(const QString& text);

// A tooltip that shows the whole of a text of at most a few thousand characters, escaped as above;
// a run without spaces longer than `lineLength` (the digits of a long answer) goes on the next line.
QString WholeToolTip(const QString& text, qsizetype lineLength = 64);

}  // namespace toolkit
