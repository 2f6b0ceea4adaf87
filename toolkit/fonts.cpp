// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/fonts.h"

#include <QStringList>
#include <cmath>

namespace toolkit {

QFont ClassicFont(Face face, double points, bool bold) {
  QFont font;
  // Liberation has the metrics of Arial and Times New Roman; DejaVu is there on every Debian.
  font.setFamilies(face == Face::Serif
                       ? QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                                     QStringLiteral("DejaVu Serif")}
                       : QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                     QStringLiteral("DejaVu Sans")});
  font.setStyleHint(face == Face::Serif ? QFont::Serif : QFont::SansSerif);
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

QFont DefaultControlFont() {
  return ClassicFont(Face::SansSerif, 8);
}

}  // namespace toolkit
