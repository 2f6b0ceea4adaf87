// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's entry point for one line of input.
#pragma once

#include <string>

namespace engine {

std::string EvaluateLine(std::string text);
// The same into `result`, whose room is reused.
void EvaluateLine(std::string text, std::string& result);

}  // namespace engine
