// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's switches: the five panel toggles of the control strip, in their order from
// the left (chkOpt_0 to _4), and whether a part is shown.
#pragma once

#include <cstddef>

namespace ui {

enum class PanelOption { ExpressionList, VariableList, FunctionManager, InputPanel, StayOnTop };
inline constexpr std::size_t kPanelOptionCount = 5;

constexpr std::size_t IndexOf(PanelOption option) {
  return static_cast<std::size_t>(option);
}

// The window itself (shown or meant to be hidden) and the quick reference; cmdLedBtn_0 hides the
// quick reference and cmdLedBtn_1 shows it.
enum class Visibility { Hidden, Shown };

}  // namespace ui
