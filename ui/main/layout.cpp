#include "ui/main/layout.h"

namespace ui {

PanelLayout StackPanels(bool expressionListShown, bool inputPanelShown, int inputPanelHeight) {
  PanelLayout l{};
  l.expressionListTop = 8;
  l.calculatorTop =
      expressionListShown ? l.expressionListTop + ExpressionListHeight + 15 : l.expressionListTop;
  l.inputPanelTop = l.calculatorTop + CalculatorHeight;
  l.formHeight =
      inputPanelShown ? l.inputPanelTop + inputPanelHeight + 60 : l.calculatorTop + CalculatorHeight + 60;
  l.formTop = l.expressionListTop;
  l.windowHeight = l.formTop + l.formHeight + StateStripHeight + 520;
  l.stateTop = l.formTop + l.formHeight + 50;
  l.clientHeight = l.windowHeight - FrameAndTitleHeight;
  return l;
}

QPoint PlaceBeside(const QRect& mainFrame, const QSize& toolFrame, const QRect& screen, int below) {
  constexpr int gap = 8;
  int x = mainFrame.right() + 1 + gap;
  if (x + toolFrame.width() > screen.right() + 1) x = mainFrame.left() - gap - toolFrame.width();
  x = qBound(screen.left(), x, qMax(screen.left(), screen.right() + 1 - toolFrame.width()));
  const int y = qBound(screen.top(), mainFrame.top() + below,
                       qMax(screen.top(), screen.bottom() + 1 - toolFrame.height()));
  return {x, y};
}

}  // namespace ui
