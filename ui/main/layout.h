// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window stacks its panels: widget-free arithmetic in twips.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace ui {

inline constexpr int PanelWidth = 4740;
inline constexpr int ExpressionListHeight = 1425;
inline constexpr int CalculatorHeight = 1380;
inline constexpr int InputPanelHeightWithQuickReference = 3360;
inline constexpr int InputPanelHeightWithoutQuickReference = 2530;
inline constexpr int StateStripHeight = 400;
// The window heights in StackPanels count a frame and title bar of this height; the client area,
// which is all the program sizes, is this much lower.
inline constexpr int FrameAndTitleHeight = 470;
inline constexpr int ClientWidth = PanelWidth;

struct PanelLayout {
  int expressionListTop;
  int expressionListHeight;
  int calculatorTop;
  int inputPanelTop;
  int formTop;
  int formHeight;
  int stateTop;
  int windowHeight;
  int clientHeight;
};

// How the window lays itself out on a resize: panels from top to bottom, the form around them, the
// state strip below. The expression list is `listExtra` taller than its own height while it is
// shown; everything under it moves down by as much. The calculator panel is `calculatorExtra`
// taller while it holds the programmer's line.
PanelLayout StackPanels(bool expressionListShown, bool inputPanelShown, int inputPanelHeight,
                        int listExtra = 0, int calculatorExtra = 0);

// The list's extra height (twips, whole pixels, never negative) that a client area of
// `clientPixels` leaves over the panels' own heights; nullopt while the list is hidden, since then
// nothing takes extra height and the user's choice stays as it was.
std::optional<int> ListExtraForClientHeight(bool expressionListShown, bool inputPanelShown,
                                            int inputPanelHeight, int clientPixels, int calculatorExtra = 0);

// A stored extra height as the window takes it: whole pixels, at least 0, and at most what a
// screen `screenPixels` high leaves over the panels' own heights.
int BoundListExtra(double storedTwips, bool inputPanelShown, int inputPanelHeight, int screenPixels,
                   int calculatorExtra = 0);

// Inside the panels that widen, what stands at their right edge; the rest keeps its place.
inline constexpr int InputLineWidth = 4335;
inline constexpr int EvaluateButtonLeft = 4395;

// The places that follow the window's width when it is `widthExtra` twips wider than its own:
// the expression list, the input line and the display take it all; the keypad, the control strip
// and the state strip's contents keep their size and place.
struct WidthLayout {
  int clientWidth;
  int widePanelWidth;  // the expression list panel, the calculator panel and the display
  int inputWidth;
  int evaluateLeft;
};
WidthLayout WidenPanels(int widthExtra);

// The extra width (twips, whole pixels, never negative) of a client area `clientPixels` wide.
int ListWidthExtraForClientWidth(int clientPixels);

// A stored extra width as the window takes it: whole pixels, at least 0, and at most what a
// screen `screenPixels` wide leaves over the window's own width.
int BoundListWidthExtra(double storedTwips, int screenPixels);

// Where a tool window first appears: beside the main window's frame, on its right where the screen
// has room and else on its left, `below` pixels down from its top, and always on the screen.
QPoint PlaceBeside(const QRect& mainFrame, const QSize& toolFrame, const QRect& screen, int below);

}  // namespace ui
