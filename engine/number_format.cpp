// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_format.h"

#include <algorithm>

namespace engine {

namespace {

// A decimal text as its significant digits d1 d2 ... and the power of ten of d1.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros; empty for zero
  // For zero this holds no meaningful power, so callers test `digits` for empty first.
  int exponent = 0;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Appends to `d`, which must come in fresh and may be half filled when false is returned. Texts
// such as "Inf" or "$H1F" fail here, which is how FormatNumberText comes to hand them back
// unchanged.
bool ReadDecimal(std::string_view t, Decimal& d) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) d.negative = t[i++] == '-';
  int wholeDigits = 0;
  bool point = false, anyDigit = false;
  int leadingZeros = 0;  // zeros before the first significant digit, after the point
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '.') {
      if (point) return false;
      point = true;
    } else if (IsDigit(c)) {
      anyDigit = true;
      // Zeros ahead of the first significant digit are not stored, so a text of zeros alone leaves
      // `digits` empty.
      if (d.digits.empty() && c == '0') {
        if (point) ++leadingZeros;
        continue;
      }
      d.digits += c;
      if (!point) ++wholeDigits;
    } else {
      break;
    }
  }
  if (!anyDigit) return false;
  int exponent = 0;
  if (i < t.size()) {
    if (t[i] != 'E' && t[i] != 'e') return false;
    ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    const std::size_t start = i;
    for (; i < t.size() && IsDigit(t[i]); ++i) {
      // Once 100000 is reached further digits are read but ignored, which keeps a long exponent
      // from overflowing the int.
      if (exponent < 100000) exponent = exponent * 10 + (t[i] - '0');
    }
    // An exponent mark needs at least one digit, and nothing may follow the digits.
    if (i == start || i != t.size()) return false;
    if (negative) exponent = -exponent;
  }
  // "123.4" has three whole digits and gives 2; "0.05" has one zero after the point and gives -2.
  d.exponent = (wholeDigits > 0 ? wholeDigits - 1 : -leadingZeros - 1) + exponent;
  return true;
}

// Keeps `count` significant digits, rounding half away from zero, and drops trailing zeros.
void RoundDigits(Decimal& d, int count) {
  const auto keep = static_cast<std::size_t>(std::max(count, 1));
  if (d.digits.size() > keep) {
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
      // The carry runs left through the nines. If all are nines, as when 9996 is cut to three
      // digits, "999" becomes "100" and the exponent rises by one.
      std::size_t i = keep;
      while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
      if (i == 0) {
        d.digits.insert(d.digits.begin(), '1');
        d.digits.pop_back();
        ++d.exponent;
      } else {
        ++d.digits[i - 1];
      }
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// `whole` digits before the point, the rest after it, zeros filling in where digits run out.
void AppendMantissa(std::string& out, const std::string& digits, int whole) {
  // With exponent -3, `whole` is -2 and "12" becomes "0.0012".
  if (whole <= 0) {
    out.append("0.").append(static_cast<std::size_t>(-whole), '0').append(digits);
    return;
  }
  const auto w = static_cast<std::size_t>(whole);
  out.append(digits, 0, std::min(w, digits.size()));
  if (digits.size() < w) out.append(w - digits.size(), '0');
  if (digits.size() > w) out.append(".").append(digits, w, std::string::npos);
}

// The exponent has at least two digits, as in "E+05".
void AppendExponent(std::string& out, int exponent) {
  out += exponent < 0 ? "E-" : "E+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
}

}  // namespace

std::string FormatNumberText(std::string_view text, const NumberFormat& format) {
  if (format.IsPlain()) return std::string(text);
  Decimal d;
  if (!ReadDecimal(text, d)) return std::string(text);
  const int digits = std::clamp(format.digits, 1, kMaxShownDigits);
  RoundDigits(d, digits);
  // Zero has no first digit to place, so it is "0" in each notation, without sign or exponent.
  if (d.digits.empty()) return "0";
  std::string out;
  out.reserve(32);
  if (d.negative) out += '-';
  Notation notation = format.notation;
  if (notation == Notation::Automatic) {
    // Tested after rounding, since a carry can move the exponent: 999.9 at three digits becomes 1
    // with exponent 3 and shows as "1E+03".
    notation = d.exponent < -4 || d.exponent >= digits ? Notation::Scientific : Notation::Fixed;
  }
  switch (notation) {
    case Notation::Fixed:
    case Notation::Automatic:
      AppendMantissa(out, d.digits, d.exponent + 1);
      break;
    case Notation::Scientific:
      AppendMantissa(out, d.digits, 1);
      AppendExponent(out, d.exponent);
      break;
    case Notation::Engineering: {
      // The remainder of a negative exponent is negative in C++, hence the added 3. For 1.2E-4 the
      // shift is 2, giving "120E-06".
      const int shift = ((d.exponent % 3) + 3) % 3;
      AppendMantissa(out, d.digits, shift + 1);
      AppendExponent(out, d.exponent - shift);
      break;
    }
  }
  return out;
}

std::vector<std::size_t> DigitGroupBreaks(std::string_view shown, int groupSize) {
  std::vector<std::size_t> breaks;
  if (groupSize < 1) return breaks;
  std::size_t start = 0;
  if (start < shown.size() && shown[start] == '-') ++start;
  const bool baseText = shown.size() >= start + 2 && shown[start] == '$';
  if (baseText) start += 2;
  std::size_t end = start;
  // The run ends at a point or exponent mark, so fraction digits are never grouped.
  while (end < shown.size() &&
         (IsDigit(shown[end]) || (baseText && ((shown[end] >= 'A' && shown[end] <= 'F') ||
                                               (shown[end] >= 'a' && shown[end] <= 'f'))))) {
    ++end;
  }
  const auto size = static_cast<std::size_t>(groupSize);
  // The leftmost group takes the remainder: "1234567" in threes breaks at 1 and 4. With no
  // remainder the first offset equals `start`, where no gap belongs.
  for (std::size_t at = start + (end - start) % size; at < end; at += size) {
    if (at > start) breaks.push_back(at);
  }
  return breaks;
}

}  // namespace engine
