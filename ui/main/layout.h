// How the main window stacks its panels: widget-free arithmetic in twips.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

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
  int calculatorTop;
  int inputPanelTop;
  int formTop;
  int formHeight;
  int stateTop;
  int windowHeight;
  int clientHeight;
};

// Stacks the shown panels from top to bottom, puts the form around them and the state strip below.
PanelLayout StackPanels(bool expressionListShown, bool inputPanelShown, int inputPanelHeight);

// Where a tool window first appears: beside the main window's frame, on its right where the screen
// has room and else on its left, `below` pixels down from its top, and always on the screen.
QPoint PlaceBeside(const QRect& mainFrame, const QSize& toolFrame, const QRect& screen, int below);

}  // namespace ui
