// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that every window passes: captions that fit their controls, and controls that keep clear
// of their siblings, with the installed fonts at any scale.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace gui_testing {

// What a control shows as its caption: a button's or label's text as it reads (without the '&' that
// marks its letter), a box's title or text.
QString Caption(QWidget* w);
// A control of ours, as opposed to a container.
bool IsControl(QWidget* w);
// Widgets of ours below `root`: named, and not the toolkit's own inner parts or pop-up windows.
QList<QWidget*> NamedWidgets(QWidget* root);
// Every control of the window (named or not, but none of the toolkit's inner parts nor of another
// window), shown or hidden.
QList<QWidget*> WindowControls(QWidget* window);
// The control's object name; for one without a name, the path from its nearest named ancestor,
// ending in its class and caption ("pBox/QLabel "Function Name:"").
QString ControlPath(QWidget* w);
// The room a control gives its caption: a button's contents, what a check box's box leaves.
QRect CaptionRoom(QWidget* w);
// Why a caption does not fit its control, or an empty text when it does.
QString CaptionProblem(QWidget* w);
// Every visible control of the window whose caption does not fit.
QStringList CaptionProblems(QWidget* window);
// The main window's frames that stand behind their groups of keys by design.
const QStringList& MainWindowBackgrounds();
// Named siblings that overlap or leave their parent, among the visible widgets of the window;
// `backgrounds` stand behind their groups by design.
QStringList OverlapProblems(QWidget* window, const QStringList& backgrounds = {});

// Named widgets of the window (the window too) whose accessible name is an object name rather than
// words: an underscore, or a small letter followed by a capital ("pBoxForm", "PanelFun"), unless
// the window shows that very text as a caption or tooltip.
QStringList UnreadableNames(QWidget* window);

}  // namespace gui_testing
