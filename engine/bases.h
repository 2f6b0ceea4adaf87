// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in bases 2, 8 and 16: "$b", "$o" and "$h" literals, and values written in a base.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string ParseBaseLiteral(std::string_view text);
std::string BaseTextToDecimal(std::string_view digits, int base);
int DigitValue(char ch, int base);
std::string FormatInBase(double value, int base, int fractionDigits);
std::string DigitChar(int n);

}  // namespace engine
