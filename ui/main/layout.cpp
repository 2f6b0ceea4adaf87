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

}  // namespace ui
