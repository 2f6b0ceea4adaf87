// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's number texts: at most 15 significant digits, "." as the decimal point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string NumberToText(double value);
// The same into `text`, whose room is reused.
void NumberToText(double value, std::string& text);

// Reads a number text: optional surrounding spaces, an optional sign, digits with at most one
// ".", an optional exponent. Throws RuntimeFailure for text it cannot read (an overflow for a
// magnitude beyond the double range).
double TextToNumber(std::string_view text);

// Digits with at most one "." and at most this many digits in all: the digits as a whole number
// and the power of ten are then both exact doubles, so their quotient is the correctly rounded
// value, as from any full decimal reader.
inline constexpr int kShortDecimalDigits = 15;
// The value of `digits`, a whole number of 1 to kShortDecimalDigits digits, of which `fraction`
// come after the point (-1: there is none).
inline double ShortDecimalValue(std::uint64_t digits, int fraction) {
  static constexpr double kPowers[kShortDecimalDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  return static_cast<double>(digits) / kPowers[fraction < 0 ? 0 : fraction];
}

// Whether the text has the form TextToNumber reads (its magnitude may still overflow).
bool IsNumberText(std::string_view text);

// The value rounded to `digits` decimal places, ties to the even neighbour. Ties are judged on
// the 15-digit text, the form in which the engine shows and reads numbers.
double RoundToDigits(double value, int digits);

// Applies AutoRoundDigits when it is 0..22.
double AutoRound(double value);

}  // namespace engine
