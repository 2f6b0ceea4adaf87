// SPDX-License-Identifier: GPL-3.0-or-later
// The five panel toggles of the control strip, in their order from the left (chkOpt_0 to _4).
#pragma once

#include <cstddef>

namespace ui {

enum class PanelOption { ExpressionList, VariableList, FunctionManager, InputPanel, StayOnTop };
inline constexpr std::size_t kPanelOptionCount = 5;

constexpr std::size_t IndexOf(PanelOption option) {
  return static_cast<std::size_t>(option);
}

}  // namespace ui
