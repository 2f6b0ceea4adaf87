// SPDX-License-Identifier: GPL-3.0-or-later
// What the first screen does not show waits until it has been painted, or until 500 ms after the
// start for a window that is not painted (started minimised, on another desktop). These are the
// parts, in the order they are made then; each line says what makes it sooner.
#pragma once

#include <cstddef>

#include "toolkit/start_plan.h"

namespace ui {

enum class StartPart {
  // The entries of every menu (the function and constant catalogues included). Sooner: a menu
  // about to show, the tray icon (the main menu is its context menu), a tool window's toggle (its
  // entry in the main menu is checked).
  Menus,
  // The function keys' tool tips, looked up in the catalogue. Sooner, for one key alone: its own
  // first tool tip (InputPanel keeps the keys still without one).
  KeyToolTips,
  // The window icon converted for the window system. Sooner: a tool window shown, which takes it.
  WindowIcon,
  // The variable window and the custom function manager. Sooner: a command that reaches one (its
  // panel toggle or main menu entry, "Clear Variables List", the custom functions button).
  ToolWindows,
  // The tray icon and the online services. Sooner: the first input to any window, a command for
  // the services that comes without input (from the accessibility bus), the first close to the
  // tray.
  Services,
};
inline constexpr std::size_t kStartPartCount = 5;
static_assert(static_cast<std::size_t>(StartPart::Services) + 1 == kStartPartCount);

using StartPlan = toolkit::StartPlan<StartPart, kStartPartCount>;

}  // namespace ui
