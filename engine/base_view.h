// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the result display in its chosen base, shared by the window and the command line.
#pragma once

#include <string>

namespace engine {

enum class BaseView { Binary = 0, Decimal = 1, Octal = 2, Hexadecimal = 3 };

// The display text for the last value and result text. A failed conversion reports code 11
// through the engine and leaves the sign and prefix alone.
std::string BaseViewText(double lastValue, const std::string& lastResultText, BaseView view,
                         bool formatNegative);

// The text that puts the answer into an expression: evaluated, it gives the answer again. That
// is the shown text, but a two's-complement pattern is written with its sign and an answer that
// is no whole number, which the base views round, in decimal.
std::string AnswerInsertText(double lastValue, const std::string& lastResultText, BaseView view,
                             bool formatNegative);

}  // namespace engine
