// SPDX-License-Identifier: GPL-3.0-or-later
// How far two colours stand apart, as contrast guidelines measure it.
#pragma once

#include <QColor>

namespace toolkit {

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double Luminance(QRgb c);
// The contrast ratio of two colours, 1 (the same) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

}  // namespace toolkit
