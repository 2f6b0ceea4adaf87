// SPDX-License-Identifier: GPL-3.0-or-later
// How an answer is shown: the notation and significant digits of a decimal answer, and where the
// digits of a shown answer fall into groups. Only the text shown changes, never a value.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Notation { Automatic = 0, Fixed = 1, Scientific = 2, Engineering = 3 };

inline constexpr int kMaxShownDigits = 15;

struct NumberFormat {
  Notation notation = Notation::Automatic;
  int digits = kMaxShownDigits;  // significant digits shown, 1 .. 15

  // The engine's own texts: automatic notation at 15 digits.
  bool IsPlain() const { return notation == Notation::Automatic && digits >= kMaxShownDigits; }
  bool operator==(const NumberFormat&) const = default;
};

// A decimal number text (at most 15 significant digits, as the engine writes them) in the given
// format. Automatic notation writes an exponent below 1E-4 and from 10^digits on, as the engine
// does at 15; fixed never; scientific always; engineering always, a multiple of three. Digits
// beyond `digits` are rounded half away from zero and trailing zeros dropped. "Inf", "-Inf",
// error texts and base texts come back unchanged, and so does everything in the plain format.
std::string FormatNumberText(std::string_view text, const NumberFormat& format);

// The offsets of a shown answer before which a gap is drawn: its whole-number digits (the
// digits after a "$B", "$O" or "$H" prefix) in groups of `groupSize` counted from the right.
// None for a group size below 1.
std::vector<std::size_t> DigitGroupBreaks(std::string_view shown, int groupSize);

}  // namespace engine
