// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in bases 2, 8 and 16: "$b", "$o" and "$h" literals, and values written in a base.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string ParseBaseLiteral(std::string_view text);
std::string BaseTextToDecimal(std::string_view digits, int base);
int DigitValue(char ch, int base);
std::string FormatInBase(double value, int base, int fractionDigits);
std::string DigitChar(int n);

// The 32 bits the bitwise words work on: the value rounded half to even, from -2^31 to 2^32 - 1,
// where 2^31 .. 2^32 - 1 are the patterns the two's-complement views write for negative values.
// Anything beyond is an overflow.
std::int32_t BitPattern(double x);
// The same pattern, unsigned, or none for a value beyond the range.
std::optional<std::uint32_t> BitPatternOf(double x);

}  // namespace engine
