// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace toolkit {

namespace {

// Whether `family` is among the installed ones, which name a family that several foundries make
// "Family [Foundry]".
bool Installed(const QStringList& installed, const QString& family) {
  for (const QString& name : installed) {
    const qsizetype foundry = name.indexOf(QLatin1String(" ["));
    if (QStringView(name).left(foundry < 0 ? name.size() : foundry).compare(family, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

// The first of `candidates` that is installed, alone; all of them when none is. Qt finds the
// fallbacks of every family after the first each time it loads a face (a fontconfig sort, as
// much work again as the face itself), where one family gets them only for a missing character.
QStringList FirstInstalled(const QStringList& candidates) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : candidates) {
    if (Installed(installed, family)) return {family};
  }
  return candidates;
}

}  // namespace

QStringList ClassicFamilies(Face face) {
  // Liberation has the metrics of Arial and Times New Roman; DejaVu is there on every Debian.
  // Looked up once: the faces the windows show do not change while they run.
  if (face == Face::Serif) {
    static const QStringList serif =
        FirstInstalled({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                        QStringLiteral("DejaVu Serif")});
    return serif;
  }
  static const QStringList sans = FirstInstalled(
      {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  return sans;
}

QFont ClassicFont(Face face, double points, bool bold) {
  QFont font;
  font.setFamilies(ClassicFamilies(face));
  font.setStyleHint(face == Face::Serif ? QFont::Serif : QFont::SansSerif);
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

QFont DefaultControlFont() {
  return ClassicFont(Face::SansSerif, 8);
}

}  // namespace toolkit
