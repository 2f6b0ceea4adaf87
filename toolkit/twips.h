// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' sizes and positions are written in twips (1/1440 inch, 15 to a pixel at 96 DPI);
// the widgets take logical pixels.
#pragma once

#include <QRect>
#include <cmath>

namespace toolkit {

inline constexpr int TwipsPerPixel = 15;

// Rounds one coordinate, half away from zero.
inline int TwipsToPixels(double twips) {
  return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

inline int PixelsToTwips(int pixels) {
  return pixels * TwipsPerPixel;
}

// Each edge is rounded on its own, so controls that touch in twips touch in pixels too.
inline QRect TwipsRect(int left, int top, int width, int height) {
  const int l = TwipsToPixels(left);
  const int t = TwipsToPixels(top);
  return QRect(l, t, TwipsToPixels(left + width) - l, TwipsToPixels(top + height) - t);
}

}  // namespace toolkit
