// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/display_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>

namespace ui {

namespace {

const QChar kEllipsis(0x2026);

bool Fits(const QFontMetricsF& metrics, const QString& text, int width) {
  return metrics.horizontalAdvance(text) <= width;
}

// The sign and base prefix, an ellipsis, and as many of the last characters as fit.
QString KeepEnd(const QFontMetricsF& metrics, const QString& text, int width) {
  static const QRegularExpression prefix(QStringLiteral("^-?(\\$[BbOoHh])?"));
  const qsizetype head = prefix.match(text).capturedLength();
  const QString start = text.left(head) + kEllipsis;
  // The longest tail that fits, found by halving: the width grows with the tail's length.
  qsizetype low = 0;
  qsizetype high = text.size() - head;
  while (low < high) {
    const qsizetype mid = (low + high + 1) / 2;
    if (Fits(metrics, start + text.right(mid), width))
      low = mid;
    else
      high = mid - 1;
  }
  return start + text.right(low);
}

}  // namespace

DisplayFit FitDisplayText(const QString& text, const QFont& font, int minimumPixels, int width,
                          TextKind kind) {
  DisplayFit fit{font, text};
  int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  while (!Fits(QFontMetricsF(fit.font), text, width) && pixels > minimumPixels) {
    --pixels;
    fit.font.setPixelSize(pixels);
  }
  const QFontMetricsF metrics(fit.font);
  if (Fits(metrics, text, width)) return fit;
  fit.shown = kind == TextKind::Number ? KeepEnd(metrics, text, width)
                                       : metrics.elidedText(text, Qt::ElideRight, width);
  return fit;
}

}  // namespace ui
