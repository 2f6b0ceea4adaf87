// SPDX-License-Identifier: GPL-3.0-or-later
// The windows are laid out for two faces, a sans serif and a serif (Face); these are the installed
// families that stand in for them, sized in pixels so that captions keep their size whatever the
// screen's DPI.
#pragma once

#include <QFont>
#include <QStringList>

namespace toolkit {

enum class Face {
  SansSerif,  // "MS Sans Serif"
  Serif,      // "Times New Roman"
};

// The installed family that stands in for the face: the first of Liberation, the classic face
// itself and DejaVu that is there (all three when none is).
QStringList ClassicFamilies(Face face);

// The font of `points` at 96 dots per inch.
QFont ClassicFont(Face face, double points, bool bold = false);

// The font of every control that sets none of its own: "MS Sans Serif" 8.
QFont DefaultControlFont();

}  // namespace toolkit
