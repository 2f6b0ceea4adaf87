// SPDX-License-Identifier: GPL-3.0-or-later
// Alt+letter keys for a window's captioned controls: an '&' before a letter of each caption, which
// the toolkit underlines and leaves out of the accessible name.
#pragma once

#include <QChar>
#include <QString>

class QWidget;

namespace toolkit {

// The caption as a person reads it: the '&' that marks its letter taken out and "&&" read as "&",
// as the toolkit draws it and names it to assistive tools.
QString PlainCaption(const QString& text);

// The letter an '&' marks in `text`, lower case; a null QChar when none is marked.
QChar MarkedLetter(const QString& text);

// `text` (a caption without a marked letter) with `letter` marked: the letter where it starts a
// word, else where it first appears, else "(&X)" after the words and before a trailing "...", "…"
// or ":" (how captions in scripts without Latin letters carry theirs).
QString MarkLetter(const QString& text, QChar letter);

// Gives each control of `window` that the keyboard reaches and that has a caption (a button, or a
// caption with a field the keyboard reaches as its buddy) a letter no other control of the window
// has, marked in its caption: Alt+letter in the window clicks the button (toggles a check box), or
// gives the caption's field the focus (clicks it, a check box). A caption that marks a letter
// already (written so, or translated so) keeps it; one with no Latin letter gets "(&X)" where the
// control has room for it, and none where it would be cut off. Call again after adding controls.
// The window's marks act only in it, never from another window.
void GiveMnemonics(QWidget* window);

// The letter a control's caption marks, lower case; a null QChar when it has none.
QChar Mnemonic(const QWidget* control);

}  // namespace toolkit
