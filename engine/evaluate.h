// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's entry point for one line of input.
#pragma once

#include <string>

namespace engine {

std::string EvaluateLine(std::string text);
// The same into `result`, whose room is reused. `text` is worked on in place and holds nothing of
// use afterwards, but keeps its room for the caller.
void EvaluateLine(std::string& text, std::string& result);

}  // namespace engine
