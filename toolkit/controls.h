// Naming the controls (object and accessible names) and placing them in twips.
#pragma once

#include <QIcon>
#include <QString>

class QFrame;
class QWidget;

namespace toolkit {

// Gives a control its table name (tests and the accessibility bus find it by that) and a readable
// accessible name: its caption or its tooltip.
void SetControlName(QWidget* control, const QString& objectName, const QString& accessibleName);

// Places a control at a rectangle given in twips.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);

// A sunken frame that only draws a background behind a group of buttons, placed in twips.
QFrame* SunkenPanel(QWidget* parent, const QString& name, int left, int top, int width, int height);

// One of the program's pictures, from its ":/pictures/NAME-WIDTHxHEIGHT.png" files; a null icon
// when there are none.
QIcon Picture(const QString& name);

}  // namespace toolkit
