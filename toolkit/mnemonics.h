// SPDX-License-Identifier: GPL-3.0-or-later
// Alt+letter keys for a window's captioned controls, as an '&' in each caption would give them,
// with every caption's text left as it is.
#pragma once

#include <QChar>

class QWidget;

namespace toolkit {

// Gives each control of `window` that the keyboard reaches and that has a caption (a button, or a
// caption with a field the keyboard reaches as its buddy) a letter of its caption no other control of the
// window has: Alt+letter clicks the button (toggles a check box) and gives it the focus, or gives the
// caption's field the focus. Controls that already have a letter keep it; call again after adding
// controls.
void GiveMnemonics(QWidget* window);

// The letter a control was given, lower case; a null QChar when it has none.
QChar Mnemonic(const QWidget* control);

}  // namespace toolkit
