// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where the main window meets the variable window and the custom function manager.
#pragma once

namespace ui {
class MainWindow;
}

namespace names {
class CustomFunctionManager;
class VariableListWindow;
}  // namespace names

namespace shell {

// Lets chkOpt(1) and (2) and the main menu show and hide the two windows, refills the variable
// list after each evaluation, clears it for "Clear Variables List" and "Clear All", pops up the
// function menu from "Custom Functions", inserts what either window asks for (bringing the main
// window forward) and unticks a window's box when it closes itself.
void AttachToolWindows(ui::MainWindow& main, names::VariableListWindow& variables,
                       names::CustomFunctionManager& manager);

}  // namespace shell
