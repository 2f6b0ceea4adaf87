// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fixed colours.
#pragma once

#include <QColor>

namespace ui {

inline const QColor ResultColour(255, 255, 192);          // the answer, &H00C0FFFF&
inline const QColor ErrorColour(255, 0, 0);               // an error text, &H000000FF&
inline const QColor FormatNegativeColour(192, 255, 255);  // "Format Negative", &H00FFFFC0&
inline const QColor LastAnswerColour(0, 255, 0);          // "Last Ans", &H0000FF00&
inline const QColor DisplayBackground(0, 0, 0);

// Font sizes of the answer: an error is shown smaller so that its message fits.
inline constexpr double ResultPoints = 12;
inline constexpr double ErrorPoints = 8;
inline constexpr double InitialResultPoints = 9.75;
// The smallest size the display shrinks a long answer or message to before it cuts it.
inline constexpr double MinimumAnswerPoints = 7;

}  // namespace ui
