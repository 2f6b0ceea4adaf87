// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's error box, for the calculator made at start-up.
#pragma once

#include "engine/calculator.h"

namespace shell {

// Shows an error (title, text) as an application-modal notice over the active window.
engine::ErrorBoxHook EngineErrorBox();

}  // namespace shell
