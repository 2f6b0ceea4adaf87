// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/layout.h"

#include <algorithm>
#include <cmath>

#include "toolkit/twips.h"

namespace ui {

namespace {

// A stored extra size in twips as whole pixels, between 0 and `roomPixels`.
int BoundExtra(double storedTwips, int roomPixels) {
  // A screen smaller than the panels gives a negative room, which counts as none.
  const int room = std::max(0, roomPixels);
  // NaN and negatives are no extra size; the comparison keeps a huge value from overflowing.
  if (!(storedTwips > 0)) return 0;
  // Rounds down, so a part of a pixel is dropped and the result is a whole number of pixels again
  // in twips.
  const double pixels = std::floor(storedTwips / toolkit::TwipsPerPixel);
  return toolkit::PixelsToTwips(pixels >= room ? room : static_cast<int>(pixels));
}

}  // namespace

// With both panels shown, an input panel of 3360 and no extras: the calculator starts at 8 + 1425
// + 15 = 1448, the input panel at 2828, the form is 6248 high, the state strip stands at 6306 and
// the client area is 7176 - 470 = 6706.
PanelLayout StackPanels(bool expressionListShown, bool inputPanelShown, int inputPanelHeight, int listExtra,
                        int calculatorExtra) {
  PanelLayout l{};
  l.expressionListTop = 8;
  l.expressionListHeight = ExpressionListHeight + (expressionListShown ? std::max(0, listExtra) : 0);
  // A hidden list gives up its place, so the calculator moves up from 1448 to 8.
  l.calculatorTop =
      expressionListShown ? l.expressionListTop + l.expressionListHeight + 15 : l.expressionListTop;
  const int calculatorHeight = CalculatorHeight + std::max(0, calculatorExtra);
  l.inputPanelTop = l.calculatorTop + calculatorHeight;
  l.formHeight =
      inputPanelShown ? l.inputPanelTop + inputPanelHeight + 60 : l.calculatorTop + calculatorHeight + 60;
  l.formTop = l.expressionListTop;
  l.windowHeight = l.formTop + l.formHeight + StateStripHeight + 520;
  l.stateTop = l.formTop + l.formHeight + 50;
  l.clientHeight = l.windowHeight - FrameAndTitleHeight;
  return l;
}

std::optional<int> ListExtraForClientHeight(bool expressionListShown, bool inputPanelShown,
                                            int inputPanelHeight, int clientPixels, int calculatorExtra) {
  if (!expressionListShown) return std::nullopt;
  // The height with no list extra; what the client area has above it belongs to the list. Without
  // calculatorExtra here the programmer's line would be counted as list height.
  const int own = toolkit::TwipsToPixels(
      StackPanels(true, inputPanelShown, inputPanelHeight, 0, calculatorExtra).clientHeight);
  return toolkit::PixelsToTwips(std::max(0, clientPixels - own));
}

int BoundListExtra(double storedTwips, bool inputPanelShown, int inputPanelHeight, int screenPixels,
                   int calculatorExtra) {
  // Counts the list as shown even while it is hidden, so the height is already bounded when the
  // list comes back.
  const int own = toolkit::TwipsToPixels(
      StackPanels(true, inputPanelShown, inputPanelHeight, 0, calculatorExtra).clientHeight);
  return BoundExtra(storedTwips, screenPixels - own);
}

WidthLayout WidenPanels(int widthExtra) {
  const int extra = std::max(0, widthExtra);
  return {ClientWidth + extra, PanelWidth + extra, InputLineWidth + extra, EvaluateButtonLeft + extra};
}

int ListWidthExtraForClientWidth(int clientPixels) {
  return toolkit::PixelsToTwips(std::max(0, clientPixels - toolkit::TwipsToPixels(ClientWidth)));
}

int BoundListWidthExtra(double storedTwips, int screenPixels) {
  return BoundExtra(storedTwips, screenPixels - toolkit::TwipsToPixels(ClientWidth));
}

QPoint PlaceBeside(const QRect& mainFrame, const QSize& toolFrame, const QRect& screen, int below) {
  constexpr int gap = 8;
  // QRect::right() is the last pixel inside, hence the + 1: a frame at 100 that is 300 wide ends
  // at 399, and the tool window starts at 408.
  int x = mainFrame.right() + 1 + gap;
  if (x + toolFrame.width() > screen.right() + 1) x = mainFrame.left() - gap - toolFrame.width();
  // The inner qMax keeps the upper bound from falling below the lower one when the tool window is
  // wider than the screen; its left edge then stays visible.
  x = qBound(screen.left(), x, qMax(screen.left(), screen.right() + 1 - toolFrame.width()));
  const int y = qBound(screen.top(), mainFrame.top() + below,
                       qMax(screen.top(), screen.bottom() + 1 - toolFrame.height()));
  return {x, y};
}

}  // namespace ui
