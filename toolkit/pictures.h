// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pictures, drawn so that they show on the desktop's palette, dark themes included.
#pragma once

#include <QIcon>
#include <QString>
#include <initializer_list>

class QLabel;

namespace toolkit {

// One of the program's pictures, from its ":/pictures/NAME-WIDTHxHEIGHT.png" files; a null icon
// when there are none.
QIcon Picture(const QString& name);
// The same picture in only the drawn sizes of the given widths (all of them when none are given).
QIcon Picture(const QString& name, std::initializer_list<int> widths);

// Shows the picture on a label at the label's size, drawn again whenever the palette changes (a
// desktop switching to its dark theme), as a button's icon is.
void ShowPicture(QLabel* label, const QString& name);

}  // namespace toolkit
