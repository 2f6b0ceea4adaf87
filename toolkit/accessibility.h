// SPDX-License-Identifier: GPL-3.0-or-later
// How assistive tools (screen readers) see controls whose Qt class would tell them something else.
#pragma once

class QString;
class QWidget;

namespace toolkit {

enum class AccessibleAs {
  // A window of its own: a frame, not a filler.
  Frame,
  // A checkable button that is one of an exclusive group: a radio button.
  RadioButton,
  // A ClickLabel showing a picture: a button with a Press action.
  PictureButton,
  // A push button that opens a pop-up menu: a button with the has-popup state.
  MenuButton,
  // A combo box named by what it holds, with the chosen entry as its value (Qt names one by its
  // entry on this desktop).
  NamedComboBox,
};

// Call before anything has asked for the control's accessible interface: right after making it,
// before SetControlName or a text (a change of name already makes and keeps the interface).
void PresentAs(QWidget* control, AccessibleAs as);

// Has screen readers read `text` once, wherever the focus is and without moving it: an
// announcement where Qt has them (6.8 and later), else a notification of `owner`'s that shows for
// an instant (screen readers speak a notification as it appears). Nothing while no assistive tool
// listens.
void Announce(QWidget* owner, const QString& text);

}  // namespace toolkit
