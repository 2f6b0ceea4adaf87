// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace toolkit {

// Relative luminance of an sRGB colour, as contrast guidelines define it. The linear value of each
// of the 256 channel values is worked out once: pictures are measured pixel by pixel at start-up.
double Luminance(QRgb c) {
  static const std::array<double, 256> linear = [] {
    std::array<double, 256> values{};
    for (std::size_t channel = 0; channel < values.size(); ++channel) {
      const double v = static_cast<double>(channel) / 255.0;
      values[channel] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return values;
  }();
  return 0.2126 * linear[static_cast<std::size_t>(qRed(c))] +
         0.7152 * linear[static_cast<std::size_t>(qGreen(c))] +
         0.0722 * linear[static_cast<std::size_t>(qBlue(c))];
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a.rgb());
  const double lb = Luminance(b.rgb());
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace toolkit
