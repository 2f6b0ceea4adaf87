// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's variables as the kept session needs them: exact values out, values back in. The
// one place the session reaches the engine.
#pragma once

#include <vector>

#include "shell/session_file.h"
#include "ui/names/variable_list.h"

namespace shell {

// In creation order.
std::vector<session::Variable> EngineVariables();
// A new name is added, a known one takes the value; names beyond what the engine's table holds
// are left out.
void SetEngineVariables(const std::vector<session::Variable>& variables);
// The rows the variable window shows for the engine's variables, as after an evaluation.
names::VariableRows EngineVariableRows();

}  // namespace shell
