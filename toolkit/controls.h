// SPDX-License-Identifier: GPL-3.0-or-later
// Naming the controls (object and accessible names) and placing them in twips.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QToolButton>
#include <array>
#include <optional>

class QEvent;
class QFrame;
class QPushButton;
class QWidget;

namespace toolkit {

// Gives a control its object name (tests and the accessibility bus find it by that) and a readable
// accessible name: its caption or its tooltip.
void SetControlName(QWidget* control, const QString& objectName, const QString& accessibleName);

// A push button named after its caption, with the tooltip when one is given, placed in twips.
QPushButton* CaptionButton(QWidget* parent, const QString& objectName, const QString& caption,
                           const QString& toolTip, int left, int top, int width, int height);

// Two tool buttons in one place, NAME_0 hiding a part and NAME_1 showing it; only the one that
// changes the part is shown (ShowHideState). The caller connects their clicks.
struct ButtonFace {
  QString toolTip;  // in the user's language; also the button's accessible name
  const char* picture;
};
using ShowHideButtons = std::array<QToolButton*, 2>;
ShowHideButtons ShowHidePair(QWidget* parent, const QString& name, ButtonFace hide, ButtonFace show, int left,
                             int top, int width, int height);
// The part is shown: the hiding button is offered, else the showing one.
void ShowHideState(const ShowHideButtons& buttons, bool shown);

// Gives a control's colour `role` one colour whether the window is active or not; a disabled
// control shows `disabled` where one is given, else the same colour.
void SetColour(QWidget* control, QPalette::ColorRole role, const QColor& colour,
               const std::optional<QColor>& disabled = std::nullopt);

// For a window's event(): takes a plain Escape before a shortcut of the window that owns it can,
// so it reaches the window's own keyPressEvent. True when it took it.
bool KeepEscape(QEvent* event);

// Places a control at a rectangle given in twips.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);

// A sunken frame that only draws a background behind a group of buttons, placed in twips.
QFrame* SunkenPanel(QWidget* parent, const QString& name, const QString& accessibleName, int left, int top,
                    int width, int height);

// A tool button whose pressed (checked) state shows on every palette: a frame in the highlight
// colour, or in the text colour where the highlight would not stand out from the face.
class ToggleButton : public QToolButton {
  Q_OBJECT

 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace toolkit
